#include "menus/PageSnap.hpp"

PageSnap::Paging PageSnap::paging(TableState state, int teamCount)
{
    switch (state) {
    case TS_PACKAGE:
        return {540.0f, -135.0f, 10};
    case TS_PACKAGE_TEAM:
    case TS_BATTLE_TEAM_SELECT:
    case TS_TROOPS_DUMMY_SELECT:
        return {350.0f, -87.5f, teamCount};
    case TS_NONE:
    case TS_TEAM_INFO:
        break;
    }
    return {};
}

PageSnap::Result PageSnap::snap(const Paging& paging, float offsetX, float dx, int scrollSelect)
{
    Result r;
    r.scrollSelect = scrollSelect;
    if (paging.pages < 2 || paging.width <= 0) {
        return r;
    }
    const float w = paging.width;
    for (int i = 0; i + 1 < paging.pages; ++i) {
        const float left = -w * static_cast<float>(i);       // page i
        const float right = -w * static_cast<float>(i + 1);  // page i + 1
        if (!(right < offsetX && offsetX < left)) {
            continue;
        }
        r.snapped = true;
        if (dx > paging.threshold) {
            r.animate = true;
            r.targetX = left;
            r.scrollSelect = i;
        } else if (dx < paging.threshold) {
            r.animate = true;
            r.targetX = right;
            // The page shown, not one past the old selection: a drag longer
            // than a page must not leave the selection behind the content.
            r.scrollSelect = i + 1 < paging.pages ? i + 1 : paging.pages - 1;
        }
        return r;
    }
    return r;
}
