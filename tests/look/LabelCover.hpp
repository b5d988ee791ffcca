#pragma once
// Finds the texts a player cannot read in one frame's draw list: a label
// lying partly outside the design area, one whose text runs out of the
// button or panel it is set on, or one that the opaque pixels of a picture
// drawn after it cover by more than a sliver. A picture counts by its own
// pixels (transparent margins and clear middles cover nothing); anything
// drawn at 60 % opacity or less never covers, nor pictures a screen names as
// lying in front on purpose. A screen-wide dim marks what lies under a modal
// box as background: labels drawn before it are not judged.

#include "tools/assetgen/Manifest.hpp"

#include "engine/Rect.hpp"
#include "engine/backend/DrawList.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace looktest {

struct CoverFault {
    std::string label;   //!< the text
    std::string problem; //!< "covered by X (40 %)", "runs out of X" or "outside the design area"
};

/// The alpha of a picture's pixels, rows top-down.
struct Alpha {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
    [[nodiscard]] std::uint8_t at(int x, int y) const
    {
        return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

/// The pixels of the texture named by a package path, or null to judge that
/// picture by its whole box.
using AlphaSource = std::function<const Alpha*(const std::string& texture)>;

class LabelCover {
public:
    static constexpr float kSliver = 0.12f; //!< share of a label's box a later picture may cover
    static constexpr float kRunOut = 1.5f;  //!< points a text may stand past its button or panel

    /// `inFront`: pictures (package paths, or "a colour layer") meant to
    /// stand in front of the texts before them, such as a fly-out menu over a
    /// list, and buttons or panels a text is meant to stand out of.
    LabelCover(const assetgen::Manifest& manifest, AlphaSource pixels, std::vector<std::string> inFront = {})
        : m_manifest(manifest), m_pixels(std::move(pixels)), m_inFront(std::move(inFront))
    {
    }

    /// Every fault of `list` on a `design` sized screen, in draw order.
    [[nodiscard]] std::vector<CoverFault> faults(const engine::DrawList& list, engine::Size design) const;
    /// How many labels with text were judged (a screen with none checks nothing).
    [[nodiscard]] static int judgedLabels(const engine::DrawList& list, engine::Size design);

private:
    [[nodiscard]] const assetgen::ManifestEntry* entryOf(const engine::DrawCommand& c) const;
    [[nodiscard]] bool translucent(const engine::DrawCommand& c) const;
    [[nodiscard]] bool holdsText(const engine::DrawCommand& c) const;
    [[nodiscard]] bool inFront(const std::string& picture) const;

    const assetgen::Manifest& m_manifest;
    AlphaSource m_pixels;
    std::vector<std::string> m_inFront;
};

} // namespace looktest
