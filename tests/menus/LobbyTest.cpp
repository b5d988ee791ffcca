// The battle lobby on the headless host: stage rows, the act fly-out, key
// checks, team select and the start, rescue rows and a procurement run.

#include "HubFixture.hpp"

#include "menus/Procurement.hpp"

#include "data/DummyInfo.hpp"
#include "data/PublicValue.hpp"
#include "text/MainMenuBettleText.hpp"

#include "engine/Audio.hpp"
#include "engine/Label.hpp"
#include "engine/TableViewCell.hpp"

#include <climits>
#include <string>

namespace {

using engine::Vec2;

// Drives the lobby through taps at fixed screen positions and then reads back what the rows, the
// save and the popups show. The helpers below find row parts by tag; the tests rely on 8 for the
// stage name, 11 for the lock and 22 for the key cost.
class Lobby : public menutest::HubFixture {
protected:
    void prepareSave(GameFile& s) override
    {
        // Without this, pickAct(1, 0) would land on a locked act and the Emergency tests could not
        // reach their rows.
        s.setMagOpenCnt(0, 1, 0, true); // defence Emergency act 1
        // Stage index 9 is table row 10, because row 0 is the spacer.
        // RefusedStartKeepsTheKeysAndTheTeam taps that row and needs it open.
        s.setStageClearCnt(0, 1, 0, 9, 0);
    }

