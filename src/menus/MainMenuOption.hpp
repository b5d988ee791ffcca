#pragma once
// The options screen (hub menu) as a placeholder: an empty page with the
// calls the hub makes on it, which do nothing yet.

#include "menus/StandInScreen.hpp"

class MainMenuOption : public StandInScreen {
public:
    explicit MainMenuOption(MainUI* hub) : StandInScreen(hub) {}

    // Called by the hub (popup answers, shortcuts, the hub tour).
    void funcPopupOK() {}
};
