#pragma once
// Where the package's fonts come from: files of Debian font packages, copied
// under the names the game opens.

#include <string_view>

namespace assetgen {

struct FontSource {
    std::string_view target;  //!< name in the package
    std::string_view source;  //!< installed file
    std::string_view package; //!< Debian package that installs it
};

class FontSources {
public:
    /// The source of a packaged font name, or null when none is known.
    [[nodiscard]] static const FontSource* find(std::string_view target);
};

} // namespace assetgen