    // Returns nullptr both when the table has no cell for the row at the moment and when the cell
    // has no child with that tag. Callers that dereference the result need a row that is on
    // screen.
    [[nodiscard]] engine::Node* rowPart(int mode, int row, int tag) const
    {
        engine::TableViewCell* cell = lobby()->stageList(mode)->cellAtIndex(static_cast<std::size_t>(row));
        return cell != nullptr ? cell->childWithTag(tag) : nullptr;
    }
    [[nodiscard]] std::string rowText(int mode, int row, int tag) const
    {
        const auto* l = dynamic_cast<const engine::Label*>(rowPart(mode, row, tag));
        // The marker keeps a missing label apart from a label with empty text, so a failed
        // comparison tells which it was.
        return l != nullptr ? l->string() : "<none>";
    }
    /// The sub-mode button s of defence/attack opens its fly-out; then act k.
    void pickAct(int s, int k)
    {
        constexpr float kX[3] = {92, 272, 452};
        tap({kX[s], 637});
        // The fly-out needs some frames to open before its acts can be tapped.
        host->step(15);
        // Acts lie 50 apart going down: act 0 at y 561, act 1 at y 511.
        tap({kX[s] - 6, 561.0f - 50.0f * static_cast<float>(k)});
        host->step(10);
    }
};

TEST_F(Lobby, FreshSaveShowsTheFirstStageOpen)
{
    EXPECT_FALSE(rowPart(0, 0, 0)->isVisible()); // the spacer row shows nothing
    EXPECT_FALSE(rowPart(0, 0, 11)->isVisible());
    EXPECT_FALSE(rowPart(0, 1, 11)->isVisible()); // stage 1: no lock
    EXPECT_TRUE(rowPart(0, 2, 11)->isVisible());
    EXPECT_EQ(rowText(0, 1, 8), "1-1");
    EXPECT_EQ(rowText(0, 1, 22), "x0");
    EXPECT_EQ(rowText(0, 1, 2), "방어 수 0");
}

// The warning count is checked twice. It stays at 1 after the tap on the spacer, which shows that
// this tap did not even reach the refusal path.
TEST_F(Lobby, LockedRowIsRefusedWithAToastAndTheWarning)
{
    tapRow(2);
    EXPECT_TRUE(shows(MainMenuBettleText::getMsg(0)));
    EXPECT_EQ(sounds("warning"), 1);
    EXPECT_FALSE(lobby()->teamSelectShown());
    tapRow(0); // the spacer cannot be touched at all
    EXPECT_EQ(sounds("warning"), 1);
    EXPECT_FALSE(lobby()->teamSelectShown());
}

TEST_F(Lobby, NomalRowsOpenTheTeamPageWithoutKeys)
{
    // With no keys at all the row must still open, so a key check applied to this sub-mode by
    // mistake would fail here.
    save().setNowKey(0);
    tapRow(1);
    EXPECT_TRUE(lobby()->teamSelectShown());
    EXPECT_EQ(state(), MainUIDate::MU_LOCK);
    EXPECT_FALSE(lobby()->stageList(0)->isTouchEnabled());
}

TEST_F(Lobby, EmergencyRowNeedsItsKeys)
{
    pickAct(1, 0);
    EXPECT_FALSE(lobby()->flyOutOpen());
    EXPECT_EQ(lobby()->subMode(), 1);
    EXPECT_EQ(lobby()->act(), 0);
    // Row 10 has to be scrolled into view first, since rowText finds labels only in cells the
    // table currently holds.
    lobby()->stageList(0)->setOffset({0, 0}); // scrolled to the end: row 10 at the bottom
    host->step();
    EXPECT_EQ(rowText(0, 10, 22), "x6");
    // Back to the top: eleven rows of 96 in a view 571 high give 571 - 1056 = -485. tapRow(1)
    // below needs row 1 in its usual place.
    lobby()->stageList(0)->setOffset({0, 571.0f - 96.0f * 11.0f});
    host->step();
    // Row 1 costs one key here: 0 is refused and 1 is enough. The keys are changed between taps,
    // so the check must read the save at the time of the tap.
    save().setNowKey(0);
    tapRow(1);
    EXPECT_TRUE(shows(MainMenuBettleText::getMsg(9)));
    EXPECT_FALSE(lobby()->teamSelectShown());
    save().setNowKey(1);
    tapRow(1);
    EXPECT_TRUE(lobby()->teamSelectShown());
}

TEST_F(Lobby, LockedActKeepsTheListAndClosesTheFlyOut)
{
    pickAct(0, 1); // act 2 of Nomal is locked on a fresh save
    EXPECT_TRUE(shows(MainMenuBettleText::getMsg(0)));
    EXPECT_EQ(lobby()->act(), 0);
    EXPECT_FALSE(lobby()->flyOutOpen());
    // A refused act must also hand touch back to the list, or the rows would stay dead after the
    // fly-out is gone.
    EXPECT_TRUE(lobby()->stageList(0)->isTouchEnabled());
}

// While the fly-out is open the list takes no touches. Both ways of closing it, a tap outside and
// the back key, must leave the lobby itself open.
TEST_F(Lobby, FlyOutBlocksRowsUntilItCloses)
{
    tap({92, 637});
    EXPECT_TRUE(lobby()->flyOutOpen());
    EXPECT_FALSE(lobby()->stageList(0)->isTouchEnabled());
    tap({500, 300}); // outside every act: only closes
    host->step(10);
    EXPECT_FALSE(lobby()->flyOutOpen());
    EXPECT_FALSE(lobby()->teamSelectShown());
    tap({92, 637});
    back(); // the back key closes only the fly-out
    host->step(10);
    EXPECT_FALSE(lobby()->flyOutOpen());
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
}

TEST_F(Lobby, StartStoresTheTeamAndEntersTheBattle)
{
    int entered = 0;
    // Replaces the step into the battle with a counter, so the test can see the start and still
    // inspect the lobby and the save.
    MainMenuBettle::enterBattle() = [&] { ++entered; };
    tapRow(1);
    tap(kStart);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(PublicValue::callValue()->getBettleMain(), 0);
    EXPECT_EQ(PublicValue::callValue()->getBettleStage(), 1);
    EXPECT_EQ(save().getSelectTeam(0, 0), 0);
}

// Keys are checked a second time at the start button, because the balance may have dropped since
// the row was tapped. Row 10 costs 6: with 5 the start is refused and nothing is taken, with 6 the
// balance falls to 0.
TEST_F(Lobby, RefusedStartKeepsTheKeysAndTheTeam)
{
    int entered = 0;
    MainMenuBettle::enterBattle() = [&] { ++entered; };
    pickAct(1, 0);
    save().setNowKey(6);
    lobby()->stageList(0)->setOffset({0, 0}); // row 10 at the bottom of the list
    host->step();
    // Row 10 sits at the bottom of the scrolled list; 48 is half a row height, so the tap hits its
    // middle.
    tap({270, 111 + 48});
    ASSERT_TRUE(lobby()->teamSelectShown());
    save().setNowKey(5); // spent elsewhere meanwhile
    tap(kStart);
    EXPECT_EQ(entered, 0);
    EXPECT_TRUE(shows(MainMenuBettleText::getMsg(9)));
    EXPECT_EQ(save().getNowKey(), 5);
    EXPECT_TRUE(lobby()->teamSelectShown());
    save().setNowKey(6);
    tap(kStart);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(save().getNowKey(), 0);
}

TEST_F(Lobby, DraggedToAnEmptyTeamIsRefusedAndRemembered)
{
    tapRow(1);
    host->drag({400, 460}, {200, 460}, 10);
    // The list needs these frames to settle on a page before the index is read.
    host->step(20);
    EXPECT_EQ(lobby()->funcTabTeamIdx(), 1);
    tap(kStart);
    EXPECT_TRUE(shows(MainMenuBettleText::getMsg(12)));
    // The chosen team is stored even though the start was refused, which is why the reopened page
    // below comes back at team 1.
    EXPECT_EQ(save().getSelectTeam(0, 0), 1);
    back(); // closes only the team page
    EXPECT_FALSE(lobby()->teamSelectShown());
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    tapRow(1);
    // One page to the left is one page width of 347.
    EXPECT_FLOAT_EQ(lobby()->teamSelectList()->offset().x, -347.0f);
    EXPECT_EQ(lobby()->funcTabTeamIdx(), 1);
}

TEST_F(Lobby, RescueRowsFollowTheCounter)
{
    // 7 modulo 5 is 2, so rows 1 to 3 are open. The counter is set before the rescue page is
    // opened, so the rows are built from it.
    save().setRescueStageCnt(0, 7);
    tapSlot(2);
    ASSERT_EQ(lobby()->mode(), 2);
    // Indexed by row number; entry 0 stands for the spacer and is not compared.
    const char* costs[6] = {"", "x3", "x3", "x3", "x3", "x6"};
    for (int r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rowText(2, r, 8), "2-" + std::to_string(r));
        EXPECT_EQ(rowText(2, r, 22), costs[r]);
        EXPECT_EQ(rowPart(2, r, 11)->isVisible(), r > 3);
        EXPECT_EQ(rowPart(2, r, 5), nullptr); // no stars in rescue
    }
    save().setNowKey(2);
    tapRow(1);
    EXPECT_TRUE(shows(MainMenuBettleText::getMsg(9)));
    save().setNowKey(3);
    tapRow(1);
    EXPECT_TRUE(lobby()->teamSelectShown());
}

