// Unit icon numbers of the lobby's stage rows. Rows the lobby cannot reach
// (acts and stage indices past a sub-mode's counts) hold 0.
#include "menus/StageUnitIcon.hpp"

// clang-format off
const int StageUnitIcon::TABLE[kModes][kSubs][kActs][kStages] = {
    /* Defence */ {
        /* Nomal */ {
            /* act 0 */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
            /* act 1 */ {1, 1, 1, 1, 1, 1, 1, 1, 1, 2},
            /* act 2 */ {2, 2, 2, 2, 2, 2, 2, 2, 2, 0},
            /* act 3 */ {0, 1, 2, 0, 1, 2, 0, 1, 2, 0},
            /* act 4 */ {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
            /* act 5 */ {4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
        },
        /* Emergency */ {
            /* act 0 */ {1, 1, 1, 1, 1, 1, 1, 1, 1, 2},
            /* act 1 */ {2, 2, 2, 2, 2, 2, 2, 2, 2, 6},
            /* act 2 */ {0, 1, 2, 0, 1, 2, 0, 1, 2, 0},
            /* act 3 */ {3, 3, 3, 3, 3, 3, 3, 3, 3, 1},
            /* act 4 */ {5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
        },
        /* Nucleus */ {
            /* act 0 */ {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
            /* act 1 */ {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
            /* act 2 */ {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
        },
    },
    /* Attack */ {
        /* Nomal */ {
            /* act 0 */ {0, 1, 2, 0, 1, 2, 0, 1, 2, 0},
            /* act 1 */ {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
            /* act 2 */ {6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
            /* act 3 */ {6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
        },
        /* Swoop */ {
            /* act 0 */ {2, 2, 2, 2, 2, 2, 2, 2, 2, 6},
            /* act 1 */ {0, 1, 2, 0, 1, 2, 0, 1, 2, 0},
            /* act 2 */ {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
        },
        /* Nucleus */ {
            /* act 0 */ {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
            /* act 1 */ {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
        },
    },
    /* Rescue */ {
        /* Suspicious Area */ {
            /* act 0 */ {6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
        },
        /* Spy Area */ {
            /* act 0 */ {6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
        },
        /* none */ {},
    },
};
// clang-format on

int StageUnitIcon::get(int mode, int sub, int act, int stage)
{
    if (mode < 0 || mode >= kModes || sub < 0 || sub >= kSubs || act < 0 || act >= kActs || stage < 0 ||
        stage >= kStages) {
        return 0;
    }
    return TABLE[mode][sub][act][stage];
}
