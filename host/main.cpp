// Placeholder until the host's runner lands on the engine's headless driver.
int main() { return 0; }
