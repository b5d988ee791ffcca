// The factory on the real host, headless and seeded, from crafted saves:
// two aircraft upgrades of which the second is short of money; a character
// enhanced and then reset. The save left behind is read back.

#include "e2e/SavedRun.hpp"

#include "data/DummyInfo.hpp"
#include "data/GameFile.hpp"
#include "data/QuestRepeatChk.hpp"
#include "data/StageInformation.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Text looked for in a frame's dump to tell that the factory screen is up.
constexpr const char* kFactory = "name=MainMenuFactory ";

using e2e::has;
using e2e::readSave;
using e2e::runSeeded;
using e2e::writeSave;

TEST(FactoryRoad, TwoAircraftUpgradesTheSecondShortOfMoney)
{
    e2e::HostProcess p;
    // Adding the difference leaves exactly 550, the price of one upgrade, whatever a new save
    // starts with.
    writeSave(p, [](GameFile& s) { s.addMoney(550 - s.getMoney()); });
    // Noted before the run, because the check at the end is on the counter's growth and not on its
    // total.
    const int spentBefore = readSave(p).getQuestRepeatSave().word[kRepeatMoneySpent];
    // Each dump falls ten frames after a tap and before the next: 250 shows the open page, 270 the
    // paid upgrade, 290 the refusal.
    const e2e::HostResult r = runSeeded(p,
                                        "220 tap 270 480\n" // title: into the hub
                                        "240 tap 225 53\n"  // the factory, aircraft page
                                        "260 tap 270 320\n" // upgrade: 550 paid
                                        "280 tap 270 320\n", // again: 550 more needed
                                        "300", "250,270,290");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(250), kFactory)) << r.dumpAt(250);
    EXPECT_TRUE(has(r.dumpAt(250), "text=\"공격력 : 10 ->\"")) << r.dumpAt(250);
    EXPECT_TRUE(has(r.dumpAt(270), "text=\"레벨 2\"")) << r.dumpAt(270);
    EXPECT_TRUE(has(r.dumpAt(290), "text=\"게임머니가 부족합니다.\"")) << r.dumpAt(290);
    EXPECT_EQ(r.err.find("missing"), std::string::npos) << r.err;

    GameFile& save = readSave(p);
    EXPECT_EQ(save.getAirInfo().level, 2);
    EXPECT_EQ(save.getAirInfo().attack, 11.0f);
    // 550 - 550 = 0, and the level stops at 2: the refused second tap changed neither, and the
    // spending counter grew by one price only.
    EXPECT_EQ(save.getMoney(), 0);
    EXPECT_EQ(save.getQuestRepeatSave().word[10], 1);
    EXPECT_EQ(save.getQuestRepeatSave().word[kRepeatMoneySpent], spentBefore + 550);
}

TEST(FactoryRoad, CharacterEnhancedThenReset)
{
    e2e::HostProcess p;
    // Gives the character and the account enough for one enhancement and one reset: copies, money
    // and a single reset item.
    writeSave(p, [](GameFile& s) {
        DummyInfo d = StageInformation::makeTemplate(0, 0);
        d.level = 20;
        d.copies = 5;
        s.setDummyInfo(0, d);
        s.setDummyInven(0, 0);
        s.addMoney(600000 - s.getMoney());
        s.setItemCnt(9, 1);
    });
    // A copy of the character as saved, kept because the run overwrites the file and the final
    // attack is worked out from this one.
    const DummyInfo start = readSave(p).getDummyInfo(0);
    const float attackStep = StageInformation::callValue()->upgradDummyAttack(0);
    const e2e::HostResult r = runSeeded(p,
                                        "220 tap 270 480\n"
                                        "240 tap 225 53\n"
                                        "260 tap 484 765\n" // page 2: dummy enhancement
                                        "280 tap 55 582\n"  // the first slot: the question
                                        "300 tap 201 322\n" // yes
                                        "320 tap 302 712\n" // page 3: reset
                                        "340 tap 55 582\n"
                                        "360 tap 201 322\n",
                                        "380", "290,350,370");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(290), "더미 : 3개")) << r.dumpAt(290);
    EXPECT_TRUE(has(r.dumpAt(290), "지불금액 : 3,000")) << r.dumpAt(290);
    EXPECT_TRUE(has(r.dumpAt(350), "리셋아이템 : 1개")) << r.dumpAt(350);
    // The enhancement has already raised level 20 to 21 here, while the reset still waits for the
    // yes at frame 360.
    EXPECT_TRUE(has(r.dumpAt(350), "LV 21")) << r.dumpAt(350);
    EXPECT_TRUE(has(r.dumpAt(370), kFactory));

    GameFile& save = readSave(p);
    const DummyInfo d = save.getDummyInfo(0);
    EXPECT_EQ(d.level, 1);
    // The enhancement used the 3 copies announced at frame 290, so 5 - 3 = 2 remain; the reset
    // gives none back.
    EXPECT_EQ(d.copies, 2);
    // The reset keeps three tenths of the attack, counted after the enhancement's step was added.
    // The comparison is exact, so add first and then scale: another order may round differently.
    EXPECT_EQ(d.attack, (start.attack + attackStep) * 0.3f);
    // 3,000 went on the enhancement and 500,000 on the reset, leaving 97,000.
    EXPECT_EQ(save.getMoney(), 600000 - 3000 - 500000);
    EXPECT_EQ(save.getItemCnt(9), 0);
    EXPECT_EQ(save.getQuestRepeatSave().word[8], 1);
    EXPECT_EQ(save.getQuestRepeatSave().word[11], 1);
}

} // namespace
