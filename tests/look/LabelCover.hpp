#pragma once
// Finds the texts a player cannot read in one frame's draw list: a label
// lying partly outside the design area, or one that an opaque picture drawn
// after it covers by more than a sliver. Pictures whose manifest entry is
// translucent or only a rim (and anything drawn at 60 % opacity or less)
// never cover, nor pictures a screen names as lying in front on purpose. A
// screen-wide dim marks what lies under a modal box as background: labels
// drawn before it are not judged.

#include "tools/assetgen/Manifest.hpp"

#include "engine/Rect.hpp"
#include "engine/backend/DrawList.hpp"

#include <string>
#include <vector>

namespace looktest {

struct CoverFault {
    std::string label;   //!< the text
    std::string problem; //!< "covered by X (40 %)" or "outside the design area"
};

class LabelCover {
public:
    static constexpr float kSliver = 0.12f; //!< share of a label's box a later picture may cover

    /// `inFront`: pictures (package paths) meant to open over the texts
    /// before them, such as a fly-out menu over a list.
    explicit LabelCover(const assetgen::Manifest& manifest, std::vector<std::string> inFront = {})
        : m_manifest(manifest), m_inFront(std::move(inFront))
    {
    }

    /// Every fault of `list` on a `design` sized screen, in draw order.
    [[nodiscard]] std::vector<CoverFault> faults(const engine::DrawList& list, engine::Size design) const;
    /// How many labels with text were judged (a screen with none checks nothing).
    [[nodiscard]] static int judgedLabels(const engine::DrawList& list, engine::Size design);

private:
    [[nodiscard]] bool translucent(const engine::DrawCommand& c) const;

    const assetgen::Manifest& m_manifest;
    std::vector<std::string> m_inFront;
};

} // namespace looktest