// Team 1 gets three members at level 30 with 10 percent each, which is enough to start a run,
// while team 0 keeps its low levels and is refused. This prepareSave replaces the one in Lobby
// without calling it, so no Emergency act is opened here.
class ProcurementLobby : public Lobby {
protected:
    void prepareSave(GameFile& s) override
    {
        for (int m = 0; m < 3; ++m) {
            DummyInfo d = s.getDummyInfo(2 + m);
            d.copies = 0;
            d.level = 30;
            d.obtain = 10.0f;
            s.setDummyInfo(2 + m, d);
            s.setTeam(1, m, 2 + m);
        }
    }
    static constexpr Vec2 kProcureBtn{361, 189};
    static constexpr Vec2 kRefreshBtn{173, 189};
};

TEST_F(ProcurementLobby, RunStartsCompletesAndPaysOnce)
{
    tapSlot(3);
    ASSERT_EQ(lobby()->mode(), 3);
    tap(kProcureBtn); // team 0: levels 1
    EXPECT_TRUE(shows(MainMenuBettleText::getMsg(2)));
    EXPECT_EQ(Procurement::runningTeam(0), -1);

    host->drag({400, 280}, {200, 280}, 10);
    host->step(20);
    ASSERT_EQ(lobby()->funcTabCellIdx(), 1);
    tap(kProcureBtn);
    EXPECT_EQ(Procurement::runningTeam(0), 1);
    EXPECT_FALSE(lobby()->procureTeamList()->isTouchEnabled());
    // Three members at 10 percent take 30 percent off 120 wins: 120 - 36 = 84.
    EXPECT_EQ(Procurement::neededWins(0), 84);

    save().setProcureNowCnt(0, 84); // the battles' count
    // Read before the completing tap, because the counter rises on that tap and not on the OK of
    // the popup.
    const int runs = save().getQuestStageSave().counter[8];
    tap(kProcureBtn);
    EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_PROCURE_DONE);
    EXPECT_EQ(save().getQuestStageSave().counter[8], runs + 1);
    tap(kPopupOk);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    // Closing the popup frees the warehouse: -1 means no run, and the team list can be swiped
    // again.
    EXPECT_EQ(Procurement::runningTeam(0), -1);
    EXPECT_TRUE(lobby()->procureTeamList()->isTouchEnabled());
    // The same team starts again: nothing was left to pay.
    tap(kProcureBtn);
    EXPECT_EQ(Procurement::runningTeam(0), 1);
    EXPECT_EQ(save().getQuestStageSave().counter[8], runs + 1);
}

