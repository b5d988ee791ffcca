#pragma once
// The troops screen (hub menu) as a placeholder: an empty page with the
// calls the hub makes on it, which do nothing yet.

#include "menus/StandInScreen.hpp"

class MainMenuTroops : public StandInScreen {
public:
    explicit MainMenuTroops(MainUI* hub) : StandInScreen(hub) {}

    // Called by the hub (popup answers, shortcuts, the hub tour).
    void funcGiftGiveYes() {}
    void funcTroopsBuyNo() {}
    void funcTouchOFF() {}
};
