/*
 * Drives the hub's state machine directly, with no scene or host. Opening a popup stores the menu
 * state to return to, and closing it restores that state; began, moved and ended answer with the
 * route a touch should take. Their bool argument tells whether the tour is running. A popup starts
 * as new and turns live only with the next began, so the tests call began before they expect a
 * popup release.
 */
#include "menus/HubState.hpp"

#include <gtest/gtest.h>

namespace {

using Route = HubState::Route;

TEST(HubState, PopupOpensNewAndTheNextTouchTakesIt)
{
    HubState s;
    s.openPopup(MainUIDate::PS_GAME_EXIT);
    EXPECT_EQ(s.menuState(), MainUIDate::MU_POPUP_NEW);
    EXPECT_EQ(s.prevState(), MainUIDate::MU_BATTLE);
    EXPECT_EQ(s.popupState(), MainUIDate::PS_GAME_EXIT);
    // The release of the touch that opened it presses nothing.
    EXPECT_EQ(s.ended(false), Route::Nothing);
    // A move in the new state still gets box feedback, while a release gets nothing.
    EXPECT_EQ(s.moved(false), Route::BoxFeedback);
    // The next touch turns it live.
    EXPECT_EQ(s.began(false), Route::PopupFeedback);
    EXPECT_EQ(s.menuState(), MainUIDate::MU_POPUP);
    EXPECT_EQ(s.moved(false), Route::PopupFeedback);
    EXPECT_EQ(s.ended(false), Route::PopupRelease);
    s.closePopup();
    EXPECT_EQ(s.menuState(), MainUIDate::MU_BATTLE);
}

TEST(HubState, LockIgnoresEveryTouchAndPopupReturnsToIt)
{
    HubState s;
    s.setMainMenuState(MainUIDate::MU_SHOP);
    s.setMainMenuState(MainUIDate::MU_LOCK);
    EXPECT_EQ(s.popupState(), MainUIDate::PS_NONE);
    EXPECT_EQ(s.began(false), Route::Nothing);
    EXPECT_EQ(s.moved(false), Route::Nothing);
    EXPECT_EQ(s.ended(false), Route::Nothing);
    // A popup over a locked screen goes back to the lock.
    s.openPopup(MainUIDate::PS_BUY_FAIL);
    EXPECT_EQ(s.prevState(), MainUIDate::MU_LOCK);
    s.closePopup();
    EXPECT_EQ(s.menuState(), MainUIDate::MU_LOCK);
}

TEST(HubState, SecondPopupCallKeepsTheFirstReturnState)
{
    HubState s;
    s.setMainMenuState(MainUIDate::MU_TROOPS);
    s.openPopup(MainUIDate::PS_GO_TROOPS_BUY);
    s.openPopup(MainUIDate::PS_SOLD_OUT);
    EXPECT_EQ(s.prevState(), MainUIDate::MU_TROOPS);
    EXPECT_EQ(s.popupState(), MainUIDate::PS_SOLD_OUT);
    (void)s.began(false);
    // Reopening from the live state makes the popup new again, but the return state is still the
    // troops menu, not MU_POPUP.
    s.openPopup(MainUIDate::PS_SOLD_OUT);
    EXPECT_EQ(s.menuState(), MainUIDate::MU_POPUP_NEW);
    s.closePopup();
    EXPECT_EQ(s.menuState(), MainUIDate::MU_TROOPS);
}

TEST(HubState, HandlerMayOpenTheNextPopupAfterTheClose)
{
    HubState s;
    s.setMainMenuState(MainUIDate::MU_TROOPS);
    s.openPopup(MainUIDate::PS_GO_TROOPS_BUY);
    (void)s.began(false);
    s.closePopup(); // state restored before the handler runs
    // Because the close has already restored MU_TROOPS, the second popup records that as its
    // return state rather than a popup state.
    s.openPopup(MainUIDate::PS_BUY_TEAM);
    EXPECT_EQ(s.menuState(), MainUIDate::MU_POPUP_NEW);
    EXPECT_EQ(s.prevState(), MainUIDate::MU_TROOPS);
}

TEST(HubState, MenuSwitchToTheCurrentMenuOnlyRecordsIt)
{
    HubState s;
    // False tells the caller that no rebuild is needed; after true, endMenuSwitch has to follow
    // once the new screen is built.
    EXPECT_FALSE(s.beginMenuSwitch(MainUIDate::MU_BATTLE));
    EXPECT_EQ(s.prevState(), MainUIDate::MU_BATTLE);
    EXPECT_TRUE(s.beginMenuSwitch(MainUIDate::MU_FACTORY));
    s.endMenuSwitch(MainUIDate::MU_FACTORY);
    EXPECT_EQ(s.menuState(), MainUIDate::MU_FACTORY);
}

TEST(HubState, PopupOpenedByANewScreenStaysLive)
{
    // The lobby's constructor asks for a review while the hub rebuilds it.
    HubState s;
    s.setMainMenuState(MainUIDate::MU_MISSION);
    ASSERT_TRUE(s.beginMenuSwitch(MainUIDate::MU_BATTLE));
    s.openPopup(MainUIDate::PS_REVIEW);
    // The popup opened between begin and end keeps MU_POPUP_NEW; the new menu only becomes the
    // state it returns to.
    s.endMenuSwitch(MainUIDate::MU_BATTLE);
    EXPECT_EQ(s.menuState(), MainUIDate::MU_POPUP_NEW);
    EXPECT_EQ(s.prevState(), MainUIDate::MU_BATTLE);
    (void)s.began(false);
    s.closePopup();
    EXPECT_EQ(s.menuState(), MainUIDate::MU_BATTLE);
}

TEST(HubState, TourTakesTheReleasesOfTheMenus)
{
    HubState s;
    EXPECT_EQ(s.began(true), Route::Nothing);
    EXPECT_EQ(s.moved(true), Route::Nothing);
    EXPECT_EQ(s.ended(true), Route::TutorialStep);
    // An open popup outranks the tour: its release goes to the popup and no step is taken.
    s.openPopup(MainUIDate::PS_GAME_EXIT);
    (void)s.began(true);
    EXPECT_EQ(s.ended(true), Route::PopupRelease);
}

} // namespace
