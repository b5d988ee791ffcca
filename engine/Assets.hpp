#pragma once
// The asset manifest and the rules for missing assets.
//
// Packaged assets (images, atlases, digit strips, tile maps, sounds, fonts)
// resolve under the resource root exactly as named (case-sensitive). A
// missing asset never yields null but a placeholder sized by the manifest,
// else 64x64, and one log line per name.
//
// Manifest (`assets.manifest` at the resource root), UTF-8, one asset a line,
// '#' starts a comment:
//   name width height [frame=x,y,w,h ...] [hint ...]
// Atlases give their texture's size and their frames (pixels, origin
// top-left), tile maps their pixel size, sounds and fonts 0 0. Other
// key=value tokens (the asset generator's hints) are ignored:
//   res/sprite/chars/c1.plist 512 1024 c1.png=0,0,268,608

#include "engine/Rect.hpp"
#include "engine/Size.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct ManifestEntry {
    std::string name;
    int width = 0;  //!< pixels
    int height = 0; //!< pixels
    std::vector<std::pair<std::string, Rect>> frames; //!< atlas frames: name, pixel rect (top-left)
};

class Assets {
public:
    Assets() = delete;

    /// Reads the manifest (an asset name under the resource root) and adds its
    /// entries (a later line for a name wins). False when the file is missing;
    /// malformed lines are logged and skipped.
    static bool loadManifest(const std::string& name = "assets.manifest");
    /// The same from text (tests, tools). Returns the entries read.
    static int parseManifest(std::string_view text);
    /// The entry for an asset name, or null.
    [[nodiscard]] static const ManifestEntry* entry(const std::string& name);

    /// Size of a placeholder for a missing asset: the manifest's, else the
    /// hint if it is not empty, else 64x64.
    [[nodiscard]] static Size placeholderSize(const std::string& name, Size hint = {});
    /// Logs "missing <what>: <name> (placeholder WxH)" the first time a name
    /// is reported; returns whether it logged.
    static bool reportMissing(const std::string& name, std::string_view what, Size placeholder);
    static bool reportMissing(const std::string& name, std::string_view what);
    /// Logs "unreadable <what> <name>: <why> (placeholder WxH)" for a file that
    /// is there but refused, once per name like reportMissing.
    static bool reportUnreadable(const std::string& name, std::string_view what, std::string_view why,
                                 Size placeholder);

    /// Stores the key of protected texture files (files load as plain images).
    static void setTextureKey(std::uint32_t k0, std::uint32_t k1, std::uint32_t k2, std::uint32_t k3);
    [[nodiscard]] static std::array<std::uint32_t, 4> textureKey();
    [[nodiscard]] static bool hasTextureKey();

    /// Forgets the manifest, the key and which names were reported (tests).
    static void reset();
};

} // namespace engine
