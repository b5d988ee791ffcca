#pragma once
// Which role a picture plays and which glyph an icon shows, from its
// manifest hints or, failing those, from words in its file name. Guessing
// from names lets a new screen's assets look tidy without a hint on every
// line: "btn" makes a button, "bg" a background (a panel when small),
// "box"/"popup"/"border"/"panel" a panel, "icon" an icon, "bar"/"gauge" a
// bar, and "lock"/"blind"/"dim"/"timer" a translucent overlay.

#include "tools/assetgen/Manifest.hpp"

#include <optional>
#include <string_view>

namespace assetgen {

class Roles {
public:
    static constexpr std::string_view kNames =
        "plain, button, bar, panel, frame, icon, gun, ship, shot, drop, effect, background, portrait, overlay, "
        "banner, hidden";
    static constexpr std::string_view kGlyphs =
        "key, coin, gem, lock, star, heart, clock, speaker, vibe, arrow, gift, item, check, cross, info, "
        "refresh, shield, sword, plus, crate, target, gear, cart, list, people, wrench, bolt, ring, burst, "
        "sparkle, flame, dot";
    static constexpr int kOverlayAlpha = 45; //!< percent: the caption under a lock stays readable

    [[nodiscard]] static std::optional<Role> parse(std::string_view name);
    [[nodiscard]] static bool knownGlyph(std::string_view glyph);

    /// The role a picture named `path` most likely plays. The last role word
    /// in the file name wins ("popupBtn" is a button, "uiBtnBG" a panel),
    /// except that overlay words always win ("LockbtnSmall" is an overlay).
    [[nodiscard]] static Role guess(std::string_view path, int width, int height, Shape shape, bool atlas);
    /// The outline a role takes when no shape= is given; `given` is the parsed default.
    [[nodiscard]] static Shape defaultShape(Role role, Shape given);
    /// The glyph named by words of the file name, or empty.
    [[nodiscard]] static std::string guessGlyph(std::string_view path);
};

} // namespace assetgen
