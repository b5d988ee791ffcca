/*
 * Turns the command line into an options record, in two passes. request() only looks for help or
 * version and checks nothing, so that bad arguments cannot hide them; parse() then checks the
 * arguments from left to right and stops at the first bad one with a message. Both look names up
 * in HostOptionTable and must agree on which arguments are values. The help text is put together
 * here as well, from two fixed blocks around the table's lines.
 */
#include "host/HostOptions.hpp"

#include "host/HostOptionTable.hpp"

#include <algorithm>
#include <charconv>

namespace {

// Accepts the string only if all of it is one number in Int's range: "12x" stops at the x, an
// empty string has no digits and 4294967296 overflows 32 unsigned bits, so each gives nothing. An
// unsigned Int also refuses a minus sign.
template <class Int>
std::optional<Int> wholeNumber(const std::string& s)
{
    Int v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

} // namespace

namespace {

constexpr const char* kUsage = R"(usage: dunmare [options]

Plays the Android app's Java side and runs the game on the desktop.

Options:
)";

// States values kept elsewhere, such as the 10 default drag moves and key 6 for back in
// InputScript.cpp; change both together. The leading line break leaves a blank line after the
// option list.
constexpr const char* kGrammar = R"(
Options take their value as the next argument or after '='; a next argument
that starts with "--" is the next option, so the value is missing. "--" ends
the options. A bad option or script line is reported and the exit status is 2.
Otherwise the status is the one the game exits with, 0 when the run stops after
--frames.

Script: one event a line, "FRAME EVENT ARGS", '#' starts a comment. Frames count
from 1 and never go down from one line to the next; an event of frame F is
delivered at the start of frame F. Coordinates are design points (540 x 960,
origin bottom-left).
  F tap X Y                    touch down and up at X,Y
  F drag X1 Y1 X2 Y2 [N]       down at X1,Y1 in frame F, N moves (default 10),
                               one a frame, the last at X2,Y2 then up in frame F+N
  F down X Y | move X Y | up X Y   one touch step
  F back                       press and release the back key
  F key CODE                   press and release key CODE (back is 6, Enter 35)
  F press CODE | release CODE  one key step
  F text STRING                type the rest of the line (UTF-8; escapes \n \r
                               \\ \xHH) into the focused edit box; Enter ends it
  F background | foreground    the app leaves / returns to the screen
Only one touch is down at a time.
Example:
  120 tap 270 480
  200 drag 100 800 400 800 20
  400 back
)";

} // namespace

const std::string& HostOptions::helpText()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::string text = kUsage + HostOptionTable::help(false) + kGrammar;
    return text;
}

// Help returns at once, but version is only remembered, since a later --help must still win:
// "--version --help" gives Help.
HostOptions::Request HostOptions::request(const std::vector<std::string>& args)
{
    bool version = false;
    for (std::size_t i = 0; i < args.size() && args[i] != HostOptionTable::kEndOfOptions; ++i) {
        const std::string& a = args[i];
        const HostOption* row = HostOptionTable::find(a);
        if (row && std::string_view(row->name) == "--help")
            return Request::Help;
        version = version || a == "--version";
        // A value is not an option: "--script -h" names a file.
        if (row && row->value && i + 1 < args.size() && HostOptionTable::isValue(args[i + 1]))
            ++i;
    }
    return version ? Request::Version : Request::Run;
}

