#include "host/WindowArgs.hpp"

WindowArgs WindowArgs::extract(std::vector<std::string>& args)
{
    WindowArgs w;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--stats") {
            w.stats = true;
        } else if (a == "--software") {
            w.software = true;
        } else if (a == "--screenshot" || a.rfind("--screenshot=", 0) == 0) {
            std::string value;
            if (a == "--screenshot") {
                if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                    w.error = "--screenshot needs a file name";
                    continue;
                }
                value = args[++i];
            } else {
                value = a.substr(13);
            }
            if (value.empty())
                w.error = "--screenshot needs a file name";
            w.screenshot = value;
        } else {
            rest.push_back(a);
        }
    }
    args = std::move(rest);
    return w;
}

const char* WindowArgs::helpText()
{
    return "Window options (not with --headless):\n"
           "  --screenshot FILE  with --frames N: write a PNG of the window after frame N, then exit\n"
           "  --stats            print the frame time and its rendering part once a second\n"
           "  --software         draw with SDL's software renderer instead of the GPU\n"
           "In the window: the left mouse button is the finger; Escape or Backspace is the back key.\n";
}
