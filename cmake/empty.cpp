// Keeps libdunmare.so linkable before any JNI source exists.
