/*
 * Runs the host program as a child and judges it from outside, by exit status, standard output and
 * standard error. HostProcess supplies the scratch directory and writes the event scripts; the
 * result hands back the tree dump of a chosen frame, from which nodeLine picks a node and field
 * one of its values. Finished runs are expected to exit with 0, and refused options or scripts
 * with 2 and a message.
 */
#include "e2e/HostProcess.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <unistd.h>

namespace {

using e2e::HostProcess;
using e2e::HostResult;

/// The dump line of the node named `name`, or "".
std::string nodeLine(const std::string& dump, const std::string& name)
{
    std::istringstream in(dump);
    // The spaces around the name make the match whole: looking for "button" does not stop at
    // "buttonLabel". With several nodes of one name the first line wins.
    for (std::string line; std::getline(in, line);)
        if (line.find(" name=" + name + " ") != std::string::npos)
            return line;
    return {};
}

// The value of `key` on a dump line, or "" when it is not there. A quoted value keeps its quotes,
// so a counter at zero reads as "0" with them; an unquoted one runs to the next space, as in
// (270,120).
std::string field(const std::string& line, const std::string& key)
{
    std::smatch m;
    // The key goes into the pattern unescaped, so it must be a plain word. The space before it
    // keeps a key from matching the tail of a longer one.
    const std::regex re(" " + key + "=(\"[^\"]*\"|\\S+)");
    return std::regex_search(line, m, re) ? m[1].str() : std::string();
}

/// A headless, seeded run of the host's demo with its save file in the scratch directory.
std::vector<std::string> headless(const HostProcess& p, std::vector<std::string> more)
{
    std::vector<std::string> args = {"--headless", "--demo", "--seed", "1", "--save-dir", p.dir()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(HostEndToEnd, ScriptedTapChangesTheDumpedTree)
{
    HostProcess p;
    const std::string script = p.script("# tap the button in the middle of the screen\n"
                                        "30 tap 270 480\n");
    // Frame 10 lies before the tap at 30 and frame 40 after it, so one run gives both pictures of
    // the tree.
    const HostResult r = p.run(headless(p, {"--frames", "40", "--script", script, "--dump-at", "0,10,40"}));
    ASSERT_EQ(r.status, 0) << r.err;

    const std::string before = r.dumpAt(10);
    const std::string after = r.dumpAt(40);
    // These stop the test when a dump is absent, so that the checks below do not fail one after
    // another on empty text.
    ASSERT_FALSE(r.dumpAt(0).empty()) << r.out;
    ASSERT_FALSE(before.empty()) << r.out;
    ASSERT_FALSE(after.empty()) << r.out;
    for (const char* name : {"demo", "background", "gun", "star", "title", "counter", "button", "buttonLabel"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(nodeLine(before, name).empty()) << before;
    }
    EXPECT_EQ(field(nodeLine(before, "background"), "tex"), "res/sprite/demo/background.png");
    EXPECT_EQ(field(nodeLine(before, "counter"), "text"), "\"0\"");
    EXPECT_EQ(field(nodeLine(after, "counter"), "text"), "\"1\"") << after;
    EXPECT_EQ(field(nodeLine(before, "buttonLabel"), "text"), "\"TAP\"");
    EXPECT_EQ(field(nodeLine(after, "buttonLabel"), "text"), "\"TAPPED\"");
    // Assets come from the generated package: no placeholder was needed.
    EXPECT_EQ(r.err.find("missing"), std::string::npos) << r.err;
}

TEST(HostEndToEnd, DragSteersTheGunAndBackgroundStopsTheClock)
{
    HostProcess p;
    const std::string script = p.script("10 drag 270 100 400 100 10\n"
                                        "30 background\n"
                                        "60 foreground\n");
    const HostResult r = p.run(headless(p, {"--frames", "70", "--script", script, "--dump-at", "5,25,35,55,70"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // The finger moves along y 100 from x 270 to 400. Frames 5 and 25 lie on either side of the
    // drag: the gun's x follows it and its y stays at 120.
    EXPECT_EQ(field(nodeLine(r.dumpAt(5), "gun"), "pos"), "(270,120)");
    EXPECT_EQ(field(nodeLine(r.dumpAt(25), "gun"), "pos"), "(400,120)");
    // In the background no frame runs: the star's spin stands still.
    const std::string spin35 = field(nodeLine(r.dumpAt(35), "star"), "rot");
    // Needed for the next check, where two missing values would be equal as well.
    EXPECT_FALSE(spin35.empty());
    // Both dumps fall between the background event at 30 and the foreground event at 60; the one
    // at 70 then shows the spin moving again.
    EXPECT_EQ(field(nodeLine(r.dumpAt(55), "star"), "rot"), spin35);
    EXPECT_NE(field(nodeLine(r.dumpAt(70), "star"), "rot"), spin35);
}

TEST(HostEndToEnd, BackKeyEndsTheRunAfterItsFrame)
{
    HostProcess p;
    const std::string script = p.script("20 back\n");
    const HostResult r = p.run(headless(p, {"--frames", "100", "--script", script, "--dump-at", "19,20,50"}));
    EXPECT_EQ(r.status, 0) << r.err;
    // The frame that receives the key is still finished and dumped; only later ones are dropped.
    EXPECT_FALSE(r.dumpAt(20).empty());
    EXPECT_TRUE(r.dumpAt(50).empty()) << "the run went on after the exit request";
}

TEST(HostEndToEnd, RunWithoutSeedLogsTheSeedToReplayAndTheNewSave)
{
    HostProcess p;
    // In the seed pattern below, \2 refers back to the digits already matched, so the number
    // offered for replay must be the one that was logged.
    const HostResult r = p.run({"--headless", "--frames", "1", "--save-dir", p.dir()});
    EXPECT_EQ(r.status, 0);
    // Lines as the window host writes them too: level, tag, text.
    EXPECT_TRUE(std::regex_search(r.err, std::regex("(^|\n)I/\\[host\\] random seed (\\d+) \\(replay with --seed \\2\\)\n")))
        << r.err;
    EXPECT_NE(r.err.find("W/[GameFile] Not File!\nI/[GameFile] No save found at " + p.dir() +
                         "/RIVOREVIVA: starting a new game, saved there\n"),
              std::string::npos)
        << r.err;
}

TEST(HostEndToEnd, BadOptionsAndScriptLinesExitWithStatusTwo)
{
    HostProcess p;
    const std::string bad = p.script("10 tap 1 2\n11 jump 3 4\n", "bad.txt");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Covers values out of range, missing, unknown or unreadable. In the `--save-dir --stats` case
    // the next option must not be swallowed as the directory's name.
    const Case cases[] = {
        {{"--lang", "7"}, "dunmare: --lang: expected 0, 1 or 2, got '7'"},
        {{"--frames"}, "dunmare: --frames: needs a value"},
        {{"--bogus"}, "dunmare: unknown option '--bogus'"},
        {{"--script", bad}, "dunmare: " + bad + ":2: unknown event 'jump'"},
        {{"--script", p.dir() + "/none.txt"}, "dunmare: --script: cannot read '" + p.dir() + "/none.txt'"},
        {{"--script", p.dir()}, "dunmare: --script: cannot read '" + p.dir() + "'"},
        {{"--save-dir", "--stats"}, "dunmare: --save-dir: needs a value"},
        {{"--resources", p.dir() + "/nowhere"}, "dunmare: --resources: no such directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const HostResult r = p.run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // A refused run prints nothing on standard output; its message goes to standard error
        // only.
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(HostEndToEnd, BadFoldersAndHugeScriptsAreRefusedBeforeTheGameStarts)
{
    HostProcess p;
    // An ordinary file where a folder is wanted: it can be neither used as the save folder nor
    // have one created under it.
    const std::string file = p.dir() + "/a-file";
    { std::ofstream(file) << "x"; }
    // The largest signed 64-bit number. It has to be read in full and then refused for its range,
    // since the message repeats it.
    const std::string farFrame = p.script("9223372036854775807 tap 1 2\n", "far.txt");
    const std::string pastLast = p.script("1000000001 back\n", "past.txt");
    // A folder where the save writes its temporary file: every save would fail.
    const std::string blocked = p.dir() + "/blocked";
    // The temporary file's name is taken by a folder, so opening it for writing fails although the
    // save folder itself is writable.
    std::filesystem::create_directories(blocked + "/RIVOREVIVA.tmp");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    std::vector<Case> cases = {
        {{"--save-dir", file}, "dunmare: cannot save in '" + file + "'"},
        {{"--save-dir", file + "/under"}, "dunmare: cannot save in '" + file + "/under'"},
        {{"--save-dir", blocked},
         "dunmare: cannot save in '" + blocked + "': cannot create '" + blocked + "/RIVOREVIVA.tmp': Is a directory"},
        {{"--script", farFrame}, "dunmare: " + farFrame + ":1: frame 9223372036854775807 is past the last frame"},
        {{"--script", pastLast}, "dunmare: " + pastLast + ":1: frame 1000000001 is past the last frame"},
    };
    // Permissions do not stop root, so those two cases need another user.
    if (::geteuid() != 0) {
        const std::string locked = p.dir() + "/locked";
        std::filesystem::create_directory(locked);
        // Can be entered and listed, but no file can be created in it.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        cases.push_back({{"--save-dir", locked}, "dunmare: cannot save in '" + locked + "'"});
        const std::string hidden = p.dir() + "/hidden";
        std::filesystem::create_directory(hidden);
        // Exists, but cannot be listed, which sets it apart from the "no such directory" case.
        std::filesystem::permissions(hidden, std::filesystem::perms::owner_write);
        cases.push_back({{"--resources", hidden}, "dunmare: --resources: cannot read the directory"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = {"--headless", "--frames", "5"};
        // The other cases get a usable save folder, so that the refusal can only come from the
        // option under test.
        if (c.args[0] != "--save-dir") {
            args.insert(args.end(), {"--save-dir", p.dir() + "/save"});
        }
        args.insert(args.end(), c.args.begin(), c.args.end());
        const HostResult r = p.run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }

    // A million lines of long drags and taps plays: expanded only as it goes.
    std::string big;
    // About 42 million bytes. The lines have at most 20 or 29 characters, some 24.5 million in
    // all, so the string does not grow again while it is filled.
    big.reserve(40u << 20);
    for (int i = 0; i < 1000000; ++i) {
        // Events are three frames apart and end at 2 + 999999 * 3 = 2999999. The run below lasts
        // 30 frames, so it reaches only the first ten, at frames 2 to 29.
        const int frame = 2 + i * 3;
        big += i % 2 == 0 ? std::to_string(frame) + " tap 270 480\n"
                          : std::to_string(frame) + " drag 10 10 500 900 2\n";
    }
    const HostResult r = p.run({"--headless", "--frames", "30", "--save-dir", p.dir() + "/save", "--script",
                                p.script(big, "big.txt")});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(HostEndToEnd, HelpVersionAndWindowQuery)
{
    HostProcess p;
    const HostResult help = p.run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: dunmare"), std::string::npos);
    // A bad value, an unknown option and a missing value surround --help, and none of them may add
    // a complaint or change the status.
    const HostResult anyway = p.run({"--lang", "7", "--bogus", "--help", "--screenshot"});
    EXPECT_EQ(anyway.status, 0) << anyway.err;
    EXPECT_EQ(anyway.out, help.out) << "--help whatever else is given";
    EXPECT_TRUE(anyway.err.empty()) << anyway.err;

    // The same holds for --version, here after a --frames value that is no number.
    const HostResult version = p.run({"--frames", "x", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(std::regex_match(version.out, std::regex("dunmare \\d+\\.\\d+\\.\\d+\n"))) << version.out;

    // After "--" the word is an operand and no longer an option, and the host takes no operands.
    const HostResult operand = p.run({"--", "--help"});
    EXPECT_EQ(operand.status, 2);
    EXPECT_EQ(operand.err, "dunmare: unexpected argument '--help'\nTry 'dunmare --help'.\n");
    // 0 when the window backend (SDL2) is built into the host.
#ifdef DUNMARE_HAVE_SDL2
    EXPECT_EQ(p.run({"--has-window"}).status, 0);
#else
    // Status 1 is the answer "no" here, distinct from the 2 of a usage error.
    EXPECT_EQ(p.run({"--has-window"}).status, 1);
#endif
}

} // namespace
