#pragma once
// How a menu list snaps when the finger lifts after a drag.

/// Page-snapping rule of a `MyTableView`.
enum TableState {
    TS_NONE = 0,                //!< no snapping (stage lists, inventories, quests, help)
    TS_PACKAGE = 1,             //!< shop packages: 540-point pages, 10 of them
    TS_PACKAGE_TEAM = 2,        //!< lobby procurement teams: 350-point pages, one per unlocked team
    TS_TEAM_INFO = 3,           //!< troops member stats: no snapping
    TS_BATTLE_TEAM_SELECT = 4,  //!< lobby team select: as TS_PACKAGE_TEAM
    TS_TROOPS_DUMMY_SELECT = 5, //!< troops team pages: as TS_PACKAGE_TEAM
};
