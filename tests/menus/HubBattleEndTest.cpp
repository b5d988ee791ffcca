// Where the battle's end meets the hub, in one process on the headless host
// with the game's own start hook and a seeded generator: the save (tutorials
// done) is written before the logo loads it, the lobby starts real battles,
// they run on their own to the end of the stage timer, won, and the result's
// exit returns to a rebuilt hub whose lobby shows what the battle changed.

#include "app/GameHostFixture.hpp"

#include "menus/MainMenuBettle.hpp"
#include "menus/MainUI.hpp"
#include "menus/Procurement.hpp"

#include "battle/BattleRewards.hpp"
#include "battle/ShootingGame.hpp"
#include "data/AirInfo.hpp"
#include "data/DummyInfo.hpp"
#include "data/QuestStageChk.hpp"
#include "text/MainMenuBettleText.hpp"

#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "engine/TableViewCell.hpp"

#include <functional>
#include <map>
#include <string>

namespace {

using engine::Vec2;

constexpr int kFrames = 60;             //!< frames per second of the headless host
constexpr int kTagLock = 11;            //!< stage row: the lock over a closed stage
constexpr int kTagCost = 22;            //!< stage row: the key cost, "xN"
constexpr Vec2 kStart{270, 358};        //!< team page: start
constexpr Vec2 kProcureBtn{361, 189};   //!< procurement panel: start / complete
constexpr Vec2 kPopupOk{270, 322};

class HubBattleEnd : public apptest::GameHost {
protected:
    /// Writes the save the logo will load: tutorials done and an aircraft
    /// that outlasts any unsteered Defence stage, so every battle is won by
    /// its timer; then runs to the title and taps into the hub.
    void startGame(const std::function<void(GameFile&)>& edit = nullptr)
    {
        GameFile* save = GameFile::callFile();
        save->setTutoreal(-1);
        AirInfo air = save->getAirInfo();
        air.attack = 200.0f;
        air.hp = 100000.0f;
        save->setAirInfo(air);
        if (edit) {
            edit(*save);
        }
        ASSERT_TRUE(save->saveGame());
        launchToTitle();
        tap({270, 480});
        ASSERT_EQ(gameState, GS_MAIN);
        ASSERT_NE(lobby(), nullptr);
    }

    void tap(Vec2 p, int frames = 20)
    {
        host->tap(p);
        host->step(frames);
    }
    [[nodiscard]] MainUI* hub() const { return layerAs<MainUI>(); }
    [[nodiscard]] MainMenuBettle* lobby() const { return hub() != nullptr ? hub()->bettle() : nullptr; }
    [[nodiscard]] static GameFile& save() { return *GameFile::callFile(); }

    /// Title-strip slot i: 0 Defence, 3 procurement.
    void tapSlot(int i) { tap(MainUI::slotPoint(i) + Vec2{51, 32}); }
    /// Sub-mode s of Defence, then its act k, from the fly-out.
    void pickAct(int s, int k)
    {
        constexpr float kX[3] = {92, 272, 452};
        tap({kX[s], 637});
        tap({kX[s] - 6, 561.0f - 50.0f * static_cast<float>(k)});
    }
    /// Stage row r of the current stage list, at rest at the top.
    void tapRow(int r) { tap({270.0f, 682.0f - 96.0f * static_cast<float>(r) - 48.0f}); }

    [[nodiscard]] engine::Node* rowPart(int row, int tag) const
    {
        engine::TableViewCell* cell = lobby()->stageList(0)->cellAtIndex(static_cast<std::size_t>(row));
        return cell != nullptr ? cell->childWithTag(tag) : nullptr;
    }
    [[nodiscard]] bool rowOpen(int row) const
    {
        const engine::Node* lock = rowPart(row, kTagLock);
        return lock != nullptr && !lock->isVisible();
    }
    /// The key cost a Defence stage row shows.
    [[nodiscard]] int rowKeys(int row) const
    {
        const auto* l = dynamic_cast<const engine::Label*>(rowPart(row, kTagCost));
        if (l == nullptr || l->string().size() < 2 || l->string()[0] != 'x') {
            ADD_FAILURE() << "row " << row << " shows no key cost";
            return -1;
        }
        return std::stoi(l->string().substr(1));
    }
    [[nodiscard]] bool shows(const std::string& text) const
    {
        return host->find([&](const engine::Node& n) {
            const auto* l = dynamic_cast<const engine::Label*>(&n);
            return l != nullptr && l->isVisible() && l->string() == text;
        }) != nullptr;
    }

