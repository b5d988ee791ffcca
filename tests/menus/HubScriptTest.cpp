// The hub's states played through touches and keys on the headless host:
// popup, popup-new, lock, menu switches, and a review popup raised by a
// lobby that the hub rebuilds.

#include "HubFixture.hpp"

#include "menus/MainMenuShop.hpp"
#include "menus/MainMenuTroops.hpp"

#include "text/MainUIDate.hpp"
#include "text/MainUIText.hpp"

#include "engine/Label.hpp"

namespace {

using HubScript = menutest::HubFixture;

TEST_F(HubScript, StartsOnTheLobbyWithTheHubMusic)
{
    ASSERT_NE(hub(), nullptr);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    EXPECT_EQ(lobby()->mode(), 0);
    EXPECT_EQ(engine::Audio::shared().musicPath(), "res/sound/wartitle.mp3");
    EXPECT_TRUE(lobby()->stageList(0)->isTouchEnabled());
    EXPECT_TRUE(lobby()->stageList(0)->isVisible());
    EXPECT_FALSE(lobby()->stageList(1)->isVisible());
}

TEST_F(HubScript, BottomMenuSwitchesScreensAndTheCurrentOneStays)
{
    tapMenu(MainUIDate::MU_TROOPS);
    EXPECT_EQ(state(), MainUIDate::MU_TROOPS);
    EXPECT_EQ(hub()->bettle(), nullptr);
    MainMenuTroops* troops = hub()->troops();
    ASSERT_NE(troops, nullptr);
    tapMenu(MainUIDate::MU_TROOPS); // the same box again: no rebuild
    EXPECT_EQ(hub()->troops(), troops);
    back(); // a menu screen's back key returns to the lobby
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    EXPECT_NE(hub()->bettle(), nullptr);
    EXPECT_EQ(hub()->troops(), nullptr);
}

TEST_F(HubScript, BackKeyExitQuestionOpensNewAndClosesOnASecondBack)
{
    back();
    EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_GAME_EXIT);
    EXPECT_FALSE(lobby()->stageList(0)->isTouchEnabled());
    back(); // before any touch: closes without a handler
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    EXPECT_TRUE(lobby()->stageList(0)->isTouchEnabled());
    EXPECT_FALSE(host->exitRequested());
}

TEST_F(HubScript, NoOnTheExitQuestionGivesTheListBackAndYesExits)
{
    back();
    tap(kPopupNo);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    EXPECT_TRUE(lobby()->stageList(0)->isTouchEnabled());
    EXPECT_FALSE(host->exitRequested());
    back();
    tap(kPopupYes);
    EXPECT_TRUE(host->exitRequested());
    EXPECT_EQ(host->exitStatus(), 0);
}

TEST_F(HubScript, AfterATouchOnThePopupTheBackKeyDoesNothing)
{
    back();
    tap({270, 900}); // outside the buttons: the popup goes live and stays
    EXPECT_EQ(state(), MainUIDate::MU_POPUP);
    back();
    EXPECT_EQ(state(), MainUIDate::MU_POPUP);
    tap(kPopupNo);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
}

TEST_F(HubScript, TouchUnderWayWhenThePopupOpensPressesNothing)
{
    host->touchDown(kPopupYes);
    host->step();
    back(); // the popup opens while the finger is down on the Yes button
    host->touchUp(kPopupYes);
    host->step();
    EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_FALSE(host->exitRequested());
    tap(kPopupNo);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
}

TEST_F(HubScript, ReleaseInPopupNewReachesNeitherMenusNorShortcuts)
{
    host->touchDown({45 + 90 * 3, 53}); // finger on the shop box
    host->step();
    back();
    host->touchUp({45 + 90 * 3, 53});
    host->step();
    EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_NE(hub()->bettle(), nullptr);
    EXPECT_EQ(hub()->shop(), nullptr);
}

