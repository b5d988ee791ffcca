#pragma once
// Cuts a font down to the characters the game writes: one face of a font
// file (a member of a collection, found by its family name) keeps only the
// glyphs of the given code points, through HarfBuzz's subsetter. The same
// input gives the same bytes every build.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

class FontSubset {
public:
    /// Index of the face named `family` in the font file, 0 for an empty
    /// family; -1 when the file cannot be read or holds no such face.
    [[nodiscard]] static int faceIndex(const std::string& path, std::string_view family);

    /// The face `family` of the file at `path`, cut to `characters` and the
    /// printable ASCII range, as the bytes of an OpenType font. Throws
    /// std::runtime_error when the file cannot be read or cut.
    [[nodiscard]] static std::vector<std::uint8_t> make(const std::string& path, std::string_view family,
                                                        const std::set<char32_t>& characters);

    /// Adds every code point outside ASCII that `utf8` holds (malformed
    /// bytes and control characters left out) to `into`.
    static void collect(std::string_view utf8, std::set<char32_t>& into);

    /// Adds the characters of every C++ source (.cpp, .hpp) under `dir`,
    /// found recursively; false when `dir` is not a readable folder.
    [[nodiscard]] static bool collectSources(const std::string& dir, std::set<char32_t>& into);
};

} // namespace assetgen
