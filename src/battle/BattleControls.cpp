/*
 * Pure decisions for battle input: the overlay flags and tutorial values come in, and a route, an
 * action or a position comes out for the caller to carry out. Nothing is stored between calls.
 */
#include "battle/BattleControls.hpp"

#include <algorithm>

// Several overlays can be visible at once and the first match wins: with pause and result both
// set, the touch goes to the pause menu.
TouchRoute BattleControls::touchEnded(const BattleScreen& screen, int tutoFlag)
{
    if (screen.bossWarning)
        return TouchRoute::Nothing;
    if (screen.popup)
        return TouchRoute::Popup;
    if (screen.pause)
        return TouchRoute::PauseMenu;
    if (screen.ready)
        return isPreBattleTutorialStep(tutoFlag) ? TouchRoute::PreBattleTutorial : TouchRoute::Nothing;
    if (screen.shop)
        return TouchRoute::Shop;
    if (screen.result)
        return isResultTutorialStep(tutoFlag) ? TouchRoute::ResultTutorial : TouchRoute::Result;
    return TouchRoute::Battle;
}

BackKeyAction BattleControls::backKey(int keyCode, int savedTutorial, const BattleScreen& screen)
{
    if (keyCode != kBackKey || savedTutorial != -1 || screen.ready)
        return BackKeyAction::Ignore;
    // Shop is tested before pause, the reverse of touchEnded().
    if (screen.shop)
        return BackKeyAction::CloseShop;
    if (screen.result)
        return BackKeyAction::Ignore;
    return screen.pause ? BackKeyAction::Resume : BackKeyAction::Pause;
}

float BattleControls::steerX(float muzzleX, float dx)
{
    // From muzzle x 500, a drag of 30 gives 536, held to 522.
    return std::clamp(muzzleX + kSteerGain * dx, kGunMinX, kGunMaxX);
}

SideLayout BattleControls::sideLayout(int side)
{
    // Any side other than 1 gets the right column.
    if (side == 1)
        return {60.0f, 486.0f, 496.0f, true, 60.0f, 470.0f};
    return {485.0f, 60.0f, 70.0f, false, 485.0f, 70.0f};
}
