#pragma once
// The troops screen's page numbers, in the order of the hub's title strip.

class MainMenuTroopsDate {
public:
    MainMenuTroopsDate() = delete;

    enum MainState {
        MS_ORGANIZING = 0, //!< team organizing
        MS_DORMITORY = 1,  //!< dormitory: talk, information, costumes, gifts
        MS_GARAGE = 2,     //!< gifts and items held
    };
};
