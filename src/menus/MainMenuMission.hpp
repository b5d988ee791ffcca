#pragma once
// The missions screen (hub menu) as a placeholder: an empty page with the
// calls the hub makes on it, which do nothing yet.

#include "menus/StandInScreen.hpp"

class MainMenuMission : public StandInScreen {
public:
    explicit MainMenuMission(MainUI* hub) : StandInScreen(hub) {}

    // Called by the hub (popup answers, shortcuts, the hub tour).
    void funcNomalTableTouchOFF() {}
};