TEST_F(HubScript, TeamSelectLocksTheHub)
{
    tapRow(1);
    ASSERT_TRUE(lobby()->teamSelectShown());
    EXPECT_EQ(state(), MainUIDate::MU_LOCK);
    tapMenu(MainUIDate::MU_SHOP); // locked: the bottom menu does not react
    EXPECT_EQ(hub()->shop(), nullptr);
    tapSlot(1);
    EXPECT_EQ(lobby()->mode(), 0);
    tap(kClose);
    EXPECT_FALSE(lobby()->teamSelectShown());
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    EXPECT_TRUE(lobby()->stageList(0)->isTouchEnabled());
}

TEST_F(HubScript, TitleSlotsSwitchTheLobbyMode)
{
    tapSlot(1);
    EXPECT_EQ(lobby()->mode(), 1);
    EXPECT_TRUE(lobby()->stageList(1)->isVisible());
    EXPECT_FALSE(lobby()->stageList(0)->isVisible());
    tapSlot(3);
    EXPECT_EQ(lobby()->mode(), 3);
    EXPECT_TRUE(lobby()->procurePanel()->isVisible());
    EXPECT_TRUE(lobby()->procureTeamList()->isTouchEnabled());
    tapSlot(5); // battle has four slots: nothing
    EXPECT_EQ(lobby()->mode(), 3);
}

TEST_F(HubScript, KeyShortcutRefusesWhenKeysAreFull)
{
    save().setNowKey(10);
    save().setQel(0);
    tap({415, 928}); // the key bar
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    EXPECT_EQ(hub()->shop(), nullptr);
    const auto toast = [this](const char* text) {
        return host->find([text](const engine::Node& n) {
                   const auto* l = dynamic_cast<const engine::Label*>(&n);
                   return l != nullptr && l->string() == text;
               }) != nullptr;
    };
    EXPECT_TRUE(toast(MainUIText::getMsg(2))); // keys at maximum, whatever the Qel
    EXPECT_FALSE(toast(MainUIText::getMsg(3)));
    save().setNowKey(3);
    save().setQel(19);
    host->runFor(2);
    tap({272, 928}); // the key button
    EXPECT_TRUE(toast(MainUIText::getMsg(3)));
    EXPECT_EQ(hub()->shop(), nullptr);
    save().setNowKey(3);
    save().setQel(20);
    tap({415, 928});
    ASSERT_NE(hub()->shop(), nullptr);
    EXPECT_EQ(hub()->shop()->page(), 5);
    // The shop asks at once whether to refill the keys.
    EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_BUY_KEY);
}

class ReviewScript : public menutest::HubFixture {
protected:
    void prepareSave(GameFile& s) override
    {
        // An old save: review flags clear, and defence Nomal act 3 open.
        for (int k = 1; k < 19; ++k) {
            s.setTempValue1(k, false);
        }
        s.setMagOpenCnt(0, 0, 2, true);
    }
};

TEST_F(ReviewScript, ReviewPopupOfARebuiltLobbyStaysLive)
{
    // The first lobby asked at once (flag 1); No declines it.
    EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_REVIEW);
    tap(kPopupNo);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    EXPECT_TRUE(lobby()->stageList(0)->isTouchEnabled());

    // A later milestone: the lobby rebuilt from another menu asks again, and
    // the hub keeps the popup open over the new lobby.
    save().setMagOpenCnt(0, 0, 3, true);
    tapMenu(MainUIDate::MU_MISSION);
    EXPECT_EQ(state(), MainUIDate::MU_MISSION);
    tapMenu(MainUIDate::MU_BATTLE);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_EQ(hub()->hubState().prevState(), MainUIDate::MU_BATTLE);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_REVIEW);
    EXPECT_FALSE(lobby()->stageList(0)->isTouchEnabled());

    tap(kPopupYes);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    EXPECT_EQ(sJniRet.appState.load(), 4);
    EXPECT_EQ(sJniRet.oneIn.load(), 1);
    EXPECT_TRUE(lobby()->stageList(0)->isTouchEnabled());

    // Yes ends all asking.
    tapMenu(MainUIDate::MU_OPTION);
    tapMenu(MainUIDate::MU_BATTLE);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
}

} // namespace
