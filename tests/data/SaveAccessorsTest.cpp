// The accessors: spending counters, saturation, whole-record copies and the
// range checks that keep edited values from indexing memory.

#include "SaveTestSupport.hpp"

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using savetest::Bytes;

// The fixture adds a single reader to the shared one, whose `save` member the tests here change
// through its setters and read back through its getters.
class SaveAccessors : public savetest::SaveFixture {
protected:
    // Indexes the record directly, with no range check, so pass one of the kRepeat constants.
    [[nodiscard]] int spent(int word) const { return save->getQuestRepeatSave().word[word]; }
};

// Every row resets the save, sets a balance, applies one change and compares the balance plus all
// 14 words, so an amount counted under the wrong word fails too.
TEST_F(SaveAccessors, AddFunctionsCountWhatIsSpent)
{
    enum Op { Qel, Money, Keys };
    struct Case {
        const char* name;
        Op op;
        int before;
        int maxKey;
        int amount;
        int after;
        int counted;
    };
    const Case cases[] = {
        {"addQel(-50) with 100", Qel, 100, 10, -50, 50, 50},
        {"addQel(50) counts nothing", Qel, 100, 10, 50, 150, 0},
        {"addQel(-200) goes below zero", Qel, 100, 10, -200, -100, 200},
        {"addMoney(-300) with 1000", Money, 1000, 10, -300, 700, 300},
        {"addMoney(300) counts nothing", Money, 1000, 10, 300, 1300, 0},
        {"addNowKey(5) with 8 of 10 clamps", Keys, 8, 10, 5, 10, 0},
        {"addNowKey(-3) with 10 of 10", Keys, 10, 10, -3, 7, 3},
        {"addNowKey(2) with 8 of 10 reaches 10", Keys, 8, 10, 2, 10, 0},
        {"addNowKey(-2) above a lowered maximum clamps, counts nothing", Keys, 8, 5, -2, 5, 0},
        {"addNowKey(-3) just reaching a lowered maximum counts", Keys, 8, 5, -3, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save->resetToDefaults();
        // Counters are judged by their growth, because the first-start record does not begin at
        // zero throughout: word 1 holds 1000.
        const QuestRepeatChk before = save->getQuestRepeatSave();
        int word = 0;
        switch (c.op) {
        case Qel:
            save->setQel(c.before);
            save->addQel(c.amount);
            EXPECT_EQ(save->getQel(), c.after);
            word = kRepeatQelSpent;
            break;
        case Money:
            // After the reset the balance is 1000, so both rows add 0 here. A row starting below
            // 1000 would make this change negative, and it would be counted as spending after the
            // snapshot was taken.
            save->addMoney(c.before - save->getMoney()); // a refund-sized change: counts nothing
            ASSERT_EQ(save->getMoney(), c.before);
            save->addMoney(c.amount);
            EXPECT_EQ(save->getMoney(), c.after);
            word = kRepeatMoneySpent;
            break;
        case Keys:
            save->setNowKey(c.before);
            // Lowered after the balance is set, so a row can begin above its maximum, such as 8
            // keys with a maximum of 5.
            save->setMaxKey(c.maxKey);
            // What is counted depends on where the sum lands: 8 - 2 = 6 is over 5, so it is cut to
            // 5 and counts 0, while 8 - 3 = 5 fits and counts 3.
            save->addNowKey(c.amount);
            EXPECT_EQ(save->getNowKey(), c.after);
            word = kRepeatKeysSpent;
            break;
        }
        const QuestRepeatChk after = save->getQuestRepeatSave();
        for (int w = 0; w < 14; ++w)
            EXPECT_EQ(after.word[w], before.word[w] + (w == word ? c.counted : 0)) << "word " << w;
    }
}

TEST_F(SaveAccessors, BalancesAndCountersSaturate)
{
    save->setQel(INT_MAX - 10);
    save->addQel(100);
    EXPECT_EQ(save->getQel(), INT_MAX);

    save->setQel(-5);
    save->addQel(INT_MIN);
    EXPECT_EQ(save->getQel(), INT_MIN);
    EXPECT_EQ(spent(kRepeatQelSpent), INT_MAX) << "-INT_MIN does not fit: the counter saturates";

    save->addMoney(INT_MAX);
    EXPECT_EQ(save->getMoney(), INT_MAX);
    // The first call takes the balance from INT_MAX to 0 and fills the counter to INT_MAX; the
    // second has no room left to count, so the counter must hold rather than wrap.
    save->addMoney(-INT_MAX);
    save->addMoney(-INT_MAX);
    EXPECT_EQ(spent(kRepeatMoneySpent), INT_MAX);

    save->setNowKey(0);
    // Raised to the top of int, since the default maximum of 10 would cut the added keys long
    // before the limit under test.
    save->setMaxKey(INT_MAX);
    save->addNowKey(INT_MAX);
    EXPECT_EQ(save->getNowKey(), INT_MAX);
    save->setNowKey(-10);
    save->addNowKey(INT_MIN);
    EXPECT_EQ(save->getNowKey(), INT_MIN);
    EXPECT_EQ(spent(kRepeatKeysSpent), INT_MAX);

    save->setItemCnt(3, INT_MAX);
    save->addItemCnt(3, 1);
    EXPECT_EQ(save->getItemCnt(3), INT_MAX);
    save->addItemCnt(3, -INT_MAX);
    save->addItemCnt(3, -5);
    EXPECT_EQ(save->getItemCnt(3), -5) << "no floor at zero";
}

TEST_F(SaveAccessors, GetPlusIsAlwaysOne)
{
    for (int v : {INT_MIN, -1, 0, 1, 7, INT_MAX})
        EXPECT_EQ(save->getPlus(v), 1) << v;
}

TEST_F(SaveAccessors, RecordsAreWholeBitIdenticalCopies)
{
    DummyInfo d = save->getDummyInfo(12);
    std::memset(&d, 0x5A, sizeof d);
    // These three fields get in-range values because getDummyInfo replaces out-of-range ones on
    // reading; the 0x5A fill left there would come back changed and the comparison would fail.
    d.giftIdx = 3;
    d.skillIdx = 9;
    d.property = 2;
    // A padding byte unlike its neighbours shows a copy made member by member, which need not
    // carry padding.
    d.padding0[0] = 0xC3;
    save->setDummyInfo(12, d);
    const DummyInfo back = save->getDummyInfo(12);
    EXPECT_EQ(std::memcmp(&back, &d, sizeof d), 0);

    // A changed copy changes nothing until it is stored.
    DummyInfo copy = save->getDummyInfo(12);
    copy.level = 99;
    EXPECT_EQ(save->getDummyInfo(12).level, d.level);
    save->setDummyInfo(12, copy);
    EXPECT_EQ(save->getDummyInfo(12).level, 99);

    QuestStageChk stage = save->getQuestStageSave();
    std::memset(&stage, 0x77, sizeof stage);
    save->setQuestStageSave(stage);
    const QuestStageChk stageBack = save->getQuestStageSave();
    EXPECT_EQ(std::memcmp(&stageBack, &stage, sizeof stage), 0);

    QuestNomalChk normal = save->getQuestNomalChk();
    normal.namePaid[29] = 1;
    normal.goalLevel[1] = 11;
    save->setQuestNomalChk(normal);
    EXPECT_EQ(save->getQuestNomalChk().namePaid[29], 1);
    EXPECT_EQ(save->getQuestNomalChk().goalLevel[1], 11);
}

TEST_F(SaveAccessors, IndexesOutOfRangeReadDefaultsAndWriteNothing)
{
    // Comparing the whole image catches a stray write wherever in it the value lands, not just at
    // the intended field.
    const Bytes before = savetest::imageBytes(save->getSaveData());
    save->setSetup(3, 9);
    save->setSetup(-1, 9);
    save->setStageClearStar(2, 0, 0, 0, 9); // Rescue keeps no stage results
    save->setStageClearCnt(0, 3, 0, 0, 9);
    save->setStageClearCnt(0, 0, 9, 0, 9);
    save->setStageClearCnt(0, 0, 0, 16, 9);
    save->setRescueStageCnt(2, 9);
    save->setMagOpenCnt(0, 0, 9, true);
    save->setTeam(8, 0, 1);
    save->setTeam(0, 3, 1);
    save->setDummyInven(512, 1);
    save->setDummyInven(-1, 1);
    save->setEquipmentInven(1024, 1);
    save->setDummyObject(512, 0, false);
    save->setDummyObject(0, 512, true);
    save->setDummyObjectIdx(512, 1);
    save->setSelectTeam(6, 0, 1);
    save->setBettleProcureRefresh(3, 1);
    save->setProcureTeamIdx(3, 1);
    save->setProcureNowCnt(-1, 1);
    save->setGiftCode(512, true);
    save->setShopSolout(12, true);
    save->setShopPackageSolout(20, true);
    save->setItemCnt(64, 1);
    save->addItemCnt(-1, 1);
    save->setTempValue(128, 1);
    save->setTempValue1(128, false);
    save->setDummyInfo(512, DummyInfo{});
    save->setEquipmentInfo(-1, EquipmentInfo{});
    save->setBettleGiftKind(3);
    save->setBettleGiftNumber(-1);
    EXPECT_TRUE(savetest::imageBytes(save->getSaveData()) == before);

    EXPECT_EQ(save->getSetup(3), 0);
    EXPECT_EQ(save->getStageClearStar(2, 0, 0, 0), 0);
    // The fallback depends on the getter: -1 for clear counts, team members and inventory slots, 0
    // for stars, settings, items and flags.
    EXPECT_EQ(save->getStageClearCnt(2, 0, 0, 0), -1);
    EXPECT_EQ(save->getStageClearCnt(0, 0, 0, -1), -1);
    EXPECT_EQ(save->getRescueStageCnt(2), 0);
    EXPECT_EQ(save->getMagOpenCnt(0, 0, 9), 0);
    EXPECT_EQ(save->getTeam(8, 0), -1);
    EXPECT_EQ(save->getDummyInven(512), -1);
    EXPECT_EQ(save->getEquipmentInven(-1), -1);
    EXPECT_EQ(save->getDummyObject(0, 512), 0);
    EXPECT_EQ(save->geDummyObjectIdx(-1), 0);
    EXPECT_EQ(save->getSelectTeam(0, 3), 0);
    EXPECT_EQ(save->getBettleGiftKind(3, 0), 0);
    EXPECT_EQ(save->getBettleGiftNumber(0, 4), 0);
    EXPECT_EQ(save->getProcureTeamIdx(3), -1);
    EXPECT_EQ(save->getItemCnt(64), 0);
    EXPECT_EQ(save->getTempValue1(-1), 0);
    // An index without a record yields a filler with the same copies of -1 and name "null" that
    // the first-start image gives to dummies outside the starting team.
    const DummyInfo none = save->getDummyInfo(512);
    EXPECT_EQ(none.copies, -1);
    EXPECT_STREQ(none.name, "null");
    EXPECT_EQ(save->getEquipmentInfo(1024).copies, -1);
}

// Setters check the index but not the value, so a bad value does get stored and the getter must
// screen it. Values just past a limit are paired with the last good one, such as 30 and 29 for a
// team member.
TEST_F(SaveAccessors, StoredIndexesOutOfRangeReadAsEmptyOrDefault)
{
    save->setTeam(1, 0, 30);
    save->setTeam(1, 1, -2);
    save->setTeam(1, 2, 29);
    save->setDummyInven(5, 512);
    save->setEquipmentInven(5, 1024);
    save->setEquipmentInven(6, 1023);
    save->setSelectTeam(0, 1, 8);
    save->setSelectTeam(0, 2, 7);
    save->setProcureTeamIdx(1, 8);
    save->setDummyObjectIdx(4, 512);
    // Orders run from 0 to 12, and 13 falls back to 9, the first-start order, rather than to 0 or
    // -1.
    save->setDummyOrder(13);
    DummyInfo d = save->getDummyInfo(4);
    // One past each limit: gifts end at 7, skills at 13, properties at 2.
    d.giftIdx = 8;
    d.skillIdx = 14;
    d.property = 3;
    save->setDummyInfo(4, d);

    EXPECT_EQ(save->getTeam(1, 0), -1);
    EXPECT_EQ(save->getTeam(1, 1), -1);
    EXPECT_EQ(save->getTeam(1, 2), 29);
    EXPECT_EQ(save->getDummyInven(5), -1);
    EXPECT_EQ(save->getEquipmentInven(5), -1);
    EXPECT_EQ(save->getEquipmentInven(6), 1023);
    EXPECT_EQ(save->getSelectTeam(0, 1), 0);
    EXPECT_EQ(save->getSelectTeam(0, 2), 7);
    EXPECT_EQ(save->getProcureTeamIdx(1), -1);
    EXPECT_EQ(save->geDummyObjectIdx(4), 0);
    EXPECT_EQ(save->getDummyOrder(), 9);
    const DummyInfo read = save->getDummyInfo(4);
    EXPECT_EQ(read.giftIdx, -1);
    EXPECT_EQ(read.skillIdx, 0);
    EXPECT_EQ(read.property, 0);
    // The raw bytes stay as stored: the file keeps what the player wrote.
    EXPECT_EQ(save->getSaveData().team[1][0], 30);
    EXPECT_EQ(save->getSaveData().dummyOrder, 13);
    EXPECT_EQ(save->getSaveData().dummyInfo[4].giftIdx, 8);
}

// The count is clamped to the nearest bound, so 9 reads 8 and 0 reads 1; it does not fall back to
// the first-start 3.
TEST_F(SaveAccessors, StoredTeamCountReadsWithinOneToEightTeams)
{
    struct Case {
        int stored, read;
    };
    const Case cases[] = {{3, 3}, {1, 1}, {8, 8}, {9, 8}, {1000000, 8}, {INT_MAX, 8}, {0, 1}, {-1, 1}, {INT_MIN, 1}};
    for (const Case& c : cases) {
        save->setTeamCnt(c.stored);
        EXPECT_EQ(save->getTeamCnt(), c.read) << c.stored;
        EXPECT_EQ(save->getSaveData().teamCnt, c.stored) << "the file keeps what it holds";
    }
}

TEST_F(SaveAccessors, FlagsAreStoredAsZeroOrOne)
{
    save->setGiftCode(5, true);
    save->setShopSolout(11, true);
    save->setShopPackageSolout(19, true);
    // Written as false because this slot starts as 1, so reading 0 proves the write took effect.
    save->setTempValue1(127, false);
    save->setMagOpenCnt(1, 2, 8, true);
    save->setDummyObject(29, 11, true);
    EXPECT_EQ(save->getGiftCode(5), 1);
    EXPECT_EQ(save->getShopSolout(11), 1);
    EXPECT_EQ(save->getShopPackageSolout(19), 1);
    EXPECT_EQ(save->getTempValue1(127), 0);
    EXPECT_EQ(save->getMagOpenCnt(1, 2, 8), 1);
    EXPECT_EQ(save->getDummyObject(29, 11), 1);
    save->setGiftCode(5, false);
    EXPECT_EQ(save->getGiftCode(5), 0);
}

// The value passes through an int, which drops the fraction toward zero. NaN must become 0 and
// out-of-range values must saturate before the conversion, since converting them directly is
// undefined. 1e20 gives INT_MAX, which as a float rounds to 2147483648.
TEST_F(SaveAccessors, LegacyDamageWordStoresATruncatedFloat)
{
    struct Case {
        float in;
        float out;
    };
    const Case cases[] = {{7.9f, 7.0f},
                          {-7.9f, -7.0f},
                          {0.5f, 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {1e20f, static_cast<float>(INT_MAX)},
                          {-1e20f, static_cast<float>(INT_MIN)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        save->setAirCirDemiage(c.in);
        EXPECT_EQ(save->getAirCirDemiage(), c.out);
    }
    save->setAirCirPer(2.5f);
    save->setAirAttackSpeed(0.25f);
    save->setAirHPLv(4);
    EXPECT_EQ(save->getAirCirPer(), 2.5f);
    EXPECT_EQ(save->getAirAttackSpeed(), 0.25f);
    EXPECT_EQ(save->getAirHPLv(), 4);
}

} // namespace
