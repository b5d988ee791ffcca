/*
 * Decodes, checks and encodes UTF-8 over plain byte views, with no state kept between calls. One
 * function decides whether the bytes at a position are well formed and how long they are; decoding
 * and validation both rest on it, and counting and cutting rest on decoding. They therefore agree
 * on where each code point ends, even in malformed text.
 */
#include "engine/Utf8.hpp"

namespace engine::utf8 {

std::size_t sequenceLength(std::string_view s, std::size_t pos)
{
    if (pos >= s.size())
        return 0;
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[pos + i]); };
    const unsigned char b0 = at(0);
    if (b0 < 0x80)
        return 1;
    std::size_t n = 0;
    // The range of the second byte is what excludes overlong forms (E0, F0),
    // surrogates (ED) and values past U+10FFFF (F4).
    unsigned char lo = 0x80, hi = 0xBF;
    // 80..BF only continue a sequence, and C0 and C1 could only start overlong forms, so two-byte
    // leads begin at C2.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0)
            lo = 0xA0;
        else if (b0 == 0xED)
            hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0)
            lo = 0x90;
        else if (b0 == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    // Must come before at(1) and the loop below, which read up to n - 1 bytes further. The
    // subtraction cannot wrap, as pos is below the size here.
    if (s.size() - pos < n)
        return 0;
    if (at(1) < lo || at(1) > hi)
        return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((at(k) & 0xC0) != 0x80)
            return 0;
    return n;
}

char32_t next(std::string_view s, std::size_t& pos)
{
    const std::size_t n = sequenceLength(s, pos);
    if (n == 0) {
        // Stepping one byte, not the length the lead announced, lets a valid character right after
        // a broken lead still be decoded.
        ++pos;
        return kReplacement;
    }
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[pos + i]); };
    char32_t c = 0;
    switch (n) {
    case 1: c = at(0); break;
    // The masks strip the length and continuation marks: C3 A9 gives 0x03 << 6 | 0x29, which is
    // U+00E9.
    case 2: c = (char32_t{at(0)} & 0x1F) << 6 | (at(1) & 0x3F); break;
    case 3: c = (char32_t{at(0)} & 0x0F) << 12 | (char32_t{at(1)} & 0x3F) << 6 | (at(2) & 0x3F); break;
    default:
        c = (char32_t{at(0)} & 0x07) << 18 | (char32_t{at(1)} & 0x3F) << 12 | (char32_t{at(2)} & 0x3F) << 6 |
            (at(3) & 0x3F);
        break;
    }
    pos += n;
    return c;
}

bool valid(std::string_view s)
{
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t n = sequenceLength(s, pos);
        if (n == 0)
            return false;
        pos += n;
    }
    return true;
}

std::size_t length(std::string_view s)
{
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n)
        next(s, pos);
    return n;
}

std::string_view prefix(std::string_view s, std::size_t n)
{
    std::size_t pos = 0;
    // An n beyond the end returns the whole text.
    for (std::size_t k = 0; k < n && pos < s.size(); ++k)
        next(s, pos);
    return s.substr(0, pos);
}

void append(std::string& out, char32_t c)
{
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC splits into 2, 2 and 0x2C, written as E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace engine::utf8
