/*
 * Checks how a plain argument list becomes option values or one exact error text. Most tests go
 * through the local parse(), which fixes the default resource directory; request() is tested
 * apart, because it picks run, help or version even from arguments that the parser would refuse.
 * Where both parsers matter, WindowArgs::extract() runs first and takes its own options out of the
 * list, and HostOptions::parse() reads what is left. Error texts are compared whole, so new
 * wording in a parser has to be repeated here.
 */
#include "host/HostOptionTable.hpp"
#include "host/HostOptions.hpp"
#include "host/WindowArgs.hpp"

#include <gtest/gtest.h>

namespace {

// The second argument is the resource directory that stands when the list has no --resources.
HostOptions::Parsed parse(std::vector<std::string> args) { return HostOptions::parse(args, "/pkg"); }

TEST(HostOptions, DefaultsWithoutArguments)
{
    const auto p = parse({});
    ASSERT_TRUE(p.ok());
    const HostOptions& o = p.options;
    EXPECT_EQ(o.language, 0);
    EXPECT_EQ(o.startFlag, 0);
    EXPECT_EQ(o.purchase, PurchaseAnswer::Success);
    EXPECT_FALSE(o.headless);
    // Frames, save directory, seed and script file stay unset rather than zero or empty, so a
    // caller can tell "not given" from a given 0.
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.saveDir);
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.scriptFile);
    EXPECT_TRUE(o.dumpAt.empty());
    EXPECT_EQ(o.resources, "/pkg");
}

TEST(HostOptions, ReadsEveryOptionInBothForms)
{
    const auto p = parse({"--lang", "2", "--start-flag=-3", "--purchase", "never", "--headless", "--frames=600",
                          "--save-dir", "/tmp/s", "--seed", "4294967295", "--script=run.txt", "--dump-at",
                          "300,0,120,120", "--dump-at=5", "--resources", "/other"});
    ASSERT_TRUE(p.ok()) << p.error;
    const HostOptions& o = p.options;
    EXPECT_EQ(o.language, 2);
    EXPECT_EQ(o.startFlag, -3);
    EXPECT_EQ(o.purchase, PurchaseAnswer::Never);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.saveDir, "/tmp/s");
    // 4294967295 is the largest 32-bit unsigned value; the next number up is refused in the table
    // of bad arguments.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.scriptFile, "run.txt");
    EXPECT_EQ(o.dumpAt, (std::vector<std::int64_t>{0, 5, 120, 300})) << "sorted, repeats dropped, lists joined";
    EXPECT_EQ(o.resources, "/other");

    EXPECT_EQ(parse({"--purchase", "fail"}).options.purchase, PurchaseAnswer::Fail);
    EXPECT_TRUE(parse({"--help"}).ok());
    EXPECT_TRUE(parse({"-h", "--version"}).ok());
    EXPECT_TRUE(parse({"--has-window"}).options.hasWindow);
    // Zero counts as given: an unset frame count would not compare equal to 0.
    EXPECT_EQ(parse({"--frames", "0"}).options.frames, 0);
}

