#pragma once
// The factory's page numbers, in the order of the hub's title strip.

class MainMenuFactoryDate {
public:
    MainMenuFactoryDate() = delete;

    enum MainState {
        MS_AIR = 0,       //!< aircraft upgrade
        MS_EQUIPMENT = 1, //!< equipment enhancement
        MS_DUMMY = 2,     //!< dummy enhancement
        MS_RESET = 3,     //!< dummy reset
    };
};
