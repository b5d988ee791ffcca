/*
 * Keeps the option rows and answers two questions from them: which row a spelling belongs to, and
 * what the help says about one of the two groups. Names, value forms and help text therefore have
 * one source.
 */
#include "host/HostOptionTable.hpp"

namespace {

// Help lists the rows in this order. A new common row also needs a branch in HostOptions::parse():
// a value option without one would end up in its last case, which stores the resource directory.
constexpr HostOption kOptions[] = {
    {"--lang", "0|1|2", false, "language given to the game at start: 0 Korean, 1 Japanese,\n2 English (default 0)"},
    {"--start-flag", "N", false, "start-up flag given with the language (default 0)"},
    {"--purchase", "success|fail|never", false,
     "answer to in-app purchase requests, 30 frames after the\nrequest (default success); never leaves them pending"},
    {"--headless", nullptr, false, "no window: frames run as fast as they can"},
    {"--frames", "N", false, "stop after N frames (a headless run without it goes on\nuntil the game exits)"},
    {"--save-dir", "DIR", false,
     "directory of the save file (default: the per-user data\ndirectory, e.g. ~/.local/share/dunmare/)"},
    {"--seed", "N", false,
     "seed of the shared random generator (0..4294967295);\nwithout it a fresh seed is drawn and logged for replay"},
    {"--script", "FILE", false, "input events by frame number (grammar below)"},
    {"--dump-at", "F1,F2,...", false,
     "print the node tree after those frames, each preceded by\na line \"== frame F\"; 0 is right after launch"},
    {"--resources", "DIR", false, "asset package to load (default: the one the build made)"},
    {"--has-window", nullptr, false, "exit status 0 if this build has a window backend, else 1"},
    {"--dump-waves", nullptr, false, "print every fixed wave table as CSV and exit"},
    {"--demo", nullptr, false, "run the host's engine demo scene instead of the game"},
    {"--help", nullptr, false, "this text, whatever else is given", "-h"},
    {"--version", nullptr, false, "print the name and version, and exit"},
    {"--screenshot", "FILE", true, "with --frames N: write a PNG of the window after frame N, then exit"},
    {"--stats", nullptr, true, "print the frame time and its rendering part once a second"},
    {"--software", nullptr, true, "draw with SDL's software renderer instead of the GPU"},
};

constexpr std::size_t kHelpColumn = 24;

} // namespace

std::span<const HostOption> HostOptionTable::all() { return kOptions; }

// Compares whole strings, so "--lang=1" finds nothing until the caller has cut off the value. The
// row returned lies in the static table and stays valid for the whole run.
const HostOption* HostOptionTable::find(std::string_view name)
{
    for (const HostOption& o : kOptions)
        if (name == o.name || (o.alias && name == o.alias))
            return &o;
    return nullptr;
}

std::string HostOptionTable::help(bool window)
{
    std::string out;
    for (const HostOption& o : kOptions) {
        if (o.window != window)
            continue;
        std::string head = std::string("  ") + o.name;
        if (o.value)
            head += std::string(" ") + o.value;
        // At least two blanks must separate the head from the text. "  --lang 0|1|2" has 14
        // characters and is padded to 24; "  --purchase success|fail|never" has 31, so its text
        // starts on the next line at the same column.
        if (head.size() + 2 > kHelpColumn)
            head += "\n" + std::string(kHelpColumn, ' ');
        else
            head.resize(kHelpColumn, ' ');
        out += head;
        // Copied character by character so that a line break in the text can be followed by the
        // indent.
        for (const char* p = o.help; *p; ++p) {
            out += *p;
            if (*p == '\n')
                out += std::string(kHelpColumn, ' ');
        }
        out += '\n';
    }
    return out;
}
