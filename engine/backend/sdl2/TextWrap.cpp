/*
 * Splits text at newlines, then fills each paragraph's lines greedily, asking the caller's measure
 * for widths. Each round of wrapParagraph() takes the whole rest if it fits; otherwise it cuts one
 * line and moves start past it. codePointLength() supplies the steps, so a cut never splits a
 * valid UTF-8 sequence.
 */
#include "engine/backend/sdl2/TextWrap.hpp"

namespace engine::sdl2 {

std::size_t TextWrap::codePointLength(std::string_view text, std::size_t i)
{
    // Needs i < text.size(). Stray continuation bytes and the leads 0xC0 and 0xC1 match no case
    // and keep length 1.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        n = 4;
    else if (lead >= 0xE0)
        n = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC2)
        n = 2;
    if (i + n > text.size())
        return 1;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 1;
    }
    return n;
}

namespace {

void wrapParagraph(std::string_view para, float width, const TextWrap::Measure& measure,
                   std::vector<std::string>& out)
{
    std::size_t start = 0;
    while (true) {
        const std::string_view rest = para.substr(start);
        if (measure(rest) <= width) {
            out.emplace_back(rest);
            return;
        }
        // Grow the line one code point at a time until a non-space no longer fits.
        std::size_t end = start;
        std::size_t lastSpace = std::string_view::npos;
        while (end < para.size()) {
            const std::size_t next = end + TextWrap::codePointLength(para, end);
            // A space never stops the growth, even past the width, so a break can fall right after
            // a word that just fits.
            if (para[end] == ' ')
                lastSpace = end;
            else if (measure(para.substr(start, next - start)) > width)
                break;
            end = next;
        }
        // With one point a character and width 5, "aa bb cc" stops at the first c with lastSpace =
        // 5, giving "aa bb" and then "cc". A lone space at start is no break, as it would yield an
        // empty line.
        if (lastSpace != std::string_view::npos && lastSpace > start) {
            std::size_t lineEnd = lastSpace;
            while (lineEnd > start && para[lineEnd - 1] == ' ')
                --lineEnd;
            out.emplace_back(para.substr(start, lineEnd - start));
            start = lastSpace + 1;
            while (start < para.size() && para[start] == ' ')
                ++start;  // the break's spaces belong to no line
        } else {
            // Taking at least one code point moves start forward even when nothing fits; otherwise
            // the loop would not end.
            const std::size_t cut = end > start ? end : start + TextWrap::codePointLength(para, start);
            out.emplace_back(para.substr(start, cut - start));
            start = cut;
        }
        // Spaces dropped at the paragraph's end leave nothing over, and no empty line is added for
        // them.
        if (start >= para.size())
            return;
    }
}

} // namespace

std::vector<std::string> TextWrap::lines(std::string_view text, float wrapWidth, const Measure& measure)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t nl = text.find('\n', from);
        const std::string_view para = text.substr(from, nl == std::string_view::npos ? nl : nl - from);
        if (wrapWidth > 0 && !para.empty()) {
            std::vector<std::string> part;
            wrapParagraph(para, wrapWidth, measure, part);
            out.insert(out.end(), part.begin(), part.end());
        } else {
            // An empty paragraph still makes a line: "a\n\nb" gives three, and a final newline
            // adds an empty one.
            out.emplace_back(para);
        }
        if (nl == std::string_view::npos)
            return out;
        from = nl + 1;
    }
}

} // namespace engine::sdl2
