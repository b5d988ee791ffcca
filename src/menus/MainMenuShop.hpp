#pragma once
// The shop screen (hub menu) as a placeholder: an empty page with the
// calls the hub makes on it, which do nothing yet.

#include "menus/StandInScreen.hpp"

class MainMenuShop : public StandInScreen {
public:
    explicit MainMenuShop(MainUI* hub) : StandInScreen(hub) {}

    // Called by the hub (popup answers, shortcuts, the hub tour).
    void funcGoKeyBuy() {}
    void funcGoTroopsBuy() {}
    void funcTouchOFF() {}
    void popupBettleDownBuyYes() {}
    void popupResetBuyYes() {}
    void popupHorizontalBuyYes() {}
    void popupVerticalBuyYes() {}
    void popupHackBuyYes() {}
    void popupToolBuyYes() {}
    void popupGiftBuyYes() {}
    void popupTeamBuyYes() {}
    void popupKeyMaxYes() {}
    void popupEtcNo() {}
    void popupDummyBuyFirstYes() {}
    void popupDummyBuyFirstNo() {}
    void popupDummyBuyYes() {}
    void popupBuyQelOK() {}
    void popupPackageOK() {}
    void popupExYes() {}
    void popupExNo() {}
};