// An option with a single value keeps the last one when given twice, while --dump-at adds to the
// frames already listed. On an error the options read so far stay in the result, so look at ok()
// first.
HostOptions::Parsed HostOptions::parse(const std::vector<std::string>& args, const std::string& defaultResources)
{
    Parsed p;
    HostOptions& o = p.options;
    o.resources = defaultResources;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == HostOptionTable::kEndOfOptions) {
            // What follows is no option, and the host takes no other argument.
            if (i + 1 < args.size())
                p.error = "unexpected argument '" + args[i + 1] + "'";
            break;
        }
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names with two dashes are split, at the first '=': "--save-dir=a=b" gives the value
        // "a=b".
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const auto fail = [&](const std::string& why) {
            p.error = name + ": " + why;
            return p;
        };
        const HostOption* row = HostOptionTable::find(name);
        if (!row || row->window) {
            // Window options were taken out before; one left here is misspelt or has a value.
            if (row)
                p.error = name + (inlineValue ? ": takes no value" : ": needs a value");
            else if (name.rfind("-", 0) == 0)
                p.error = "unknown option '" + args[i] + "'";
            else
                p.error = "unexpected argument '" + args[i] + "'";
            return p;
        }
        std::string value;
        if (!row->value) {
            if (inlineValue)
                return fail("takes no value");
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size() && HostOptionTable::isValue(args[i + 1])) {
            // Steps over the value, so the loop does not read it as an argument of its own.
            value = args[++i];
        } else {
            return fail("needs a value");
        }
        // An alias becomes the main name here, so the comparisons below need only that one: "-h"
        // goes on as "--help".
        name = row->name;

        if (name == "--help" || name == "--version") {
            // Answered by request() before the parse; nothing to keep.
        } else if (name == "--headless") {
            o.headless = true;
        } else if (name == "--has-window") {
            o.hasWindow = true;
        } else if (name == "--demo") {
            o.demo = true;
        } else if (name == "--dump-waves") {
            o.dumpWaves = true;
        } else {
            if (name == "--lang") {
                const auto v = wholeNumber<int>(value);
                if (!v || *v < 0 || *v > 2)
                    return fail("expected 0, 1 or 2, got '" + value + "'");
                o.language = *v;
            } else if (name == "--start-flag") {
                const auto v = wholeNumber<int>(value);
                if (!v)
                    return fail("expected a whole number, got '" + value + "'");
                o.startFlag = *v;
            } else if (name == "--purchase") {
                if (value == "success")
                    o.purchase = PurchaseAnswer::Success;
                else if (value == "fail")
                    o.purchase = PurchaseAnswer::Fail;
                else if (value == "never")
                    o.purchase = PurchaseAnswer::Never;
                else
                    return fail("expected success, fail or never, got '" + value + "'");
            } else if (name == "--frames") {
                const auto v = wholeNumber<std::int64_t>(value);
                if (!v || *v < 0)
                    return fail("expected a frame count of 0 or more, got '" + value + "'");
                o.frames = *v;
            } else if (name == "--seed") {
                // Parsed as 32 unsigned bits, so the type alone enforces the range in the message.
                const auto v = wholeNumber<std::uint32_t>(value);
                if (!v)
                    return fail("expected a whole number 0..4294967295, got '" + value + "'");
                o.seed = *v;
            } else if (name == "--dump-at") {
                // Cuts the list at its commas: "0,120" gives "0" and moves start to 2, then gives
                // "120", where no comma is found and the loop ends. An empty item, as in "0,,5" or
                // after a trailing comma, is no number and fails.
                std::size_t start = 0;
                while (true) {
                    const auto comma = value.find(',', start);
                    const std::string item = value.substr(start, comma - start);
                    const auto v = wholeNumber<std::int64_t>(item);
                    if (!v || *v < 0)
                        return fail("expected frame numbers like 0,120,300, got '" + item + "' in '" + value + "'");
                    o.dumpAt.push_back(*v);
                    if (comma == std::string::npos)
                        break;
                    start = comma + 1;
                }
            } else {
                // Only --save-dir, --script and --resources get here, and an empty string, as from
                // "--script=", would name no path.
                if (value.empty())
                    return fail("needs a non-empty value");
                if (name == "--save-dir")
                    o.saveDir = value;
                else if (name == "--script")
                    o.scriptFile = value;
                else
                    o.resources = value;
            }
        }
    }
    // unique() drops only neighbouring repeats, so the sort must come first: 300,0,300 becomes
    // 0,300. HeadlessRun's binary search relies on the order too.
    std::sort(o.dumpAt.begin(), o.dumpAt.end());
    o.dumpAt.erase(std::unique(o.dumpAt.begin(), o.dumpAt.end()), o.dumpAt.end());
    return p;
}
