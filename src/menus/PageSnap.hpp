#pragma once
// The page-snapping rule of the paging lists, apart from any view so that it
// can be checked on its own.
//
// Page p of a list sits at content offset x = -width * p. When a drag ends
// with the offset strictly between two pages, the list settles on the left
// page of that interval unless the finger went left by more than the
// threshold, in which case it settles on the right page. An offset right of
// page 0, left of the last page or exactly on a page boundary is left to the
// view's own bounce.

#include "menus/TableState.hpp"

class PageSnap {
public:
    /// Page geometry of a snapping rule; `pages` < 2 means no snapping.
    struct Paging {
        float width = 0;     //!< design points per page
        float threshold = 0; //!< finger movement (x, negative = leftwards) that turns the page
        int pages = 0;       //!< number of pages
    };

    /// What the view does at the end of an armed drag.
    struct Result {
        bool snapped = false;   //!< the offset lay inside an interval: stop coasting
        bool animate = false;   //!< move the content to `targetX` in 0.1 s
        float targetX = 0;      //!< content x offset of the page settled on
        int scrollSelect = 0;   //!< the selected page afterwards
    };

    /// Seconds of the settling animation.
    static constexpr float kSettleSeconds = 0.1f;

    /// The geometry of `state`; the team lists have one page per unlocked team.
    [[nodiscard]] static Paging paging(TableState state, int teamCount);

    /// The snap for a drag that ended at content x `offsetX` after the finger
    /// moved `dx` from where it went down. The selected page becomes the page
    /// settled on (never past the last); a drag ending exactly on the
    /// threshold neither moves nor changes the selection.
    [[nodiscard]] static Result snap(const Paging& paging, float offsetX, float dx, int scrollSelect);
};

// Example: the package list on page 3, a drag 200 points left.
//   const PageSnap::Result r = PageSnap::snap(PageSnap::paging(TS_PACKAGE, 3), -1760, -200, 3);
//   // r.animate, r.targetX == -2160, r.scrollSelect == 4
