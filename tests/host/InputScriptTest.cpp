/*
 * Parses small scripts and compares either their steps, written out as short strings, or the exact
 * error. A parsed script stores events: steps() expands them into one list in frame order, while a
 * Cursor hands out the steps of one frame at a time, which keeps long drags cheap. Lines depend on
 * those before them, through the last frame used, a touch still held and the background state. A
 * bad line yields a file and line message and leaves no steps at all.
 */
#include "host/InputScript.hpp"

#include <gtest/gtest.h>

namespace {

using K = ScriptStep::Kind;

// Gives one short string per step, such as "20 down 100,800", "40 press 82", "2 text [AB]" or "50
// background", so that a failed comparison can be read directly.
std::string describe(const ScriptStep& s)
{
    // Indexed by the numeric value of the kind, so the names must keep the order of
    // ScriptStep::Kind, and a new kind needs its name here.
    static const char* const kNames[] = {"down", "move", "up", "tap", "press", "release", "background", "foreground", "text"};
    std::string out = std::to_string(s.frame) + " " + kNames[static_cast<int>(s.kind)];
    if (s.kind == K::KeyPress || s.kind == K::KeyRelease)
        out += " " + std::to_string(s.key);
    else if (s.kind == K::Text)
        out += " [" + s.text + "]";
    else if (s.kind != K::Background && s.kind != K::Foreground) {
        char buf[64];
        // %g drops trailing zeros, giving "270" and "1.5". It keeps six significant digits: 100000
        // still prints in full, but 1000000 would become 1e+06.
        std::snprintf(buf, sizeof buf, " %g,%g", s.x, s.y);
        out += buf;
    }
    return out;
}

// Expands each drag in full, so it suits only scripts with few steps.
std::vector<std::string> steps(const InputScript& script)
{
    std::vector<std::string> out;
    for (const ScriptStep& s : script.steps())
        out.push_back(describe(s));
    return out;
}

TEST(InputScript, ExpandsEveryEventIntoStepsInFrameOrder)
{
    const auto p = InputScript::parse("# a comment line\n"
                                      "\n"
                                      "10 tap 270 480      # trailing comment\r\n"
                                      "20 drag 100 800 400 500 3\n"
                                      "21 back\n"
                                      "30 down 1.5 2.5\n"
                                      "31 move 3 4\n"
                                      "32 up 5 6\n"
                                      "40 key 82\n"
                                      "41 press 6\n"
                                      "41 release 6\n"
                                      "50 background\n"
                                      "60 foreground\n",
                                      "run.txt");
    ASSERT_TRUE(p.ok()) << p.error;
    // The drag starts at frame 20 and lasts 3 frames, so each move covers a third of the way: x
    // goes 100, 200, 300, 400 and y goes 800, 700, 600, 500. The last move and the up share frame
    // 23. The back key of frame 21 becomes a press and release of key 6 and is merged in after
    // that frame's move.
    const std::vector<std::string> expected = {
        "10 tap 270,480",
        "20 down 100,800", "21 move 200,700", "21 press 6", "21 release 6", "22 move 300,600", "23 move 400,500",
        "23 up 400,500",
        "30 down 1.5,2.5", "31 move 3,4", "32 up 5,6",
        "40 press 82", "40 release 82", "41 press 6", "41 release 6",
        "50 background", "60 foreground",
    };
    EXPECT_EQ(steps(p.script), expected);
    EXPECT_EQ(p.script.lastFrame(), 60);
    EXPECT_EQ(p.script.steps()[0].line, 3);
}

TEST(InputScript, DragDefaultsToTenFrames)
{
    const auto p = InputScript::parse("5 drag 0 0 100 0\n", "s");
    ASSERT_TRUE(p.ok());
    // One down at frame 5, ten moves at frames 6 to 15 and one up at frame 15 make 12 steps.
    ASSERT_EQ(p.script.steps().size(), 12u);
    EXPECT_EQ(describe(p.script.steps()[1]), "6 move 10,0");
    EXPECT_EQ(describe(p.script.steps().back()), "15 up 100,0");
}

TEST(InputScript, BadLinesAreReportedAsFileAndLine)
{
    struct Case {
        const char* script;
        const char* error;
    };
    // A drag from frame 1 over 5 frames holds the touch until frame 1 + 5 = 6, so a tap on frame 4
    // or a move on frame 3 is refused. Forms such as "1e9" and "nan", which the C library would
    // read as numbers, are no coordinates here. A carriage return at the line's end is not text,
    // so "text" followed only by a space and that character has nothing to type.
    const Case cases[] = {
        {"tap 1 2", "s.txt:1: expected a frame number, got 'tap'"},
        {"0 tap 1 2", "s.txt:1: frame 0: frames count from 1"},
        {"-4 tap 1 2", "s.txt:1: frame -4: frames count from 1"},
        {"7", "s.txt:1: frame 7 has no event"},
        {"# c\n10 tap 1 2\n5 tap 1 2", "s.txt:3: frame 5 comes before frame 10 of line 2; keep the lines in frame order"},
        {"1 tapp 1 2", "s.txt:1: unknown event 'tapp' (tap, drag, down, move, up, back, key, press, release, "
                       "text, background, foreground)"},
        {"1 tap 1", "s.txt:1: 'tap' takes X Y, got 1 argument(s)"},
        {"1 tap 1 2 3", "s.txt:1: 'tap' takes X Y, got 3 argument(s)"},
        {"1 tap x 2", "s.txt:1: bad coordinate 'x'"},
        {"1 tap 1e9 2", "s.txt:1: bad coordinate '1e9'"},
        {"1 tap nan 2", "s.txt:1: bad coordinate 'nan'"},
        {"1 drag 1 2 3", "s.txt:1: 'drag' takes X1 Y1 X2 Y2 [FRAMES], got 3 argument(s)"},
        {"1 drag 1 2 3 4 0", "s.txt:1: drag frames must be a whole number 1..100000, got '0'"},
        {"1 back 6", "s.txt:1: 'back' takes no arguments, got 1"},
        {"1 key", "s.txt:1: 'key' takes CODE, got 0 argument(s)"},
        {"1 key -6", "s.txt:1: key code must be a whole number of 0 or more, got '-6'"},
        {"1 move 1 2", "s.txt:1: 'move' without a touch down"},
        {"1 down 1 2\n2 up 1 2\n3 up 1 2", "s.txt:3: 'up' without a touch down"},
        {"1 down 1 2\n2 tap 1 2", "s.txt:2: a touch is already down (from line 1)"},
        {"1 drag 0 0 9 9 5\n4 tap 1 2", "s.txt:2: a touch is already down (from line 1, until frame 6)"},
        {"1 drag 0 0 9 9 5\n3 move 1 2", "s.txt:2: the drag of line 1 holds the touch until frame 6"},
        {"1 background\n2 background", "s.txt:2: already in the background (since line 1)"},
        {"1 foreground", "s.txt:1: foreground without a background before it"},
        {"1 background x", "s.txt:1: 'background' takes no arguments, got 1"},
        {"1 text", "s.txt:1: 'text' takes the text to type, got nothing"},
        {"1 text \r", "s.txt:1: 'text' takes the text to type, got nothing"},
        {"1 text AB\\", "s.txt:1: 'text' ends with a lone backslash (write \\\\ for one)"},
        {"1 text A\\q", "s.txt:1: 'text': unknown escape \\q (\\n, \\r, \\\\, \\xHH)"},
        {"1 text \\xG0", "s.txt:1: 'text': \\x takes two hex digits"},
        {"1 text \\x4", "s.txt:1: 'text': \\x takes two hex digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto p = InputScript::parse(c.script, "s.txt");
        EXPECT_EQ(p.error, c.error);
        // Good lines before the bad one are dropped too, so a script is never half loaded.
        EXPECT_TRUE(p.script.steps().empty());
    }
}

TEST(InputScript, TextTakesTheRestOfTheLineWithItsEscapes)
{
    struct Case {
        const char* line;
        std::string typed;
    };
    // Exactly one separator, space or tab, is dropped after the word "text"; the second space in
    // the next row is therefore typed, and so is the '#'. The \x escapes put in single bytes as
    // they are, so the result need not be valid UTF-8, as the last row shows.
    const Case cases[] = {
        {"3 text V9FPU9NGI", "V9FPU9NGI"},
        {"3 text  two  spaces # not a comment", " two  spaces # not a comment"},
        {"3\ttext\tA B\r", "A B"},
        {"3 text 가나", "가나"},
        {"3 text A\\nB\\rC\\\\D", "A\nB\rC\\D"},
        {"3 text \\xEA\\xB0\\n\\x80", "\xEA\xB0\n\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto p = InputScript::parse(c.line, "s");
        ASSERT_TRUE(p.ok()) << p.error;
        ASSERT_EQ(p.script.steps().size(), 1u);
        EXPECT_EQ(p.script.steps()[0].kind, K::Text);
        EXPECT_EQ(p.script.steps()[0].text, c.typed);
        EXPECT_EQ(p.script.steps()[0].frame, 3);
    }
    // A text step keeps its place among the frame's other steps.
    const auto p = InputScript::parse("1 tap 5 5\n2 text AB\n2 key 35\n", "s");
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(steps(p.script), (std::vector<std::string>{"1 tap 5,5", "2 text [AB]", "2 press 35", "2 release 35"}));
}

TEST(InputScript, TouchesFollowEachOtherOnceReleased)
{
    // The drag lets go at frame 6, so the tap on frame 7 is free to start. The up and the tap on
    // frame 9 show that a touch released earlier in a frame does not block a later line of the
    // same frame.
    const auto p = InputScript::parse("1 drag 0 0 9 9 5\n7 tap 1 2\n8 down 1 1\n9 up 1 1\n9 tap 3 3\n", "s");
    EXPECT_TRUE(p.ok()) << p.error;
}

TEST(InputScript, LongDragsArePlayedStepByStepNotStored)
{
    // A thousand drags of 100,000 frames each: one stored event a drag, and
    // the cursor hands out the down, the moves and the up as the frames come.
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        // A drag starting at frame 1 ends at 100001, so the next one starts at 100002. The last
        // starts at 99901000 and ends at 100001000, before the back key that follows.
        text += std::to_string(1 + i * 100001) + " drag 0 0 100000 50000 100000\n";
    }
    text += "100010000 back\n";
    const InputScript::Parsed p = InputScript::parse(text, "long.txt");
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.script.size(), 1002u); // a drag a line, and the back key's press and release
    EXPECT_EQ(p.script.lastFrame(), 100010000);

    InputScript::Cursor cursor(p.script);
    std::vector<ScriptStep> due;
    cursor.stepsAt(1, due);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(describe(due[0]), "1 down 0,0");
    due.clear();
    // The cursor may jump ahead: one step comes back, not those of the frames passed over. Frame
    // 50001 is 50000 frames into a drag of 100000, so the touch is halfway, at 50000,25000.
    cursor.stepsAt(50001, due);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(describe(due[0]), "50001 move 50000,25000");
    due.clear();
    cursor.stepsAt(100001, due);
    // A drag's final frame carries two steps, the move to the end point and then the up.
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(describe(due[0]), "100001 move 100000,50000");
    EXPECT_EQ(describe(due[1]), "100001 up 100000,50000");
    due.clear();
    cursor.stepsAt(100002, due);
    ASSERT_EQ(due.size(), 1u) << "the next drag starts on the next frame";
    EXPECT_EQ(describe(due[0]), "100002 down 0,0");
}

TEST(InputScript, FramesPastTheLastOneAreBadLines)
{
    // One past the highest frame allowed, the largest signed 64-bit number, and one more than
    // that, which no longer fits the type and must still be refused instead of wrapping.
    for (const char* frame : {"1000000001", "9223372036854775807", "9223372036854775808"}) {
        SCOPED_TRACE(frame);
        const InputScript::Parsed p = InputScript::parse(std::string(frame) + " tap 1 2\n", "f.txt");
        EXPECT_FALSE(p.ok());
        EXPECT_EQ(p.error.rfind("f.txt:1: ", 0), 0u) << p.error;
    }
    EXPECT_TRUE(InputScript::parse("1000000000 tap 1 2\n", "f.txt").ok());
    // A drag may end past the last frame a line can name; its steps still add up.
    const InputScript::Parsed p = InputScript::parse("1000000000 drag 0 0 10 10 100000\n", "f.txt");
    ASSERT_TRUE(p.ok()) << p.error;
    // 1000000000 + 100000: the limit applies to the frame written on the line, not to where the
    // drag ends.
    EXPECT_EQ(p.script.lastFrame(), 1000100000);
}

} // namespace
