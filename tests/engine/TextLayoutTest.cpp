// The one line-breaking rule of labels, against a fixed metric.

#include "engine/TextLayout.hpp"
#include "engine/Utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::TextLayout;
using engine::TextLine;

namespace {

// A fixed metric at size 10: 5 points an ASCII character, 10 for any other code point.
float fixedMetric(std::string_view s)
{
    float w = 0;
    // The loop header has no increment because next() moves i past the code point it decodes. The
    // loop ends only if every call advances, malformed bytes included.
    for (std::size_t i = 0; i < s.size();)
        w += engine::utf8::next(s, i) < 0x80 ? 5.0f : 10.0f;
    return w;
}

// Turns the byte ranges that lines() returns into strings a table row can be compared with, and
// checks each width on the way. Spaces dropped at a break must not count: "hello world" at 30
// gives "hello" with a width of 25, not 30.
std::vector<std::string> texts(std::string_view text, float width)
{
    std::vector<std::string> out;
    for (const TextLine& l : TextLayout::lines(text, width, fixedMetric)) {
        // begin and length are byte offsets into text, so a Hangul syllable takes three of them.
        out.emplace_back(text.substr(l.begin, l.length));
        EXPECT_FLOAT_EQ(l.width, fixedMetric(out.back())) << "the width is the line's own";
    }
    return out;
}

} // namespace

TEST(TextLayoutRule, BreaksAtTheLastFittingSpaceThenBetweenCodePoints)
{
    using Lines = std::vector<std::string>;
    struct Row {
        const char* name;
        std::string text;
        float width;
        Lines lines;
    };
    // At width 35, seven ASCII characters fit, "aa bb c", so the break goes back to the space
    // after "bb". Hangul at 25 holds two syllables (20), as a third would make 30. At width 3 not
    // even one syllable fits, yet each line still takes one, or the loop would make no progress.
    // Width 0 turns wrapping off but not newlines. Empty text gives no line at all, while "a\n"
    // gives a second, empty one.
    const Row rows[] = {
        {"fits", "hello", 25, {"hello"}},
        {"at the space", "hello world", 30, {"hello", "world"}},
        {"last fitting space", "aa bb cc dd", 35, {"aa bb", "cc dd"}},
        {"space right past the edge", "abcde fg", 25, {"abcde", "fg"}},
        {"run of spaces dropped", "aa    bb", 15, {"aa", "bb"}},
        {"run of spaces at a break inside", "aa bb      cc", 25, {"aa bb", "cc"}},
        {"long word between code points", "abcdefghij", 20, {"abcd", "efgh", "ij"}},
        {"long word after a short one", "ab cdefghij", 20, {"ab", "cdef", "ghij"}},
        {"Hangul", "가나다라마", 25, {"가나", "다라", "마"}},
        {"Hangul words", "은빛 들판", 30, {"은빛", "들판"}},
        {"narrower than one code point", "가나", 3, {"가", "나"}},
        {"newline always breaks", "a\nb", 0, {"a", "b"}},
        {"trailing newline", "a\n", 100, {"a", ""}},
        {"empty text has no lines", "", 50, {}},
        {"empty paragraphs stay", "a\n\nb", 50, {"a", "", "b"}},
        {"no wrap width", "a very long line indeed", 0, {"a very long line indeed"}},
        {"wrap and newline", "aaaa bbbb\ncc", 25, {"aaaa", "bbbb", "cc"}},
        {"paragraphs wrap separately", "ab cd\nef gh", 10, {"ab", "cd", "ef", "gh"}},
        {"leading spaces kept", "  ab", 100, {"  ab"}},
        {"leading spaces of a long word kept", "  abcdefgh", 20, {"  ab", "cdef", "gh"}},
        {"trailing spaces make no line", "abcd      ", 20, {"abcd"}},
        {"spaces alone make no line", "          ", 20, {""}},
        {"spaces between lines make none", "abcd          efgh", 20, {"abcd", "efgh"}},
        {"wide spaces alone", "    \n    ", 5, {"", ""}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(texts(r.text, r.width), r.lines);
    }
}

TEST(TextLayoutRule, MalformedUtf8NeverLoopsOrCutsPastTheEnd)
{
    // The space also ends the \x80 escape; without it the following 'a' would be read as another
    // hex digit.
    const std::string bad = "\xFF\xE0\x80 a\xC3";  // stray bytes, a cut sequence at the end
    const auto lines = TextLayout::lines(bad, 6, fixedMetric);
    std::string joined;
    std::size_t end = 0;
    for (const TextLine& l : lines) {
        // An empty line here would mean that the layout had made no progress through the bytes.
        EXPECT_GT(l.length, 0u);
        // Greater is allowed as well as equal, since spaces dropped at a break leave a gap between
        // two lines.
        EXPECT_GE(l.begin, end) << "lines in order, never overlapping";
        end = l.begin + l.length;
        EXPECT_LE(end, bad.size());
        joined += bad.substr(l.begin, l.length);
    }
    // The space in the input may vanish at a break, so both sides are compared with their spaces
    // removed.
    auto withoutSpaces = [](std::string s) {
        std::erase(s, ' ');
        return s;
    };
    EXPECT_EQ(withoutSpaces(joined), withoutSpaces(bad));  // every byte lands on exactly one line
}
