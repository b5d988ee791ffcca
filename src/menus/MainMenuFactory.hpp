#pragma once
// The factory screen (hub menu) as a placeholder: an empty page with the
// calls the hub makes on it, which do nothing yet.

#include "menus/StandInScreen.hpp"

class MainMenuFactory : public StandInScreen {
public:
    explicit MainMenuFactory(MainUI* hub) : StandInScreen(hub) {}

    // Called by the hub (popup answers, shortcuts, the hub tour).
    void funcPopupPlusYes() {}
    void funcPopupRepairNo() {}
    void funcPopupEqPlusYes() {}
    void funcPopupEqPlusNo() {}
    void funcPopupReseetYes() {}
    void funcPopupReseetNo() {}
    void funcPopupReseetNo1() {}
};
