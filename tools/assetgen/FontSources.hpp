#pragma once
// Where the package's fonts come from: files of Debian font packages, either
// copied whole under the names the game opens or, for a font collection, one
// member face cut down to the characters the game writes (see FontSubset).

#include <string_view>

namespace assetgen {

struct FontSource {
    std::string_view target;  //!< name in the package
    std::string_view source;  //!< installed file
    std::string_view package; //!< Debian package that installs it
    std::string_view face;    //!< family of the collection member to cut; empty: copy the file whole
};

class FontSources {
public:
    /// The source of a packaged font name, or null when none is known.
    [[nodiscard]] static const FontSource* find(std::string_view target);
};

} // namespace assetgen
