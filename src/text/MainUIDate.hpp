#pragma once
// The hub's states, the kinds of its shared popup, the package icon images and
// the number of costumes of each character.

class MainUIDate {
public:
    MainUIDate() = delete;

    /// Hub state: the current menu 0..5, or what the hub is busy with.
    enum MU_STATE {
        MU_BATTLE = 0,    //!< battle lobby
        MU_TROOPS = 1,    //!< troops
        MU_FACTORY = 2,   //!< factory
        MU_SHOP = 3,      //!< shop
        MU_MISSION = 4,   //!< missions
        MU_OPTION = 5,    //!< options
        MU_POPUP = 6,     //!< the shared popup is open; touches go to its buttons
        MU_POPUP_NEW = 7, //!< the popup opened and no touch has begun since
        MU_LOCK = 8,      //!< a screen runs a modal view; the hub ignores touches
    };

    /// Kind of the shared popup; selects the Yes and No handlers.
    enum PopupState {
        PS_PROCURE_CANCEL = 0,
        PS_PROCURE_DONE = 1,
        PS_PROCURE_TEAM_BUSY = 2,
        PS_GIFT_GIVE = 3,
        PS_REPAIR = 4,
        PS_DUMMY_PLUS = 5,
        PS_BUY_BETTLE_DOWN = 6, //!< shop item boxes 0..8 are 6..14: box = state - 6
        PS_BUY_RESET = 7,
        PS_BUY_HORIZONTAL = 8,
        PS_BUY_VERTICAL = 9,
        PS_BUY_HACK = 10,
        PS_BUY_TOOL = 11,
        PS_BUY_GIFT = 12,
        PS_BUY_TEAM = 13,
        PS_BUY_KEY = 14,
        PS_DUMMY_BUY_FIRST = 15,
        PS_DUMMY_BUY = 16,
        PS_EQU_BUY_FIRST = 17,
        PS_EQU_BUY = 18,
        PS_SOLD_OUT = 19,
        PS_QEL_BUY_DONE = 20,
        PS_NONE = 21,
        PS_BLANK = 22,
        PS_PACKAGE_DONE = 23,
        PS_EQ_PLUS = 24,
        PS_DUMMY_RESET = 25,
        PS_GO_TROOPS_BUY = 26,
        PS_EXCHANGE = 27,
        PS_EXCHANGE_CLOSE = 28,
        PS_GAME_EXIT = 29,
        PS_HELP = 30,
        PS_BUY_FAIL = 31,
        PS_QEL_BUY_END = 32,
        PS_REVIEW = 33,
    };

    static constexpr int kIconIds = 32;   //!< package icon ids (18 with an image)
    static constexpr int kCharacters = 30;

    static const char* const SRC_PACKAGE_ITEM_ICON[kIconIds];
    static const int IDX_DUMMY_OBJECT[kCharacters];

    /// Image name of package icon id (0..9 Qel, 10 money, 11..17 items); "" for 18..31.
    [[nodiscard]] static const char* getGetItemIcon(int id);
    /// Number of costumes of character id (0..29); 215 in all.
    [[nodiscard]] static int getIdxDummyObject(int id);
};