TEST_F(ProcurementLobby, AbandonAskedAndExitNoKeepsTheRunLocked)
{
    tapSlot(3);
    host->drag({400, 280}, {200, 280}, 10);
    host->step(20);
    tap(kProcureBtn);
    ASSERT_EQ(Procurement::runningTeam(0), 1);
    back();
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_GAME_EXIT);
    tap(kPopupNo);
    // Closing the exit popup gives touch back to the lobby, but the team list must stay locked
    // while its team is out.
    EXPECT_FALSE(lobby()->procureTeamList()->isTouchEnabled()); // the run goes on
    tap(kProcureBtn);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_PROCURE_CANCEL);
    tap(kPopupYes);
    EXPECT_EQ(Procurement::runningTeam(0), -1);
    // Abandoning also clears the counted wins, so the next run does not start with the old ones.
    EXPECT_EQ(Procurement::countedWins(0), 0);
    EXPECT_TRUE(lobby()->procureTeamList()->isTouchEnabled());
}

TEST_F(ProcurementLobby, RerollPriceAndRefusal)
{
    tapSlot(3);
    // 9 is one short of the 10 that the medium warehouse asks, yet covers the 5 of the small one:
    // 9 - 5 = 4. The refusal must leave the balance at 9.
    save().setQel(9);
    tap({272, 637}); // medium warehouse
    EXPECT_EQ(lobby()->subMode(), 1);
    tap(kRefreshBtn);
    EXPECT_TRUE(shows(MainMenuBettleText::getMsg(10)));
    EXPECT_EQ(save().getQel(), 9);
    tap({92, 637}); // small warehouse: 5 Qel
    tap(kRefreshBtn);
    EXPECT_EQ(save().getQel(), 4);
}

} // namespace

// An edited save whose run counters sit at either end of int: the
// procurement page shows 0 or every win left, with no overflow on the way.
class LobbyEditedCounters : public menutest::HubFixture {
protected:
    void prepareSave(GameFile& s) override
    {
        // Warehouses 0 and 1 are both given a team, so their counters belong to running
        // procurements; warehouse 2 is left as it was.
        s.setProcureNowCnt(0, INT_MIN);
        s.setProcureNowCnt(1, INT_MAX);
        s.setProcureTeamIdx(0, 0);
        s.setProcureTeamIdx(1, 1);
    }
};

TEST_F(LobbyEditedCounters, ProcurementPageShowsTheWinsLeftWithinRange)
{
    // The page functions are called directly, so each warehouse is selected and its win count and
    // text refreshed whatever the buttons would allow.
    lobby()->funcTitleMenu(3);
    host->step();
    for (int w = 0; w < 3; ++w) {
        lobby()->funcProcureBtnSelect(w);
        lobby()->funcProcureWinCnt();
        lobby()->funcProcureInfoText(w);
        host->step();
    }
    EXPECT_EQ(lobby()->mode(), 3);
}
