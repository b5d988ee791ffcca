#pragma once
// Property-list atlases (XML plist, format 2): every frame untrimmed and
// unrotated, the texture named as the .png beside the .plist.

#include "tools/assetgen/Manifest.hpp"

#include <string>

namespace assetgen {

class AtlasWriter {
public:
    [[nodiscard]] static std::string plist(const ManifestEntry& atlas);
};

/// `s` with the five XML special characters escaped.
[[nodiscard]] std::string xmlEscape(std::string_view s);

} // namespace assetgen
