// Character templates, stage elements and upgrade steps.

#include "SaveTestSupport.hpp"

#include "data/StageInformation.hpp"

#include <cstring>

namespace {

class StageInfo : public savetest::SaveFixture {
protected:
    StageInformation* info = StageInformation::callValue();

    // Changes only type and level of a stored record. The upgrade functions take just an id, so
    // this is how a test chooses their inputs.
    void storeCharacter(int id, int type, int level)
    {
        DummyInfo d = save->getDummyInfo(id);
        d.type = type;
        d.level = level;
        save->setDummyInfo(id, d);
    }
};

TEST_F(StageInfo, TemplatesHoldTheirRowsAndCommonValues)
{
    const DummyInfo five = info->getDummyInfo(5);
    EXPECT_EQ(five.type, 5);
    EXPECT_EQ(five.property, 0);
    EXPECT_EQ(five.skillIdx, 5);
    EXPECT_EQ(five.attack, 4.0f);
    EXPECT_EQ(five.hp, 6.0f);
    EXPECT_EQ(five.baseHP, 6.0f);
    EXPECT_EQ(five.obtain, 1.0f);
    EXPECT_EQ(five.skillWait1, 40.0f);

    const DummyInfo zero = info->getDummyInfo(0);
    EXPECT_EQ(zero.item, 20.0f) << "type 3 has item 20";
    const DummyInfo eight = info->getDummyInfo(8);
    EXPECT_EQ(eight.get, 1.0f) << "type 4 has get 1";

    // Checks what every row shares, plus the ranges of the fields that vary. A new row with a
    // type, property or skill index outside these ranges fails here.
    for (int id = 0; id < 30; ++id) {
        SCOPED_TRACE(id);
        const DummyInfo t = info->getDummyInfo(id);
        EXPECT_EQ(t.level, 1);
        EXPECT_EQ(t.copies, -1);
        EXPECT_EQ(t.affection, 0);
        EXPECT_EQ(t.giftIdx, -1);
        EXPECT_EQ(t.nameOpen, 0);
        EXPECT_EQ(t.skill, 0.0f);
        EXPECT_EQ(t.skillWait, 0.0f);
        EXPECT_EQ(t.addDamage, 0.0f);
        EXPECT_EQ(t.baseHP, t.hp);
        EXPECT_TRUE(t.type >= 0 && t.type <= 5);
        EXPECT_TRUE(t.property >= 0 && t.property <= 2);
        EXPECT_TRUE(t.skillIdx >= 0 && t.skillIdx <= 13);
        EXPECT_EQ(t.item, t.type == 3 ? 20.0f : 5.0f);
    }
    // Ids just outside the table on either side still return a usable record: 30 has copies -1,
    // and -1 has the name "null".
    EXPECT_EQ(info->getDummyInfo(30).copies, -1);
    EXPECT_STREQ(info->getDummyInfo(-1).name, "null");
}

TEST_F(StageInfo, NamesFollowTheLanguage)
{
    EXPECT_STREQ(StageInformation::makeTemplate(5, 0).name, "키누이");
    EXPECT_STREQ(StageInformation::makeTemplate(8, 0).name, "미도리");
    EXPECT_STREQ(StageInformation::makeTemplate(18, 0).name, "미도리");
    EXPECT_STREQ(StageInformation::makeTemplate(29, 0).name, "아케미");
    // Names were never translated: Japanese and English show the Korean ones.
    EXPECT_STREQ(StageInformation::makeTemplate(5, 1).name, "키누이");
    EXPECT_STREQ(StageInformation::makeTemplate(5, 2).name, "키누이");
    const DummyInfo korean = StageInformation::makeTemplate(12, 0);
    const DummyInfo english = StageInformation::makeTemplate(12, 2);
    // Compares the raw bytes in front of the name, 76 of them, so the padding after nameOpen must
    // be filled the same way for each language too.
    EXPECT_EQ(std::memcmp(&korean, &english, offsetof(DummyInfo, name)), 0) << "only the name differs";
}

TEST_F(StageInfo, OnlyTheFirstTwoDefenceNormalActsHaveAnElement)
{
    // Walks all 3 * 3 * 9 * 16 = 1,296 combinations, so an element that leaks into another mode or
    // act is found, not just a missing one.
    for (int mode = 0; mode < 3; ++mode)
        for (int sub = 0; sub < 3; ++sub)
            for (int act = 0; act < 9; ++act)
                for (int stage = 0; stage < 16; ++stage) {
                    int expected = 0;
                    // The element equals the act index, and only stages 0 to 9 have it: act 2
                    // stage 9 expects 2, act 2 stage 10 expects 0.
                    if (mode == 0 && sub == 0 && (act == 1 || act == 2) && stage < 10)
                        expected = act;
                    ASSERT_EQ(info->getStageProperty(mode, sub, act, stage), expected)
                        << mode << "/" << sub << "/" << act << "/" << stage;
                }
    // Mode 3 and stage 16 are one past their ranges and must give 0. The second uses act 1, which
    // does have an element at its low stages.
    EXPECT_EQ(info->getStageProperty(3, 0, 0, 0), 0);
    EXPECT_EQ(info->getStageProperty(0, 0, 1, 16), 0);
}

TEST_F(StageInfo, CharacterUpgradeStepsUseTheStoredLevelAndType)
{
    struct Case {
        const char* name;
        int type;
        int level;
        float attack;
        float hp;
        float addDamage;
    };
    // Each step is a base times (level / divisor + 1), with base and divisor depending on the
    // type. The division keeps its fraction: type 0 at level 7 gains 0.3 x (0.7 + 1) = 0.51 hp,
    // where whole-number division would give 0.3. Types outside the known ones gain nothing.
    const Case cases[] = {
        {"type 0 level 7: 0.5 x (7/5 + 1) = 1.2", 0, 7, 1.2f, 0.3f * (7.0f / 10.0f + 1.0f), 0.1f * (7.0f / 20.0f + 1.0f)},
        {"type 5 level 4: hp 0.1 x (4/2 + 1) = 0.3", 5, 4, 0.1f * (4.0f / 20.0f + 1.0f), 0.3f, 0.1f * (4.0f / 20.0f + 1.0f)},
        {"type 1 level 30", 1, 30, 0.4f * 4.0f, 0.5f * 7.0f, 0.1f * 2.0f},
        {"type 3 level 1", 3, 1, 0.2f * (1.0f / 12.0f + 1.0f), 0.2f * (1.0f / 16.0f + 1.0f), 0.1f * (1.0f / 20.0f + 1.0f)},
        {"type 6 gains nothing", 6, 10, 0.0f, 0.0f, 0.0f},
        {"type -1 gains nothing", -1, 10, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case overwrites the same character 3, so a result carried over from the previous
        // case would fail.
        storeCharacter(3, c.type, c.level);
        // Computed steps are compared with FLOAT_EQ, since the order of operations may change the
        // last bits; the steps that must be absent are compared with exact zero.
        EXPECT_FLOAT_EQ(info->upgradDummyAttack(3), c.attack);
        EXPECT_FLOAT_EQ(info->upgradDummyHP(3), c.hp);
        EXPECT_FLOAT_EQ(info->upgradDummyAddDamiage(3), c.addDamage);
        EXPECT_EQ(info->upgradDummyAttackSpeed(3), 0.0f);
        EXPECT_EQ(info->upgradDummyItem(3), 0.0f);
        EXPECT_EQ(info->upgradDummySkill(3), 0.0f);
        EXPECT_EQ(info->upgradDummySkillWait(3), 0.0f);
        EXPECT_EQ(info->upgradDummyGet(3), 0.0f);
        EXPECT_EQ(info->upgradDummyObtain(3), 0.0f);
    }
    // 512 is one past the last character id and -1 is below the first; both give no gain.
    EXPECT_EQ(info->upgradDummyAttack(512), 0.0f);
    EXPECT_EQ(info->upgradDummyHP(-1), 0.0f);
}

TEST_F(StageInfo, AircraftStepsUseTheStoredAircraftLevel)
{
    // These functions take no argument at all, so the stored level is their only input here.
    AirInfo air = save->getAirInfo();
    air.level = 30;
    save->setAirInfo(air);
    EXPECT_FLOAT_EQ(info->upgradAirAttack(), 4.0f);
    EXPECT_FLOAT_EQ(info->upgradAirHP(), 15.0f);
    EXPECT_FLOAT_EQ(info->upgradAirAttackSpeed(), 1.6f * 0.001f);
    EXPECT_FLOAT_EQ(info->upgradAirCirProBability(), 0.02f);
    EXPECT_FLOAT_EQ(info->upgradAirCirDamage(), 1.6f);
}

} // namespace
