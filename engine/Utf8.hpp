#pragma once
// The one UTF-8 decoder of the engine and the game: labels, digit labels,
// edit boxes, text layout and the XML reader all count and check code points
// through it. Only the shortest form of a scalar value is accepted: overlong
// forms, surrogates (U+D800..U+DFFF) and values past U+10FFFF are malformed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// What a malformed byte decodes to.
inline constexpr char32_t kReplacement = 0xFFFD;

/// Decodes the code point at `pos` and advances `pos` past it. A malformed
/// sequence yields kReplacement and consumes one byte, so that every byte is
/// consumed and a scan always ends.
char32_t next(std::string_view s, std::size_t& pos);
/// Byte length of the well-formed sequence at s[pos], or 0 if it is malformed.
[[nodiscard]] std::size_t sequenceLength(std::string_view s, std::size_t pos);
/// True when the whole text is well-formed.
[[nodiscard]] bool valid(std::string_view s);
/// Number of code points (a malformed byte counts as one).
[[nodiscard]] std::size_t length(std::string_view s);
/// The first n code points (whole code points only).
[[nodiscard]] std::string_view prefix(std::string_view s, std::size_t n);
/// Appends the UTF-8 form of c; a surrogate or a value past U+10FFFF appends
/// kReplacement.
void append(std::string& out, char32_t c);

} // namespace engine::utf8
