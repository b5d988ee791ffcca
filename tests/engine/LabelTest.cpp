// The headless label metric: the font's advances (the fixed metric for a
// missing font), line height, wrapping, sizes.

#include "engine/Label.hpp"
#include "engine/TextLayout.hpp"
#include "engine/backend/DrawList.hpp"
#include "engine/backend/FontMetrics.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;
using enginetest::EngineTest;

namespace {

std::vector<std::string> texts(const Label& l)
{
    std::vector<std::string> out;
    for (const TextLine& line : l.lines())
        out.push_back(l.string().substr(line.begin, line.length));
    return out;
}

} // namespace

class LabelMetric : public EngineTest {};

TEST_F(LabelMetric, SizesFromTheHeadlessMetric)
{
    struct Row {
        const char* name;
        std::string text;
        float size;
        Size dims;
        // Zero leaves the label's own setting alone, since the loop calls the setters for positive
        // values only.
        float wrap, lineHeight;
        Size want;
    };
    // Hello at size 20 is 5 x 10 = 50 wide, and 가나a at size 10 is 10 + 10 + 5 = 25. The tab counts
    // as a full 10, so a, tab and b make 20. In the last row 45 points of text break into two
    // lines of 20, yet the label reports the wrap width of 30.
    const Row rows[] = {
        {"ascii", "Hello", 20, {}, 0, 0, {50, 24}},
        {"non-ascii counts 1.0", "가나a", 10, {}, 0, 0, {25, 12}},
        {"control char is not printable", "a\tb", 10, {}, 0, 0, {20, 12}},
        {"two lines, widest wins", "ab\nabcd", 10, {}, 0, 0, {20, 24}},
        {"line height as set", "ab\nab", 10, {}, 0, 7, {10, 14}},
        {"trailing newline adds a line", "ab\n", 10, {}, 0, 0, {10, 24}},
        {"empty", "", 10, {}, 0, 0, {0, 0}},
        {"dims set", "ab", 10, {100, 40}, 0, 0, {100, 40}},
        {"width set: wraps, height free", "aaaa bbbb cccc", 10, {40, 0}, 0, 0, {40, 36}},
        {"wrap width", "aaaa bbbb", 10, {}, 30, 0, {30, 24}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Label* l = Label::make(r.text, "fonts/any.ttf", r.size, r.dims);
        if (r.wrap > 0)
            l->setWrapWidth(r.wrap);
        if (r.lineHeight > 0)
            l->setLineHeight(r.lineHeight);
        EXPECT_FLOAT_EQ(l->contentSize().width, r.want.width);
        EXPECT_FLOAT_EQ(l->contentSize().height, r.want.height);
    }
}

TEST_F(LabelMetric, ARealFontMeasuresByItsOwnAdvances)
{
    std::ifstream in(std::string(DUNMARE_PACKAGE_DIR) + "/fonts/gothicBold.ttf", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << "the asset package has no fonts";
    // Labels that name this path now take the real advances, while fonts/none.ttf below still
    // falls back to the fixed metric.
    writeAsset("fonts/real.ttf", bytes);
    const auto width = [](const char* text) { return Label::make(text, "fonts/real.ttf", 24)->contentSize().width; };
    // No kerning: a word is the sum of its letters; proportional Latin, kanji
    // one em each, Hangul a little narrower.
    EXPECT_NEAR(width("FACTORY"),
                width("F") + width("A") + width("C") + width("T") + width("O") + width("R") + width("Y"), 1e-3);
    // The fixed metric would give 12 for each of the 7 letters at size 24, 84 in all, so any other
    // width shows that the font was read.
    EXPECT_NE(width("FACTORY"), 7 * 12.0f) << "not the fixed metric";
    EXPECT_LT(width("iiii"), width("WWWW"));
    EXPECT_FLOAT_EQ(width("戦闘"), 48);
    EXPECT_LT(width("전투"), 48);
    EXPECT_GT(width("전투"), 40);
    EXPECT_FLOAT_EQ(Label::make("a\nb", "fonts/real.ttf", 20)->contentSize().height, 48) << "1.2 x size a line";
    EXPECT_FLOAT_EQ(Label::make("Hello", "fonts/none.ttf", 20)->contentSize().width, 50) << "a missing font";

    // A character the font lacks: the missing-glyph box, logged once per font and code point.
    EXPECT_EQ(host.logCount("missing"), 0) << host.logText();
    // This line and the next measure the character four times in three labels, and still one entry
    // is logged; the other unknown character then brings the count to two. The check for zero has
    // to come before them, since entries stay in the log.
    EXPECT_GT(width("龘"), 0);
    EXPECT_GT(width("龘龘"), width("龘"));
    EXPECT_EQ(host.logCount("missing U+9F98"), 1) << host.logText();
    (void)width("鱻");
    EXPECT_EQ(host.logCount("missing"), 2) << host.logText();
    EXPECT_EQ(FontMetrics::hasGlyph(resources().string() + "/fonts/real.ttf", U'戦'), true);
    EXPECT_EQ(FontMetrics::hasGlyph(resources().string() + "/fonts/real.ttf", U'龘'), false);
    // An empty optional, not false, tells a font that is not there from a font that lacks the
    // glyph.
    EXPECT_EQ(FontMetrics::hasGlyph(resources().string() + "/fonts/none.ttf", U'a'), std::nullopt);
}

TEST_F(LabelMetric, WrapBreaksAtTheLastFittingSpaceAndSplitsLongWords)
{
    struct Row {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // size 10: ASCII 5 points each.
    const Row rows[] = {
        {"fits", "ab cd", 25, {"ab cd"}},
        {"last fitting space", "ab cd ef", 25, {"ab cd", "ef"}},
        {"space right at the edge", "abcde fg", 25, {"abcde", "fg"}},
        {"long word between code points", "abcdefghij", 20, {"abcd", "efgh", "ij"}},
        {"long word after a short one", "ab cdefghij", 20, {"ab", "cdef", "ghij"}},
        {"wide code points", "가나다라", 25, {"가나", "다라"}},
        {"a code point wider than the line", "가a", 5, {"가", "a"}},
        {"paragraphs wrap separately", "ab cd\nef gh", 10, {"ab", "cd", "ef", "gh"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A line may fill its width exactly: ab cd is 25 points in 25. The space at a break is
        // dropped, and a long word moves to a new line before it is split, so ab cdefghij at 20
        // gives ab, cdef, ghij. A code point wider than the line still gets a line to itself: 가 is
        // 10 points in a width of 5.
        Label* l = Label::make(r.text, "f.ttf", 10, {r.width, 0});
        EXPECT_EQ(texts(*l), r.lines);
        EXPECT_FLOAT_EQ(l->contentSize().height, 12.0f * static_cast<float>(r.lines.size()));
    }
}

TEST_F(LabelMetric, DrawPlacesLinesByAlignment)
{
    Label* l = Label::make("ab\nabcd", "f.ttf", 10, {40, 50}, HAlign::Center, VAlign::Center);
    scene->addChild(l);
    l->setTextColor({200, 100, 50, 255});
    l->setOpacity(128);
    l->enableOutline({1, 2, 3, 255}, 2);
    host.step();
    const DrawList& list = Director::drawList();
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    EXPECT_EQ(c.kind, DrawKind::Label);
    // The text colour is opaque, so the alpha is the opacity itself, 128; red, green and blue stay
    // as set.
    EXPECT_EQ(c.color, (Rgba{200, 100, 50, 128}));
    const DrawLabel& d = list.label(c);
    EXPECT_EQ(d.outlineWidth, 2);
    ASSERT_EQ(d.lineCount, 2u);
    // The text lines are kept in the draw list and not in the label's record; firstLine is the
    // index where this label's lines begin.
    const DrawTextLine& first = list.lines[d.firstLine];
    EXPECT_EQ(first.text, "ab");
    EXPECT_FLOAT_EQ(first.x, 15);           // (40 - 10) / 2
    // Two lines of 12 make a block 24 high, and its top is measured upwards from the bottom of the
    // 50 point box.
    EXPECT_FLOAT_EQ(first.baselineTop, 37); // (50 + 24) / 2
    // Each line is centred by its own width: abcd is 20 wide, so (40 - 20) / 2 = 10.
    EXPECT_FLOAT_EQ(list.lines[d.firstLine + 1].x, 10);
    // The dump writes the newline as a backslash and an n, so the label's text does not break the
    // output line.
    EXPECT_EQ(host.dumpTree().find("Label text=\"ab\\nabcd\" pos=(0,0) size=40x50") != std::string::npos, true);
}
