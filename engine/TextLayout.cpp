/*
 * Turns label text into lines, each a byte range with its width. The public lines() cuts at '\n'
 * and passes each paragraph to wrap(), which appends to one vector and adds the paragraph's
 * offset, so ranges count from the start of the full text. Widths come from the Measure callback;
 * the font overload builds one from the current backend.
 */
#include "engine/TextLayout.hpp"

#include "engine/Utf8.hpp"
#include "engine/backend/Backend.hpp"

namespace engine {

namespace {

void wrap(std::string_view text, std::size_t base, float wrapWidth, const TextLayout::Measure& measure,
          std::vector<TextLine>& out)
{
    const auto width = [&](std::size_t from, std::size_t to) { return measure(text.substr(from, to - from)); };
    const float whole = width(0, text.size());
    if (wrapWidth <= 0 || whole <= wrapWidth) {
        out.push_back({base, text.size(), whole});
        return;
    }
    // Byte offset of every code point, plus the end.
    std::vector<std::size_t> at;
    // From here on s, e and p are code point indices into this table, not bytes, so a cut cannot
    // fall inside a multi-byte sequence.
    for (std::size_t pos = 0; pos < text.size();) {
        at.push_back(pos);
        utf8::next(text, pos);
    }
    const std::size_t n = at.size();
    at.push_back(text.size());
    // The bound matters: at[n] is the end offset, where there is no character to read.
    const auto space = [&](std::size_t i) { return i < n && text[at[i]] == ' '; };
    const auto push = [&](std::size_t from, std::size_t to) {
        out.push_back({base + at[from], at[to] - at[from], width(at[from], at[to])});
    };
    const std::size_t first = out.size();
    std::size_t s = 0;
    while (s < n) {
        const float rest = width(at[s], at[n]);
        if (rest <= wrapWidth) {
            push(s, n);
            return;
        }
        // Largest e in [s+1, n) with text[s, e) fitting (widths grow with e).
        std::size_t e = s + 1;
        // Binary search for e. If even one code point is too wide, e stays s + 1, so the loop
        // still advances. The end n is left out because the whole rest was just found too wide.
        if (width(at[s], at[s + 1]) <= wrapWidth) {
            std::size_t lo = s + 1, hi = n - 1;
            while (lo <= hi) {
                const std::size_t mid = lo + (hi - lo) / 2;
                if (width(at[s], at[mid]) <= wrapWidth) {
                    e = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
        }
        // Break at a space: the one past the fitting part, else the last inside it.
        std::size_t p = space(e) ? e : 0;
        // Here 0 means no break found; a real break is at s + 1 or later. With "ab cd" and room
        // for three code points, e is 3, p becomes 2, "ab" is pushed and s moves on to 3.
        for (std::size_t i = e; p == 0 && i > s + 1; --i)
            if (space(i - 1))
                p = i - 1;
        if (p > s) {
            std::size_t end = p;
            // Drops the whole run of spaces before the break; if nothing remains, the code below
            // handles it.
            while (end > s && space(end - 1))
                --end;
            if (end > s) {
                push(s, end);
                for (s = p; space(s); ++s) {
                }
                continue;
            }
        }
        // No space to break at (or only leading spaces before it): between code points.
        bool blank = true;
        for (std::size_t i = s; i < e && blank; ++i)
            blank = space(i);
        if (blank) {
            while (space(s))
                ++s;
            continue;
        }
        push(s, e);
        s = e;
    }
    if (out.size() == first)
        out.push_back({base, 0, 0}); // a paragraph of spaces alone: one empty line
}

} // namespace

std::vector<TextLine> TextLayout::lines(std::string_view text, float wrapWidth, const Measure& measure)
{
    std::vector<TextLine> out;
    if (text.empty())
        return out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        const std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        wrap(text.substr(start, end - start), start, wrapWidth, measure, out);
        if (nl == std::string_view::npos)
            break;
        // After a final '\n' this equals the text size, so the next pass adds the empty last line.
        start = nl + 1;
    }
    return out;
}

std::vector<TextLine> TextLayout::lines(std::string_view text, std::string_view font, float size, float wrapWidth)
{
    Backend& b = Backend::current();
    return lines(text, wrapWidth, [&](std::string_view piece) { return b.textWidth(font, size, piece); });
}

} // namespace engine
