/*
 * Splits the argument list in one pass: window options go into a WindowArgs, and everything else
 * is kept in its order for the common parser. HostOptionTable decides which names belong here and
 * which of them take a value.
 */
#include "host/WindowArgs.hpp"

#include "host/HostOptionTable.hpp"

WindowArgs WindowArgs::extract(std::vector<std::string>& args)
{
    WindowArgs w;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The marker is kept along with all that follows it, so a `--stats` after it is not taken
        // as an option here.
        if (a == HostOptionTable::kEndOfOptions) {
            rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        const std::size_t eq = a.find('=');
        // `--screenshot=a.png` is looked up as `--screenshot`; an argument without leading dashes
        // is looked up whole, `=` included.
        const std::string name = a.starts_with("--") && eq != std::string::npos ? a.substr(0, eq) : a;
        const HostOption* row = HostOptionTable::find(name);
        if (!row || !row->window) {
            rest.push_back(a);
            // A common option's value stays with it, even one that looks like a window option's name.
            if (row && row->value && eq == std::string::npos && i + 1 < args.size() &&
                HostOptionTable::isValue(args[i + 1]))
                rest.push_back(args[++i]);
            continue;
        }
        // Keeps the first problem only. The scan goes on, so `args` is still filtered to the end.
        const auto fail = [&](const char* why) {
            if (w.error.empty())
                w.error = name + ": " + why;
        };
        std::string value;
        if (!row->value) {
            if (eq != std::string::npos)
                fail("takes no value");
        } else if (eq != std::string::npos) {
            value = a.substr(eq + 1);
        } else if (i + 1 < args.size() && HostOptionTable::isValue(args[i + 1])) {
            value = args[++i];
        }
        // Catches both `--screenshot=` and a `--screenshot` with no value after it.
        if (row->value && value.empty())
            fail("needs a file name");
        // The last branch takes every other window row of the table, so a new window option needs
        // its own branch ahead of it.
        if (name == "--stats")
            w.stats = true;
        else if (name == "--software")
            w.software = true;
        else
            w.screenshot = value;
    }
    args = std::move(rest);
    return w;
}

std::string WindowArgs::helpText()
{
    return "Window options (not with --headless):\n" + HostOptionTable::help(true) +
           "In the window: the left mouse button is the finger; Escape or Backspace is the back key.\n";
}
