/*
 * Drives procurement runs directly on the fixture's save, with no screen. A test fills teams,
 * starts a run at a warehouse, writes the win count by hand, and then completes, quick-finishes or
 * abandons the run. Payouts are checked through Wallet snapshots: the balance and the offer are
 * read before the run ends, added up, and compared with the save afterwards. Refusal tests check
 * that a refused call leaves the save as it was.
 */
#include "menus/Procurement.hpp"

#include "MenuTestSupport.hpp"

#include "data/DummyInfo.hpp"
#include "data/QuestStageChk.hpp"

namespace {

class ProcurementRuns : public menutest::SaveFixture {
protected:
    /// Team t gets members `ids` at `level` with `obtain` percent each.
    void makeTeam(int t, std::initializer_list<int> ids, int level, float obtain)
    {
        // m carries on from the first loop into the second, so a short list leaves the rest at -1:
        // {2, 3} gives slots 2, 3, -1. The list may hold at most three ids.
        int m = 0;
        for (int id : ids) {
            DummyInfo d = save->getDummyInfo(id);
            d.copies = 0;
            d.level = level;
            d.obtain = obtain;
            // The record belongs to the dummy, not the team: an id used in two teams would keep
            // the level and percentage of the last call.
            save->setDummyInfo(id, d);
            save->setTeam(t, m++, id);
        }
        for (; m < 3; ++m) {
            save->setTeam(t, m, -1);
        }
    }

    struct Wallet {
        int items[16] = {};
        int keys = 0;
        int money = 0;
        int qel = 0;
    };
    Wallet wallet() const
    {
        Wallet w;
        for (int i = 0; i < 16; ++i) {
            w.items[i] = save->getItemCnt(i);
        }
        w.keys = save->getNowKey();
        w.money = save->getMoney();
        w.qel = save->getQel();
        return w;
    }
    /// What the four rewards on offer at warehouse w add to `before`.
    Wallet withRewards(Wallet before, int w) const
    {
        for (int j = 0; j < 4; ++j) {
            const int kind = save->getBettleGiftKind(w, j);
            const int n = save->getBettleGiftNumber(w, j);
            // Kinds 8, 13 and 14 pay keys, money and Qel. Numbers 8 and 13 are also item kinds in
            // the save, so indexing items with them would credit the wrong thing.
            if (kind <= 7 || (kind >= 9 && kind <= 12)) {
                before.items[kind] += n;
            } else if (kind == 8) {
                // With 9 keys, a maximum of 10 and a reward of 3, this gives 10, not 12.
                before.keys = std::min(before.keys + n, save->getMaxKey());
            } else if (kind == 13) {
                before.money += n;
            } else if (kind == 14) {
                before.qel += n;
            }
        }
        return before;
    }
    // Compares every balance, so a payout that also changes something not on offer fails too.
    void expectWallet(const Wallet& want) const
    {
        const Wallet now = wallet();
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(now.items[i], want.items[i]);
        }
        EXPECT_EQ(now.keys, want.keys);
        EXPECT_EQ(now.money, want.money);
        EXPECT_EQ(now.qel, want.qel);
    }
    [[nodiscard]] int completedRuns() const { return save->getQuestStageSave().counter[8]; }
};

TEST_F(ProcurementRuns, NeededWinsFollowTheRunningTeam)
{
    makeTeam(1, {2, 3, 4}, 90, 10.0f);
    EXPECT_EQ(Procurement::neededWins(2), 120); // idle: no team, no share
    ASSERT_EQ(Procurement::start(2, 1), Procurement::Start::Started);
    EXPECT_EQ(Procurement::neededWins(2), 84); // 120 - 120 x 30 / 100
    // Members trained during the run lower the wins at once.
    DummyInfo d = save->getDummyInfo(2);
    // The shares are now 80 + 10 + 10 = 100 percent, so 120 - 120 x 100 / 100 = 0.
    d.obtain = 80.0f;
    save->setDummyInfo(2, d);
    EXPECT_EQ(Procurement::neededWins(2), 0);
}

TEST_F(ProcurementRuns, StartRefusalsLeaveTheSaveAlone)
{
    makeTeam(1, {2, 3}, 90, 0.0f);
    // Level 39 is one below what warehouse 1 accepts; team 3 at 40 is just enough.
    makeTeam(2, {5, 6, 7}, 39, 0.0f);
    makeTeam(3, {8, 9, 10}, 40, 0.0f);
    EXPECT_EQ(Procurement::start(0, 1), Procurement::Start::NotFull);
    EXPECT_EQ(Procurement::start(1, 2), Procurement::Start::LevelTooLow);
    EXPECT_EQ(Procurement::runningTeam(0), -1);
    EXPECT_EQ(Procurement::runningTeam(1), -1);
    EXPECT_FALSE(Procurement::runFlag(1));
    ASSERT_EQ(Procurement::start(1, 3), Procurement::Start::Started);
    // Relation is 1 for the team's own warehouse, 2 when the team runs at another one, and 0 when
    // it is idle.
    EXPECT_EQ(Procurement::relation(1, 3), 1);
    EXPECT_EQ(Procurement::relation(0, 3), 2);
    EXPECT_EQ(Procurement::relation(0, 2), 0);
    EXPECT_EQ(Procurement::warehouseOfTeam(3), 1);
    // The same team cannot run twice, nor a warehouse take two teams.
    EXPECT_EQ(Procurement::start(0, 3), Procurement::Start::Busy);
    EXPECT_EQ(Procurement::start(1, 0), Procurement::Start::Busy);
}