    /// Starts the tapped row with the team on show, lets the battle run out
    /// its timer and checks it won; the result stays on screen.
    ShootingGame* playToResult()
    {
        tap(kStart, 2);
        auto* battle = layerAs<ShootingGame>();
        if (battle == nullptr) {
            ADD_FAILURE() << "the start entered no battle";
            return nullptr;
        }
        for (int f = 0; f < 70 * kFrames && !battle->resultLayer->isVisible(); ++f) {
            host->step();
        }
        EXPECT_TRUE(battle->resultLayer->isVisible()) << "the stage timer ended nothing";
        EXPECT_EQ(battle->winFlag, 1);
        return battle;
    }
    /// The result's exit, into a rebuilt hub.
    void exitToHub(ShootingGame* battle)
    {
        const engine::Size s = battle->exitBtn->contentSize();
        tap(battle->exitBtn->toWorldSpace({s.width / 2, s.height / 2}));
        ASSERT_EQ(gameState, GS_MAIN);
        ASSERT_NE(lobby(), nullptr) << "the exit built no hub";
        EXPECT_EQ(hub()->getMainMenuState(), MainUIDate::MU_BATTLE);
    }
    /// Keys the battle itself handed out (Nomal stages can drop some).
    static int keysRewarded(const ShootingGame* battle)
    {
        int n = 0;
        for (int k = 0; k < kRewardSlots; ++k) {
            n += battle->rewardKind[k] == kRewardKeys ? battle->rewardCnt[k] : 0;
        }
        return n;
    }
};

TEST_F(HubBattleEnd, WonStagesOpenTheNextAndPayWhatTheirRowsShow)
{
    startGame([](GameFile& s) {
        s.setMagOpenCnt(0, 1, 0, true); // Emergency act 1
        s.setNowKey(5);
    });

    // Defence Nomal 1-1: no keys, the next stage closed.
    ASSERT_EQ(lobby()->subMode(), 0);
    ASSERT_TRUE(rowOpen(1));
    ASSERT_FALSE(rowOpen(2));
    ASSERT_EQ(rowKeys(1), 0);
    tapRow(1);
    ASSERT_TRUE(lobby()->teamSelectShown());
    ShootingGame* battle = playToResult();
    ASSERT_NE(battle, nullptr);
    const int dropped = keysRewarded(battle);
    EXPECT_EQ(save().getNowKey(), 5 + dropped) << "a Nomal start is free; a dropped key is paid with the result";
    exitToHub(battle);
    EXPECT_EQ(lobby()->subMode(), 0);
    EXPECT_TRUE(rowOpen(2)) << "1-2 opens in the lobby";
    EXPECT_FALSE(rowOpen(3));
    EXPECT_EQ(save().getStageClearCnt(0, 0, 0, 0), 1);
    const int keys = save().getNowKey();
    EXPECT_EQ(keys, 5 + dropped);

    // Defence Emergency 1-1: the key its row shows is paid at the start, once.
    pickAct(1, 0);
    ASSERT_EQ(lobby()->subMode(), 1);
    ASSERT_FALSE(rowOpen(2));
    const int cost = rowKeys(1);
    EXPECT_EQ(cost, 1);
    tapRow(1);
    ASSERT_TRUE(lobby()->teamSelectShown());
    battle = playToResult();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(save().getNowKey(), keys - cost);
    EXPECT_EQ(keysRewarded(battle), 0) << "Emergency stages drop no keys";
    exitToHub(battle);
    EXPECT_EQ(save().getNowKey(), keys - cost) << "returning to the hub charges nothing more";
    pickAct(1, 0);
    ASSERT_EQ(lobby()->subMode(), 1);
    EXPECT_TRUE(rowOpen(2)) << "Emergency 1-2 opens in the lobby";
    EXPECT_EQ(rowKeys(2), 1);
    EXPECT_EQ(host->logCount("missing"), 0) << host->logText();

    save().loadGame(); // what the game left on disk
    EXPECT_EQ(save().getNowKey(), keys - cost);
    EXPECT_EQ(save().getStageClearCnt(0, 1, 0, 0), 1);
    EXPECT_EQ(save().getStageClearCnt(0, 1, 0, 1), 0);
}

/// The three members of team 1: level 30 and an obtain rate of 32.4 each,
/// so the small warehouse's 120 wins shrink to 3 (120 - 120 * 97.2 %).
void teamOneForShortRuns(GameFile& s)
{
    for (int m = 0; m < 3; ++m) {
        DummyInfo d = s.getDummyInfo(2 + m);
        d.copies = 0;
        d.level = 30;
        d.obtain = 32.4f;
        s.setDummyInfo(2 + m, d);
        s.setTeam(1, m, 2 + m);
    }
}

/// What the save holds of one procurement gift kind (8 keys, 13 money, 14 Qel).
int holding(const GameFile& s, int kind)
{
    switch (kind) {
    case 8: return s.getNowKey();
    case 13: return s.getMoney();
    case 14: return s.getQel();
    case 15: return s.getItemCnt(13);
    default: return s.getItemCnt(kind);
    }
}

TEST_F(HubBattleEnd, ProcurementRunCountedByWonBattlesCompletesAndPaysOnce)
{
    startGame(teamOneForShortRuns);
    const std::string winsLeft = MainMenuBettleText::getTextProcureWinCnt();
    const auto leftText = [&](int n) {
        std::string t = winsLeft;
        const std::size_t at = t.find("%s");
        return at == std::string::npos ? t : t.replace(at, 2, std::to_string(n));
    };

    // Team 1 leaves for the small warehouse, which Defence Nomal wins count.
    tapSlot(3);
    ASSERT_EQ(lobby()->mode(), 3);
    ASSERT_EQ(lobby()->subMode(), 0);
    host->drag({400, 280}, {200, 280}, 10);
    host->step(20);
    ASSERT_EQ(lobby()->funcTabCellIdx(), 1);
    tap(kProcureBtn);
    ASSERT_EQ(Procurement::runningTeam(0), 1);
    ASSERT_EQ(Procurement::neededWins(0), 3);
    EXPECT_EQ(Procurement::countedWins(0), 0);
    EXPECT_TRUE(shows(leftText(3))) << leftText(3);

    for (int won = 1; won <= 3; ++won) {
        SCOPED_TRACE(won);
        tapSlot(0);
        ASSERT_EQ(lobby()->mode(), 0);
        ASSERT_EQ(lobby()->subMode(), 0);
        tapRow(1);
        ASSERT_TRUE(lobby()->teamSelectShown());
        ASSERT_EQ(lobby()->funcTabTeamIdx(), 0) << "the battle's team is not the one away";
        ShootingGame* battle = playToResult();
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(Procurement::countedWins(0), won);
        exitToHub(battle);
        EXPECT_EQ(Procurement::runningTeam(0), 1) << "a won battle does not end the run";
        EXPECT_EQ(Procurement::countedWins(0), won) << "returning to the hub keeps the count";
    }

    // Complete: the gifts on offer are paid, the run ends and counts once.
    tapSlot(3);
    ASSERT_EQ(lobby()->mode(), 3);
    EXPECT_TRUE(shows(leftText(0))) << leftText(0);
    std::map<int, int> expected;
    for (int j = 0; j < 4; ++j) {
        const int kind = save().getBettleGiftKind(0, j);
        expected.emplace(kind, holding(save(), kind));
    }
    for (int j = 0; j < 4; ++j) {
        const int kind = save().getBettleGiftKind(0, j);
        expected[kind] += save().getBettleGiftNumber(0, j);
    }
    if (expected.count(8) != 0 && expected[8] > save().getMaxKey()) {
        expected[8] = save().getMaxKey();
    }
    const int runs = save().getQuestStageSave().counter[8];
    tap(kProcureBtn);
    EXPECT_EQ(hub()->getMainMenuState(), MainUIDate::MU_POPUP_NEW);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_PROCURE_DONE);
    for (const auto& [kind, total] : expected) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(holding(save(), kind), total);
    }
    EXPECT_EQ(save().getQuestStageSave().counter[8], runs + 1);
    EXPECT_EQ(Procurement::runningTeam(0), -1);
    EXPECT_EQ(Procurement::countedWins(0), 0);
    tap(kPopupOk);
    EXPECT_EQ(hub()->getMainMenuState(), MainUIDate::MU_BATTLE);
    for (const auto& [kind, total] : expected) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(holding(save(), kind), total) << "the popup's button pays nothing more";
    }

    // The same button now sends the team again; nothing is left to pay.
    tap(kProcureBtn);
    EXPECT_EQ(Procurement::runningTeam(0), 1);
    EXPECT_EQ(Procurement::countedWins(0), 0);
    EXPECT_EQ(save().getQuestStageSave().counter[8], runs + 1);
    for (const auto& [kind, total] : expected) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(holding(save(), kind), total);
    }
    EXPECT_EQ(host->logCount("missing"), 0) << host->logText();

    save().loadGame(); // what the game left on disk
    EXPECT_EQ(save().getQuestStageSave().counter[8], runs + 1);
    EXPECT_EQ(save().getProcureTeamIdx(0), 1);
    EXPECT_EQ(save().getProcureNowCnt(0), 0);
    for (const auto& [kind, total] : expected) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(holding(save(), kind), total);
    }
}

} // namespace
