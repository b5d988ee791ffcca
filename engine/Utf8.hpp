#pragma once
// Small UTF-8 helpers: labels, digit labels and edit boxes count code points.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// Decodes the code point at `pos` and advances `pos` past it. A malformed
/// byte counts as one code point (U+FFFD) so that every byte is consumed.
char32_t next(std::string_view s, std::size_t& pos);
/// Number of code points.
[[nodiscard]] std::size_t length(std::string_view s);
/// The first n code points (whole code points only).
[[nodiscard]] std::string_view prefix(std::string_view s, std::size_t n);
/// Appends the UTF-8 form of c.
void append(std::string& out, char32_t c);

} // namespace engine::utf8