TEST(HostOptions, BadArgumentsAreNamed)
{
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // A bad list names both the entry and the whole value: "10,,20" splits into "10", "" and "20",
    // and the empty middle one is quoted. After a bare "--" each word is a plain argument, and the
    // host takes none, so even "--headless" is unexpected there.
    const Case cases[] = {
        {{"--lang", "3"}, "--lang: expected 0, 1 or 2, got '3'"},
        {{"--lang", "ko"}, "--lang: expected 0, 1 or 2, got 'ko'"},
        {{"--lang"}, "--lang: needs a value"},
        {{"--start-flag", "1.5"}, "--start-flag: expected a whole number, got '1.5'"},
        {{"--purchase", "maybe"}, "--purchase: expected success, fail or never, got 'maybe'"},
        {{"--frames", "-1"}, "--frames: expected a frame count of 0 or more, got '-1'"},
        {{"--frames", "10x"}, "--frames: expected a frame count of 0 or more, got '10x'"},
        {{"--seed", "4294967296"}, "--seed: expected a whole number 0..4294967295, got '4294967296'"},
        {{"--seed", "-1"}, "--seed: expected a whole number 0..4294967295, got '-1'"},
        {{"--dump-at", "10,,20"}, "--dump-at: expected frame numbers like 0,120,300, got '' in '10,,20'"},
        {{"--dump-at", "10,-2"}, "--dump-at: expected frame numbers like 0,120,300, got '-2' in '10,-2'"},
        {{"--save-dir="}, "--save-dir: needs a non-empty value"},
        {{"--script"}, "--script: needs a value"},
        {{"--headless=1"}, "--headless: takes no value"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--frames", "5", "extra"}, "unexpected argument 'extra'"},
        {{"--frames", "5", "--", "--headless"}, "unexpected argument '--headless'"},
        {{"--", "--lang", "1"}, "unexpected argument '--lang'"},
        {{"--version=2"}, "--version: takes no value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto p = parse(c.args);
        EXPECT_EQ(p.error, c.error);
    }
}

TEST(HostOptions, HelpAnywhereWinsOverEverythingThenVersion)
{
    using Request = HostOptions::Request;
    struct Case {
        std::vector<std::string> args;
        Request request;
    };
    // The scan has to know which options take a value so that it can step over it. In "--script
    // -h" the single-dash word is the script's name, but in "--lang --help" the double-dash word
    // is not taken as a value and still asks for help. Unknown options and bad values do not stop
    // the scan.
    const Case cases[] = {
        {{}, Request::Run},
        {{"--frames", "5", "--headless"}, Request::Run},
        {{"--bogus", "--lang", "7", "--help"}, Request::Help},
        {{"--lang", "--help"}, Request::Help},
        {{"-h", "--version"}, Request::Help},
        {{"--version", "--stats", "--help"}, Request::Help},
        {{"--version"}, Request::Version},
        {{"--bogus", "--version", "extra"}, Request::Version},
        {{"--script", "-h"}, Request::Run},      // a file named "-h"
        {{"--screenshot", "-h"}, Request::Run},  // a window option's value too
        {{"--", "--help"}, Request::Run},        // no option after "--"
        {{"--frames", "5", "--", "--version"}, Request::Run},
        {{"--help=1"}, Request::Run},            // refused by the parser: takes no value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(HostOptions::request(c.args), c.request);
    }
    EXPECT_TRUE(parse({"--frames", "5", "--"}).ok()) << "nothing after \"--\" is fine";
}

TEST(HostOptions, AnOptionNeverTakesTheNextOptionAsItsValue)
{
    // As the host reads them: window options first, then the common ones.
    const auto both = [](std::vector<std::string> args) {
        // The lambda owns its copy of the list, since extract() removes the window options from
        // it. A window error is returned at once, and the common parser is then not run.
        const WindowArgs w = WindowArgs::extract(args);
        return w.error.empty() ? HostOptions::parse(args, "/pkg").error : w.error;
    };
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // For "--save-dir --stats", extract() takes --stats out and leaves --save-dir alone at the
    // end, so parse() reports the missing value. A negative number is still accepted as a separate
    // value: "-3" is a valid start flag, and "-1" gets as far as the range check for frames.
    const Case cases[] = {
        {{"--save-dir", "--stats"}, "--save-dir: needs a value"},
        {{"--save-dir", "--headless"}, "--save-dir: needs a value"},
        {{"--script", "--screenshot", "a.png"}, "--script: needs a value"},
        {{"--lang", "--frames", "5"}, "--lang: needs a value"},
        {{"--resources", "--", "x"}, "--resources: needs a value"},
        {{"--screenshot", "--frames", "5"}, "--screenshot: needs a file name"},
        {{"--stats=yes"}, "--stats: takes no value"},
        {{"--help=1"}, "--help: takes no value"},
        {{"--save-dir=--stats"}, ""},
        {{"--start-flag", "-3"}, ""},
        {{"--frames", "-1"}, "--frames: expected a frame count of 0 or more, got '-1'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(both(c.args), c.error);
    }
    EXPECT_EQ(parse({"--save-dir=--stats"}).options.saveDir, "--stats") << "after '=' the value is what it says";
}

TEST(HostOptions, HelpListsEveryOptionOfTheTableAndTheScriptEvents)
{
    // The two help texts are joined because an option of the table may be described in either.
    const std::string help = HostOptions::helpText() + WindowArgs::helpText();
    for (const HostOption& o : HostOptionTable::all()) {
        SCOPED_TRACE(o.name);
        const std::string head = std::string(o.name) + (o.value ? std::string(" ") + o.value : "");
        // The two leading spaces tie the match to an option's own entry, not to a mention of its
        // name inside a sentence.
        const std::size_t at = help.find("  " + head);
        ASSERT_NE(at, std::string::npos) << "with its value";
        // The character after the match must end the word; otherwise a longer name or value that
        // merely begins the same way would pass.
        EXPECT_TRUE(help[at + 2 + head.size()] == ' ' || help[at + 2 + head.size()] == '\n');
        // Only the first 20 characters are compared, so a line break further on in the description
        // does no harm.
        EXPECT_NE(help.find(std::string(o.help).substr(0, 20)), std::string::npos);
    }
    EXPECT_EQ(HostOptions::helpText().find("--screenshot"), std::string::npos) << "window options in their own part";
    // These words belong to the script language, not to the option table, so the loop above does
    // not cover them.
    for (const char* word : {"tap X Y", "drag X1 Y1 X2 Y2", "down X Y", "back", "key CODE", "background", "foreground"}) {
        SCOPED_TRACE(word);
        EXPECT_NE(help.find(word), std::string::npos);
    }
}

} // namespace
