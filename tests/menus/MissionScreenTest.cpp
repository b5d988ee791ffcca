// The missions screen in a running hub: tabs from the title strip, the cells
// of a row, claims by tapping a row (toast, sound, top bar, scroll position
// kept), refusals, the tour's lock of the normal list and the back key.

#include "menus/HubFixture.hpp"

#include "menus/MainMenuMission.hpp"
#include "menus/MissionRules.hpp"

#include "data/QuestRepeatChk.hpp"
#include "data/QuestStageChk.hpp"
#include "text/MainMenuMissionText.hpp"

#include "engine/Label.hpp"
#include "engine/TableViewCell.hpp"

#include <algorithm>
#include <string>

namespace {

using menutest::HubFixture;

/// Row r of a list at rest at the top (cells of 77 from y 682 down).
engine::Vec2 rowPoint(int r) { return {200.0f, 682.0f - 77.0f * static_cast<float>(r) - 40.0f}; }

// Opens the missions screen from the hub and leaves the tests three readers: sounds() counts
// played effects by a part of their path, cellText() reads one label of a row by its tag, and
// completeShown() tells whether a row is marked as claimable. All of them look at what the running
// screen holds, so a test sees the same state a player would.
class MissionScreen : public HubFixture {
protected:
    void prepareSave(GameFile& s) override
    {
        // The quest record is fetched, edited and handed back through setQuestStageSave, so both
        // edits go in with one call.
        QuestStageChk p = s.getQuestStageSave();
        p.counter[0] = 200;           // row 6 complete
        p.threeStar[1][0][0] = 1;     // rows 1 and 17
        s.setQuestStageSave(p);
    }
    void SetUp() override
    {
        HubFixture::SetUp();
        tapMenu(4);
        ASSERT_NE(mission(), nullptr);
        // Cleared after the menu tap, so that sounds() counts only what the test itself sets off.
        engine::Audio::shared().clearRecord();
    }
    [[nodiscard]] MainMenuMission* mission() const { return hub()->mission(); }
    [[nodiscard]] int sounds(const std::string& name) const
    {
        const auto& rec = host->audioRecord();
        return static_cast<int>(std::count_if(rec.begin(), rec.end(), [&](const engine::AudioCall& c) {
            return c.op == "playSound" && c.path.find(name) != std::string::npos;
        }));
    }
    [[nodiscard]] std::string cellText(int tab, int row, int tag) const
    {
        engine::TableViewCell* cell = mission()->table(tab)->cellAtIndex(static_cast<std::size_t>(row));
        // Missing parts come back as marker texts instead of a null access, so a failed comparison
        // prints which part was absent.
        if (cell == nullptr) {
            return "<no cell>";
        }
        const auto* l = dynamic_cast<const engine::Label*>(cell->childWithTag(tag));
        return l != nullptr ? l->string() : "<no label>";
    }
    [[nodiscard]] bool completeShown(int tab, int row) const
    {
        engine::TableViewCell* cell = mission()->table(tab)->cellAtIndex(static_cast<std::size_t>(row));
        // Both tagged marks must be visible. A row without a cell also gives false, so a false
        // result alone does not prove that the row exists.
        return cell != nullptr && cell->childWithTag(1)->isVisible() && cell->childWithTag(2)->isVisible();
    }
};

TEST_F(MissionScreen, OnlyTheCurrentTabsListIsShownAndTouchable)
{
    // Writes two characters per table, V for visible and T for touchable, with a dash where the
    // property is off. "VT------" therefore means that list 0 has both and the other three have
    // neither, and one comparison covers all four lists.
    auto shown = [&] {
        std::string s;
        for (int t = 0; t < MainMenuMission::kTables; ++t) {
            s += mission()->table(t)->isVisible() ? "V" : "-";
            s += mission()->table(t)->isTouchEnabled() ? "T" : "-";
        }
        return s;
    };
    EXPECT_EQ(shown(), "VT------");
    tapSlot(2);
    EXPECT_EQ(mission()->currentTab(), 2);
    EXPECT_EQ(shown(), "----VT--");
    EXPECT_EQ(mission()->table(2)->shownCells().size(), 8u);
    tapSlot(1);
    EXPECT_EQ(shown(), "--VT----");
    mission()->funcTitleMenu(3); // the special list: built, empty
    EXPECT_EQ(shown(), "------VT");
    EXPECT_EQ(mission()->table(3)->shownCells().size(), 0u);
    // There is no tab 9: the call must leave tab 3 current.
    mission()->funcTitleMenu(9);
    EXPECT_EQ(mission()->currentTab(), 3);
}

TEST_F(MissionScreen, ACellShowsItsNineParts)
{
    EXPECT_EQ(cellText(0, 0, 3), "1");
    EXPECT_EQ(cellText(0, 0, 4), "새로운 더미를 수집");
    // Progress stands before the goal and is not capped by it: 3 of 1 is shown as it is, and the
    // row counts as complete.
    EXPECT_EQ(cellText(0, 0, 6), "3/1");
    EXPECT_EQ(cellText(0, 0, 8), "100");
    EXPECT_TRUE(completeShown(0, 0));
    EXPECT_EQ(cellText(0, 1, 8), "100,000");
    EXPECT_FALSE(completeShown(0, 1));
    EXPECT_EQ(cellText(0, 3, 5), "지휘관 레벨 10 달성!");
    tapSlot(1);
    // The goal is written without separators, in the text as well as in the progress, unlike the
    // reward "100,000" above.
    EXPECT_EQ(cellText(1, 1, 5), "소비 게임머니 10000");
    EXPECT_EQ(cellText(1, 1, 6), "0/10000");
}

TEST_F(MissionScreen, ClaimingPaysRefreshesAndSaysSo)
{
    const int qel = save().getQel();
    tap(rowPoint(0));
    // The 100 paid is the reward that row 0 shows under tag 8.
    EXPECT_EQ(save().getQel(), qel + 100);
    EXPECT_EQ(sounds("cl.mp3"), 1);
    EXPECT_TRUE(toastShown(MainMenuMissionText::getMsg(1)));
    // One claim uses up one goal's worth of progress, 3 - 1 = 2, so the row stays on the list with
    // its goal unchanged.
    EXPECT_EQ(cellText(0, 0, 6), "2/1");
    // The expected text is formatted by MainUI::funcNumber into this buffer, and one label
    // anywhere in the node tree with exactly that text is enough.
    char shown[32];
    MainUI::funcNumber(qel + 100, shown);
    EXPECT_TRUE(host->find([&](const engine::Node& n) {
        const auto* l = dynamic_cast<const engine::Label*>(&n);
        return l != nullptr && l->string() == shown;
    }) != nullptr) << "the top bar shows the new balance";

    // Row 1 is not complete in this save, so the tap is refused with the warning sound and message
    // 0.
    tap(rowPoint(1));
    EXPECT_EQ(sounds("warning.mp3"), 1);
    EXPECT_TRUE(toastShown(MainMenuMissionText::getMsg(0)));
}

TEST_F(MissionScreen, AClaimKeepsTheListWhereItWas)
{
    tapSlot(2);
    MyTableView* list = mission()->table(2);
    const engine::Vec2 top = list->offset();
    host->drag({200, 300}, {200, 500}, 12);
    // Gives the list time to stop coasting. An offset read while it still moves could differ after
    // the tap without the claim being the cause.
    host->step(60);
    const engine::Vec2 at = list->offset();
    // If the drag had not moved the list, the comparison after the claim would hold trivially at
    // the top position.
    ASSERT_NE(at.y, top.y);
    // A complete row now in view: 1, 6 or 17.
    int row = -1;
    float y = 0;
    for (int r : {17, 6, 1}) {
        // Turns the row's place in the scrolled content into a tap height; 38 is about half of the
        // 77-point row, so the tap lands near its middle. Rows too close to the edges of the list
        // are passed over by the range check below.
        y = list->cellOrigin(static_cast<std::size_t>(r)).y + at.y + 111.0f + 38.0f;
        if (y > 130.0f && y < 660.0f) {
            row = r;
            break;
        }
    }
    ASSERT_GE(row, 0) << "offset " << at.y;
    tap({200, y});
    EXPECT_EQ(list->offset().y, at.y);
    EXPECT_FALSE(completeShown(2, row));
    if (row != 6) {
        // Both rows rest on the same stage record, so claiming one uses up the other as well. The
        // rule is asked directly because the partner row may be far from the rows in view. Row 6
        // hangs on a counter of its own and has no partner.
        EXPECT_FALSE(MissionRules::complete(2, row == 1 ? 17 : 1)) << "rows 1 and 17 share the stage";
    }
}

TEST_F(MissionScreen, TheTourLocksTheNormalListForGood)
{
    mission()->funcNomalTableTouchOFF();
    // Changing tabs normally turns touch on for the list it shows, so going away and back is what
    // could undo the lock.
    tapSlot(1);
    tapSlot(0);
    EXPECT_FALSE(mission()->table(0)->isTouchEnabled());
    const int qel = save().getQel();
    // Without the lock this same tap would pay 100, as row 0 is complete in this save.
    tap(rowPoint(0));
    EXPECT_EQ(save().getQel(), qel);
}

TEST_F(MissionScreen, BackKeyLeavesUnlessAPopupIsOpen)
{
    hub()->funcPopupCall("?", "", 1, MainUIDate::PS_NONE);
    back();
    EXPECT_NE(mission(), nullptr);
    hub()->funcPopupGameExitNo();
    // With the popup gone, the value 0 alone must hold the screen. At -1 the same key leaves it
    // and the hub returns to the battle state.
    save().setTutoreal(0);
    back();
    EXPECT_NE(mission(), nullptr);
    save().setTutoreal(-1);
    back();
    EXPECT_EQ(mission(), nullptr);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
}

} // namespace
