#include "engine/TextLayout.hpp"

#include "engine/Utf8.hpp"
#include "engine/backend/Backend.hpp"

namespace engine {

namespace {

void wrap(std::string_view text, std::size_t base, std::string_view font, float size, float wrapWidth,
          std::vector<TextLine>& out)
{
    Backend& b = Backend::current();
    const auto width = [&](std::size_t from, std::size_t to) { return b.textWidth(font, size, text.substr(from, to - from)); };
    const float whole = width(0, text.size());
    if (wrapWidth <= 0 || whole <= wrapWidth) {
        out.push_back({base, text.size(), whole});
        return;
    }
    // Byte offset of every code point, plus the end.
    std::vector<std::size_t> at;
    for (std::size_t pos = 0; pos < text.size();) {
        at.push_back(pos);
        utf8::next(text, pos);
    }
    const std::size_t n = at.size();
    at.push_back(text.size());
    std::size_t s = 0;
    while (s < n) {
        const float rest = width(at[s], at[n]);
        if (rest <= wrapWidth) {
            out.push_back({base + at[s], at[n] - at[s], rest});
            break;
        }
        // Largest e in [s+1, n) with text[s, e) fitting (widths grow with e).
        std::size_t lo = s + 1, hi = n - 1, e = s + 1;
        if (width(at[s], at[s + 1]) <= wrapWidth) {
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
        std::size_t lineEnd = e, next = e;
        if (e >= n) {
            // A single code point wider than the line: it gets a line of its own.
        } else if (text[at[e]] == ' ') {
            next = e + 1;
        } else {
            for (std::size_t i = e; i > s + 1; --i) {
                if (text[at[i - 1]] == ' ') {
                    lineEnd = i - 1;
                    next = i;
                    break;
                }
            }
        }
        out.push_back({base + at[s], at[lineEnd] - at[s], width(at[s], at[lineEnd])});
        s = next;
    }
}

} // namespace

std::vector<TextLine> TextLayout::lines(std::string_view text, std::string_view font, float size, float wrapWidth)
{
    std::vector<TextLine> out;
    if (text.empty())
        return out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        const std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        wrap(text.substr(start, end - start), start, font, size, wrapWidth, out);
        if (nl == std::string_view::npos)
            break;
        start = nl + 1;
    }
    return out;
}

} // namespace engine