TEST_F(ProcurementRuns, CompletedRunPaysOnceAndIsOverOnDisk)
{
    makeTeam(1, {2, 3, 4}, 30, 0.0f);
    // From zero keys a key reward shows in the balance; at the maximum the cap would swallow it.
    save->setNowKey(0);
    ASSERT_EQ(Procurement::start(0, 1), Procurement::Start::Started);
    const int needed = Procurement::neededWins(0);
    // The battles count the wins; here the count is written as they would.
    save->setProcureNowCnt(0, needed);
    const Wallet want = withRewards(wallet(), 0);
    const int runsBefore = completedRuns();

    Procurement::complete(0);
    expectWallet(want);
    EXPECT_EQ(completedRuns(), runsBefore + 1);

    // What a restart would find: the run is over, nothing left to pay.
    save->loadGame();
    EXPECT_EQ(Procurement::runningTeam(0), -1);
    EXPECT_EQ(Procurement::countedWins(0), 0);
    EXPECT_FALSE(Procurement::runFlag(0));
    EXPECT_EQ(completedRuns(), runsBefore + 1);
    // Compared again after loading, so a payout that changed memory but not the file would fail
    // here.
    expectWallet(want);
    EXPECT_EQ(Procurement::relation(0, 1), 0);
}

TEST_F(ProcurementRuns, QuickFinishSpendsItemsAndCountsNoCompletion)
{
    makeTeam(1, {2, 3, 4}, 90, 10.0f);
    ASSERT_EQ(Procurement::start(2, 1), Procurement::Start::Started);
    save->setProcureNowCnt(2, 30);
    EXPECT_EQ(Procurement::quickFinishPrice(2), (84 - 30) * 3);
    // The price is 54 missing wins x 3 = 162, so 161 is one short.
    save->setItemCnt(8, 161);
    EXPECT_EQ(Procurement::quickFinish(2), Procurement::QuickFinish::TooFewItems);
    EXPECT_EQ(save->getItemCnt(8), 161);
    EXPECT_EQ(Procurement::runningTeam(2), 1);

    save->setItemCnt(8, 170);
    Wallet want = withRewards(wallet(), 2);
    // withRewards never touches items[8], because reward kind 8 goes to keys; only the price has
    // to be taken off here.
    want.items[8] = 170 - 162;
    const int runsBefore = completedRuns();
    EXPECT_EQ(Procurement::quickFinish(2), Procurement::QuickFinish::Done);
    expectWallet(want);
    EXPECT_EQ(completedRuns(), runsBefore);
    EXPECT_EQ(Procurement::runningTeam(2), -1);
}

TEST_F(ProcurementRuns, AbandonKeepsTheRewardsOnOffer)
{
    makeTeam(1, {2, 3, 4}, 30, 0.0f);
    ASSERT_EQ(Procurement::start(0, 1), Procurement::Start::Started);
    save->setProcureNowCnt(0, 17);
    int kinds[4];
    for (int j = 0; j < 4; ++j) {
        kinds[j] = save->getBettleGiftKind(0, j);
    }
    Procurement::end(0);
    EXPECT_EQ(Procurement::countedWins(0), 0);
    EXPECT_EQ(Procurement::runningTeam(0), -1);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(save->getBettleGiftKind(0, j), kinds[j]);
    }
}

TEST_F(ProcurementRuns, RerollCostsQelByWarehouse)
{
    // Warehouse 0 costs 5 (9 down to 4) and warehouse 2 costs 15; at warehouse 1, 9 is too few.
    save->setQel(9);
    EXPECT_EQ(Procurement::reroll(1), Procurement::Reroll::TooFewQel);
    EXPECT_EQ(save->getQel(), 9);
    EXPECT_EQ(Procurement::reroll(0), Procurement::Reroll::Done);
    EXPECT_EQ(save->getQel(), 4);
    EXPECT_EQ(save->getQuestRepeatSave().word[4], 5); // Qel spent counts for the repeat quest
    save->setQel(15);
    EXPECT_EQ(Procurement::reroll(2), Procurement::Reroll::Done);
    EXPECT_EQ(save->getQel(), 0);
}

TEST_F(ProcurementRuns, KeyRewardStopsAtTheMaximum)
{
    makeTeam(1, {2, 3, 4}, 30, 0.0f);
    // One below the maximum, so any larger key reward has to be cut.
    save->setNowKey(9);
    // Find a seeded offer with a key reward (kind 8) at the small warehouse.
    bool hasKeys = false;
    for (int tries = 0; tries < 200 && !hasKeys; ++tries) {
        save->setBettleGiftKind(0);
        save->setBettleGiftNumber(0);
        for (int j = 0; j < 4; ++j) {
            hasKeys = hasKeys || save->getBettleGiftKind(0, j) == 8;
        }
    }
    // Without a key reward the count would stay at 9, and the last check would fail for the wrong
    // reason.
    ASSERT_TRUE(hasKeys);
    ASSERT_EQ(Procurement::start(0, 1), Procurement::Start::Started);
    save->setProcureNowCnt(0, 500);
    Procurement::complete(0);
    EXPECT_EQ(save->getNowKey(), save->getMaxKey());
}

} // namespace
