// The factory on the headless host: the aircraft upgrade and its refusal,
// page switching, dummy and equipment enhancement, the reset with its
// preview, the refusal toasts, the sort list and the back key.

#include "HubFixture.hpp"

#include "menus/FactoryRules.hpp"
#include "menus/MainMenuFactory.hpp"

#include "data/AirInfo.hpp"
#include "data/DummyInfo.hpp"
#include "data/EquipmentInfo.hpp"
#include "data/QuestRepeatChk.hpp"
#include "data/StageInformation.hpp"
#include "text/MainMenuFactoryText.hpp"

#include "engine/Audio.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "engine/TableViewCell.hpp"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Inventory of the fixture, by id (= slot: the hub sorts by id; the fresh
// save's own dummy 25 comes after them).
constexpr int kReady = 0;     // level 99, 10 copies: one enhancement to the maximum
// Each of the next entries is set up to meet one particular rule, so changing a level or a copy
// count here changes which refusal the tests see.
constexpr int kNoCopies = 1;  // level 5, no spare copy
constexpr int kOnRun = 2;     // in team 1, out on a procurement run
constexpr int kMaxed = 3;     // level 100
constexpr int kResettable = 4; // get 99.95
constexpr int kOdd = 5;       // type 9 from a hand-edited save

// The common ground of the screen tests. The save is prepared first, then SetUp opens the factory,
// and the helpers turn pages, rows and slots into taps on the screen. Tests read the results both
// from the nodes and from the save.
class Factory : public menutest::HubFixture {
protected:
    void prepareSave(GameFile& s) override
    {
        // -1 marks an empty slot. Clearing them all first leaves no old entry between the ones
        // written below, so the slot numbers can be relied on.
        for (int slot = 0; slot < 512; ++slot) {
            s.setDummyInven(slot, -1);
        }
        // Id and slot are the same number here, which lets tapCell take the constants above
        // directly. Type 0 is forced so that the template's own type does not matter.
        auto own = [&](int id, int level, int copies) {
            DummyInfo d = StageInformation::makeTemplate(id, 0);
            d.level = level;
            d.copies = copies;
            d.type = 0;
            s.setDummyInfo(id, d);
            s.setDummyInven(id, id);
        };
        own(kReady, 99, 10);
        own(kNoCopies, 5, 0);
        own(kOnRun, 10, 20);
        own(kMaxed, 100, 20);
        own(kResettable, 40, 0);
        own(kOdd, 7, 5);
        // This is a copy; the change only reaches the save through the set call below.
        DummyInfo r = s.getDummyInfo(kResettable);
        r.get = 99.95f;
        s.setDummyInfo(kResettable, r);
        DummyInfo odd = s.getDummyInfo(kOdd);
        odd.type = 9;
        s.setDummyInfo(kOdd, odd);
        // Two entries put a dummy on a run: it must be a member of team 1, and a run slot must
        // name team 1. Either one alone would not block it.
        s.setTeam(1, 0, kOnRun);
        s.setProcureTeamIdx(0, 1);

        for (int slot = 0; slot < 1024; ++slot) {
            s.setEquipmentInven(slot, -1);
        }
        // Id 7 is odd, so its second stat is the one to rise. One copy at level 0 allows exactly
        // one enhancement.
        EquipmentInfo e = s.getEquipmentInfo(7);
        e.copies = 1;
        e.level = 0;
        s.setEquipmentInfo(7, e);
        s.setEquipmentInven(0, 7);
        s.setItemCnt(FactoryRules::kResetItem, 1);
    }

    void SetUp() override
    {
        // The hub must stand before the menu can be tapped. If the factory did not open, the fatal
        // check keeps the test body from running on a null pointer.
        HubFixture::SetUp();
        tapMenu(2);
        ASSERT_NE(factory(), nullptr);
    }

    [[nodiscard]] MainMenuFactory* factory() const { return hub()->factory(); }
    // Adds the difference to the present amount, so it works in both directions and from any
    // starting amount. Tests that compare the money-spent counter read it after this call.
    void setMoney(int m) { save().addMoney(m - save().getMoney()); }
    [[nodiscard]] int repeatWord(int w) const { return save().getQuestRepeatSave().word[w]; }
    /// Page 1..3 through the title strip (page 0 is slot 0).
    void page(int p) { tapSlot(p); }
    /// Slot i of list row r (at rest at the top), in its touch band.
    void tapCell(int r, int i) { tap({5.0f + 107.0f * static_cast<float>(i) + 50.0f, 582.0f - 200.0f * static_cast<float>(r)}); }
    void yes() { tap(kPopupYes); }
    void no() { tap(kPopupNo); }

    // Matches a piece of a label's text, for popups whose full text also holds values the test
    // does not care about. Only the label's own visibility is looked at.
    [[nodiscard]] bool showsPart(const std::string& part) const
    {
        return host->find([&](const engine::Node& n) {
            const auto* l = dynamic_cast<const engine::Label*>(&n);
            return l != nullptr && l->isVisible() && l->string().find(part) != std::string::npos;
        }) != nullptr;
    }
    // Counts played effects only, leaving out music and volume changes. The record keeps growing,
    // so tests compare two readings instead of expecting an absolute number.
    [[nodiscard]] int effects() const
    {
        int n = 0;
        for (const engine::AudioCall& c : engine::Audio::shared().record()) {
            n += c.op == "playSound" ? 1 : 0;
        }
        return n;
    }
    // Copies the whole save as raw bytes. Comparing two copies catches a change in any field,
    // including those a test would not think of naming.
    [[nodiscard]] std::vector<std::uint8_t> image() const
    {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&save().getSaveData());
        return {p, p + sizeof(SaveData)};
    }
    // Gives null when the row has no cell at the moment or the cell has no such child, so callers
    // check before use. The tests add the slot within the row to a base tag: 30 for the run
    // caption and 45 for the type icon.
    [[nodiscard]] engine::Node* rowPart(MyTableView* list, int row, int tag) const
    {
        engine::TableViewCell* cell = list->cellAtIndex(static_cast<std::size_t>(row));
        return cell != nullptr ? cell->childWithTag(tag) : nullptr;
    }
};

TEST_F(Factory, AircraftUpgradePaysAndMovesThePreviewOn)
{
    MainMenuFactory* f = factory();
    // Only the line of the stat that rises next ends in an arrow, and the preview label has to sit
    // right at the end of that line.
    EXPECT_EQ(f->statLine(0)->string(), "공격력 : 10 ->");
    EXPECT_EQ(f->statLine(1)->string(), "체력 : 50");
    EXPECT_EQ(f->statLine(4)->string(), "연사속도 : 30.0");
    EXPECT_EQ(f->previewLabel()->string(), "11");
    EXPECT_EQ(f->previewLabel()->position().x, f->statLine(0)->position().x + f->statLine(0)->contentSize().width);
    EXPECT_EQ(f->previewLabel()->position().y, f->statLine(0)->position().y);
    EXPECT_EQ(f->priceLabel()->string(), "550");
    EXPECT_EQ(f->levelLabel()->string(), "레벨 1");

    // Exactly the price, so the balance ends at 0 and the second tap cannot pay.
    setMoney(550);
    const int spent = repeatWord(kRepeatMoneySpent);
    const int before = effects();
    const Vec2 button{60 + 210, 270 + 50};
    tap(button);
    EXPECT_EQ(save().getMoney(), 0);
    EXPECT_EQ(save().getAirInfo().level, 2);
    EXPECT_EQ(save().getAirInfo().attack, 11.0f);
    // Word 10 of the repeat quest counts aircraft upgrades. The tests below find dummies in word
    // 8, equipment in word 9 and resets in word 11.
    EXPECT_EQ(repeatWord(10), 1);
    EXPECT_EQ(repeatWord(kRepeatMoneySpent), spent + 550);
    EXPECT_EQ(f->levelLabel()->string(), "레벨 2");
    EXPECT_EQ(f->statLine(0)->string(), "공격력 : 11 ->");
    EXPECT_EQ(f->previewLabel()->string(), "12");

    // Now one short: a toast, nothing changes, and the page stays silent.
    const std::vector<std::uint8_t> kept = image();
    tap(button);
    EXPECT_TRUE(shows(MainMenuFactoryText::getMsg(10)));
    EXPECT_EQ(image(), kept);
    // The count was taken before the first tap, so neither the paid upgrade nor the refusal may
    // play an effect on this page.
    EXPECT_EQ(effects(), before);
}

TEST_F(Factory, AircraftTouchesWaitForTheButton)
{
    setMoney(100000);
    tap({60 + 210 + 80, 270 + 50}); // beside the button
    EXPECT_EQ(save().getAirInfo().level, 1);
    // Pressing shrinks the button to 0.9. Leaving it restores the size and gives up the press, so
    // the release elsewhere must not buy anything. Each step lets the host handle the touch before
    // it is checked.
    host->touchDown({270, 320});
    host->step();
    EXPECT_FLOAT_EQ(factory()->upgradeButton()->scale(), 0.9f);
    host->touchMove({270, 500});
    host->step();
    EXPECT_FLOAT_EQ(factory()->upgradeButton()->scale(), 1.0f);
    host->touchUp({270, 500});
    host->step();
    EXPECT_EQ(save().getAirInfo().level, 1);
}

TEST_F(Factory, PagesShowAndHideTheirLists)
{
    MainMenuFactory* f = factory();
    EXPECT_TRUE(f->airLayer()->isVisible());
    EXPECT_FALSE(f->dummyList()->isVisible());
    EXPECT_FALSE(f->equipmentList()->isVisible());

    page(1);
    EXPECT_FALSE(f->airLayer()->isVisible());
    EXPECT_TRUE(f->equipmentList()->isVisible());
    // A hidden list must also stop taking touches, or it would catch taps meant for the page shown
    // in its place.
    EXPECT_TRUE(f->equipmentList()->isTouchEnabled());

    page(2);
    EXPECT_FALSE(f->equipmentList()->isVisible());
    EXPECT_FALSE(f->equipmentList()->isTouchEnabled());
    EXPECT_TRUE(f->dummyList()->isVisible());
    EXPECT_TRUE(f->dummyList()->isTouchEnabled());
    // While the sort list is closed only the button of the current order shows, here order 9.
    for (int k = 0; k < FactorySortList::kOrders; ++k) {
        EXPECT_EQ(f->sortList().button(k)->isVisible(), k == 9) << k;
    }
    EXPECT_EQ(f->sortList().button(9)->opacity(), 255);

    page(2); // again: off and on, still shown
    EXPECT_TRUE(f->dummyList()->isVisible());
    page(3);
    EXPECT_TRUE(f->dummyList()->isVisible());
    // Pages 2 and 3 show the same dummy list, so the page number is what separates enhancing from
    // resetting.
    EXPECT_EQ(f->page(), 3);

    tapSlot(0);
    EXPECT_TRUE(f->airLayer()->isVisible());
    EXPECT_FALSE(f->dummyList()->isVisible());
    EXPECT_FALSE(f->dummyList()->isTouchEnabled());
    EXPECT_FALSE(f->sortList().button(9)->isVisible());
}

TEST_F(Factory, DummyEnhancedToTheMaximumThenRefused)
{
    // Exactly the price for level 99, so the money must end at 0.
    setMoney(10000);
    page(2);
    // The record and the step are read before the tap, because the enhancement overwrites the
    // record they are compared with.
    const DummyInfo before = save().getDummyInfo(kReady);
    const float attackStep = StageInformation::callValue()->upgradDummyAttack(kReady);
    const int clicks = sounds("cl");
    tapCell(0, 0);
    EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_TRUE(factory()->confirmPending());
    // The list rests while the question is open. Otherwise a tap on the popup could also choose
    // another slot underneath it. Both answers have to enable it again.
    EXPECT_FALSE(factory()->dummyList()->isTouchEnabled());
    EXPECT_TRUE(shows("더미 : 10개\n지불금액 : 10,000"));
    EXPECT_EQ(sounds("cl"), clicks + 1);

    yes();
    const DummyInfo after = save().getDummyInfo(kReady);
    EXPECT_EQ(after.level, 100);
    EXPECT_EQ(after.copies, 0);
    EXPECT_EQ(after.attack, before.attack + attackStep);
    EXPECT_EQ(save().getMoney(), 0);
    EXPECT_EQ(repeatWord(8), 1);
    EXPECT_FALSE(factory()->confirmPending());
    EXPECT_TRUE(factory()->dummyList()->isTouchEnabled());
    EXPECT_EQ(state(), MainUIDate::MU_FACTORY);

    // The money is now 0 and no copies are left, yet the maximum level is what gets reported,
    // because it is checked first.
    tapCell(0, 0);
    EXPECT_TRUE(shows("레벨이 최대치입니다."));
    EXPECT_EQ(state(), MainUIDate::MU_FACTORY);
}

TEST_F(Factory, DeclinedEnhancementChangesNothing)
{
    setMoney(10000);
    page(2);
    // Taken before the popup opens, so neither opening nor declining may alter a byte.
    const std::vector<std::uint8_t> kept = image();
    tapCell(0, 0);
    no();
    EXPECT_EQ(image(), kept);
    EXPECT_FALSE(factory()->confirmPending());
    EXPECT_TRUE(factory()->dummyList()->isTouchEnabled());
}

TEST_F(Factory, RefusalsAreWarningToastsAndChangeNothing)
{
    struct Case {
        const char* name;
        int page;
        int slot;
        int money;
        int resetItems;
        std::string toast;
    };
    // No case changes the save's dummies, so kReady can be used several times and is still level
    // 99 with 10 copies. 9999 and 499999 are each one short of the price.
    const Case cases[] = {
        {"no spare copy", 2, kNoCopies, 100000, 1, "더미가 1개 부족합니다."},
        {"on a run (enhance)", 2, kOnRun, 100000, 1, MainMenuFactoryText::getMsg(0)},
        {"on a run (reset)", 3, kOnRun, 1000000, 1, MainMenuFactoryText::getMsg(13)},
        {"money short (enhance)", 2, kReady, 9999, 1, MainMenuFactoryText::getMsg(6)},
        {"no reset item", 3, kReady, 1000000, 0, MainMenuFactoryText::getMsg(16)},
        {"money short (reset)", 3, kReady, 499999, 1, MainMenuFactoryText::getMsg(6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMoney(c.money);
        save().setItemCnt(FactoryRules::kResetItem, c.resetItems);
        page(c.page);
        // Several cases expect the same message, and one left over from an earlier case would make
        // the check pass for the wrong reason.
        host->runFor(1.5); // earlier toasts gone
        // Taken after the money and the items were set, as those calls change the save themselves.
        const std::vector<std::uint8_t> kept = image();
        const int warnings = sounds("warning");
        tapCell(0, c.slot);
        EXPECT_TRUE(shows(c.toast));
        EXPECT_EQ(sounds("warning"), warnings + 1);
        EXPECT_EQ(state(), MainUIDate::MU_FACTORY);
        EXPECT_EQ(image(), kept);
    }
    // The slot of a dummy on a run blinks its caption on both pages.
    engine::Node* ing = rowPart(factory()->dummyList(), 0, 30 + kOnRun);
    ASSERT_NE(ing, nullptr);
    EXPECT_TRUE(ing->isVisible());
    EXPECT_GT(ing->actionCount(), 0u);
}

TEST_F(Factory, ResetShowsTheUncappedPreviewAndCapsTheRecord)
{
    // Exactly the price of one reset, and the fixture holds exactly one reset item, so both must
    // end at 0.
    setMoney(500000);
    page(3);
    tapCell(0, kResettable);
    EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_TRUE(showsPart("리셋아이템 : 1개\n게임머니:500,000"));
    EXPECT_TRUE(showsPart("LV 40\n"));
    // The popup shows 99.95 and the uncapped 100.05, while the record stored afterwards holds 100.
    // The two differ on purpose, so the text must not be used as the source of the stored value.
    EXPECT_TRUE(showsPart("구출성공률:99.95%"));
    EXPECT_TRUE(showsPart("구출성공률:100.05%"));
    EXPECT_TRUE(hub()->hubState().popupState() == MainUIDate::PS_DUMMY_RESET);

    const DummyInfo before = save().getDummyInfo(kResettable);
    yes();
    const DummyInfo after = save().getDummyInfo(kResettable);
    EXPECT_EQ(after.level, 1);
    EXPECT_EQ(after.get, 100.0f);
    EXPECT_EQ(after.attack, before.attack * 0.3f);
    EXPECT_EQ(after.skillIdx, before.skillIdx);
    EXPECT_STREQ(after.name, before.name);
    EXPECT_EQ(save().getMoney(), 0);
    EXPECT_EQ(save().getItemCnt(FactoryRules::kResetItem), 0);
    EXPECT_EQ(repeatWord(11), 1);
    EXPECT_FALSE(factory()->confirmPending());
}

TEST_F(Factory, DamagedLevelsPayAsLevelOneAndNeverPayOut)
{
    // Levels a damaged save may hold; the sanitizer build also checks that
    // paying never negates a price it cannot.
    for (const int level : {-100, -1610612737, INT_MIN}) {
        SCOPED_TRACE(level);
        // Level, copies and money are set anew in each pass, so the same sums apply to every
        // damaged level.
        DummyInfo d = save().getDummyInfo(kReady);
        d.level = level;
        d.copies = 10;
        save().setDummyInfo(kReady, d);
        EquipmentInfo e = save().getEquipmentInfo(7);
        e.level = level;
        e.copies = 5;
        save().setEquipmentInfo(7, e);
        AirInfo air = save().getAirInfo();
        air.level = level;
        save().setAirInfo(air);
        setMoney(100000);

        page(2);
        tapCell(0, 0);
        EXPECT_TRUE(showsPart("지불금액 : 1,000"));
        yes();
        // The price at level 1 is taken each time: 100000 - 1000 = 99000, then 1500 for the
        // equipment leaves 97500, and 550 for the aircraft leaves 96950.
        EXPECT_EQ(save().getMoney(), 99000);
        EXPECT_EQ(save().getDummyInfo(kReady).copies, 9);
        EXPECT_EQ(save().getDummyInfo(kReady).level, level + 1);

        page(1);
        tapCell(0, 0);
        yes();
        EXPECT_EQ(save().getMoney(), 97500);
        EXPECT_EQ(save().getEquipmentInfo(7).copies, 4);
        EXPECT_EQ(save().getEquipmentInfo(7).level, level + 1);

        tapSlot(0);
        EXPECT_EQ(factory()->priceLabel()->string(), "550");
        // The button's own centre is used, so the tap holds even if the layout moves.
        tap(menutest::centreOf(factory()->upgradeButton()));
        EXPECT_EQ(save().getMoney(), 96950);
        EXPECT_EQ(save().getAirInfo().level, level + 1);
        host->runFor(2.0); // toasts gone
    }
}

TEST_F(Factory, EquipmentOfTheOddHalfRaisesItsSecondStat)
{
    setMoney(1500);
    page(1);
    MyTableView* list = factory()->equipmentList();
    // Tags 105 and 110 are the number and the picture of the first slot. Id 7 splits into 7 / 2 =
    // 3 and a remainder of 1, shown as "No.4" and as picture b3_2, so two ids share one number.
    const auto* number = dynamic_cast<engine::Label*>(rowPart(list, 0, 105));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->string(), "No.4");
    const auto* picture = dynamic_cast<engine::Sprite*>(rowPart(list, 0, 110));
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->textureName().find("eq/b3_2"), std::string::npos) << picture->textureName();

    const EquipmentInfo before = save().getEquipmentInfo(7);
    tapCell(0, 0);
    EXPECT_TRUE(shows("장비 : 1개\n지불금액 : 1,500"));
    yes();
    const EquipmentInfo after = save().getEquipmentInfo(7);
    EXPECT_EQ(after.stat[1], before.stat[1] + 0.2f);
    EXPECT_EQ(after.stat[0], before.stat[0]);
    EXPECT_EQ(after.copies, 0);
    EXPECT_EQ(after.level, 1);
    EXPECT_EQ(save().getMoney(), 0);
    EXPECT_EQ(repeatWord(9), 1);
    EXPECT_TRUE(list->isTouchEnabled());

    // The shortage is told in the dummies' words.
    tapCell(0, 0);
    EXPECT_TRUE(shows("더미가 1개 부족합니다."));
}

TEST_F(Factory, TouchesBetweenSlotsHitNothing)
{
    setMoney(100000);
    page(2);
    // The list starts at x = 5, so these points are 102, 104.5 and 107 within it: the end of slot
    // 0, the middle of the gap and the start of slot 1. All three must miss. With enough money, a
    // wrong hit would open a popup.
    for (float x : {5.0f + 102.0f, 5.0f + 104.5f, 5.0f + 107.0f}) {
        tap({x, 582});
        EXPECT_EQ(state(), MainUIDate::MU_FACTORY) << x;
        EXPECT_FALSE(factory()->confirmPending()) << x;
    }
}

TEST_F(Factory, AnOutOfRangeTypeShowsNoIconAndGainsNothing)
{
    setMoney(100000);
    page(2);
    MyTableView* list = factory()->dummyList();
    // Dummy 5 is the first of the second row, as each row holds five.
    const int slotInRow = kOdd - 5;
    ASSERT_NE(rowPart(list, 1, 45 + slotInRow), nullptr);
    EXPECT_FALSE(rowPart(list, 1, 45 + slotInRow)->isVisible()); // type icon
    const DummyInfo before = save().getDummyInfo(kOdd);
    tapCell(1, slotInRow);
    yes();
    const DummyInfo after = save().getDummyInfo(kOdd);
    EXPECT_EQ(after.level, before.level + 1);
    // The level is paid for and rises, but a type outside the known range finds no step, so the
    // stats stay as they are.
    EXPECT_EQ(after.attack, before.attack);
    // Read from the raw save data, so a correction made only while reading would not be noticed as
    // a change of the stored value.
    EXPECT_EQ(save().getSaveData().dummyInfo[kOdd].type, 9) << "the stored bytes stay";
}

TEST_F(Factory, SortListOpensChoosesAndCloses)
{
    page(2);
    MainMenuFactory* f = factory();
    const Vec2 sortButton = FactorySortList::kHome;
    tap(sortButton);
    EXPECT_TRUE(f->sortListOpen());
    // On page 2 the lock holds while the buttons fan out, and the dummy list under them is
    // switched off so that it cannot react to the same tap.
    EXPECT_TRUE(f->animLock());
    EXPECT_FALSE(f->dummyList()->isTouchEnabled());
    EXPECT_EQ(sounds("magMoveGo"), 1);
    EXPECT_FALSE(f->confirmPending()) << "the list under the button took no tap";

    // The button of order k opens at 658 - 44 * k, so order 10 sits at 218.
    tap({482, 658 - 44 * 10}); // still fanning out: ignored on page 2
    EXPECT_TRUE(f->sortListOpen());
    host->runFor(0.3);
    EXPECT_FALSE(f->animLock());

    const int moves = sounds("titleMenuMove");
    tap({482, 658 - 44 * 10}); // order 10: by level
    EXPECT_EQ(save().getDummyOrder(), 10);
    EXPECT_FALSE(f->sortListOpen());
    EXPECT_TRUE(f->dummyList()->isTouchEnabled());
    EXPECT_EQ(sounds("titleMenuMove"), moves + 1);
    // Walks over neighbouring slots until the first empty one. Each level may at most equal the
    // next, which means ascending order with ties allowed.
    for (int slot = 1; save().getDummyInven(slot) >= 0; ++slot) {
        EXPECT_LE(save().getDummyInfo(save().getDummyInven(slot - 1)).level,
                  save().getDummyInfo(save().getDummyInven(slot)).level)
            << slot;
    }
    // The closing movement has to finish before the chosen button stands alone at the home
    // position.
    host->runFor(0.3);
    for (int k = 0; k < FactorySortList::kOrders; ++k) {
        EXPECT_EQ(f->sortList().button(k)->isVisible(), k == 10) << k;
    }
    EXPECT_EQ(f->sortList().button(10)->position(), sortButton);
    EXPECT_FALSE(f->animLock());
}

// Thirty dummies, each one enhancement away (copies and money to spare) and
// resettable: six rows, a list that scrolls over [-629, 0], and any slot
// tapped by mistake would open a confirmation.
class FactoryFullInventory : public Factory {
protected:
    void prepareSave(GameFile& s) override
    {
        // The base fixture runs first and its special dummies are then overwritten. The run has to
        // be cancelled as well, otherwise team 1 would still block dummy 2.
        Factory::prepareSave(s);
        s.setProcureTeamIdx(0, -1);
        for (int id = 0; id < 30; ++id) {
            DummyInfo d = StageInformation::makeTemplate(id, 0);
            d.level = 1;
            d.copies = 99;
            d.type = 0;
            s.setDummyInfo(id, d);
            s.setDummyInven(id, id);
        }
        s.setItemCnt(FactoryRules::kResetItem, 9);
        s.addMoney(10000000);
    }
};

TEST_F(FactoryFullInventory, ADragEndingOnTheSortButtonLeavesTheListInsideItsContent)
{
    // Both pages are tried because they share the list, but only page 2 locks input while the sort
    // list opens.
    for (const int p : {2, 3}) {
        SCOPED_TRACE(p);
        page(p);
        MainMenuFactory* f = factory();
        MyTableView* list = f->dummyList();
        ASSERT_EQ(list->minOffset().y, -629.0f);
        ASSERT_EQ(list->maxOffset().y, 0.0f);
        list->setOffset({0, -100});
        // 358 points up from row 1 to the sort button: 50 arm the drag, the
        // rest pull the list 198 past its end, and the release opens the list.
        host->drag({482, 300}, FactorySortList::kHome, 6);
        host->step();
        ASSERT_TRUE(f->sortListOpen());
        EXPECT_FALSE(f->confirmPending()) << "the release tapped no slot";
        EXPECT_EQ(state(), MainUIDate::MU_FACTORY);
        // Gives both the fanning out and the list's return to its range time to finish.
        host->runFor(0.3);
        EXPECT_EQ(list->offset().y, 0.0f) << "back at its end";

        tap({482, 658 - 44 * 10}); // order 10 chosen: the list keeps where it is
        EXPECT_EQ(save().getDummyOrder(), 10);
        EXPECT_EQ(list->offset().y, 0.0f);
        host->runFor(0.3);

        // Scrolled part way, a tap on the button opens and a choice closes
        // the list without moving it.
        list->setOffset({0, -331});
        tap(FactorySortList::kHome);
        host->runFor(0.3);
        // Choosing order 9 also puts the setting back, so on the second pass the change to order
        // 10 is a real one again.
        tap({482, 658 - 44 * 9});
        EXPECT_EQ(list->offset().y, -331.0f);
        EXPECT_FALSE(f->confirmPending());
        host->runFor(0.3);

        // A short move (not yet a drag) ending on the button taps no slot either.
        host->drag({482, 628}, FactorySortList::kHome, 2);
        host->step();
        EXPECT_TRUE(f->sortListOpen());
        EXPECT_FALSE(f->confirmPending());
        EXPECT_EQ(state(), MainUIDate::MU_FACTORY);
        host->runFor(0.3);
        // A tap outside the open buttons closes the list without choosing. The next pass needs it
        // closed, since its first steps expect an ordinary page.
        tap({100, 300}); // closes it again
        host->runFor(0.3);
        ASSERT_FALSE(f->sortListOpen());
    }
}

TEST_F(Factory, SortListClosedByAPageSwitchStaysHidden)
{
    page(2);
    tap(FactorySortList::kHome);
    host->runFor(0.3);
    ASSERT_TRUE(factory()->sortListOpen());
    page(1); // the release closes the list, then the strip switches the page
    EXPECT_FALSE(factory()->sortListOpen());
    // Waits for the closing movement to end, because its last act would otherwise bring the
    // current button back on a page that has no sort list.
    host->runFor(0.3);
    for (int k = 0; k < FactorySortList::kOrders; ++k) {
        EXPECT_FALSE(factory()->sortList().button(k)->isVisible()) << k;
    }
    // Returning to the dummies must show the button again, so hiding it on page 1 may not be
    // permanent.
    page(2);
    EXPECT_TRUE(factory()->sortList().button(9)->isVisible());
}

TEST_F(Factory, SortListOnTheResetPageAndTheBackKey)
{
    page(3);
    MainMenuFactory* f = factory();
    tap(FactorySortList::kHome);
    EXPECT_TRUE(f->sortListOpen());
    EXPECT_FALSE(f->animLock()) << "page 3 sets no lock";
    // Without the lock this tap is handled at once, in contrast to page 2, where taps are ignored
    // until the buttons have arrived.
    tap({100, 300}); // during the opening: handled, closes
    EXPECT_FALSE(f->sortListOpen());
    EXPECT_EQ(save().getDummyOrder(), 9);

    // Lets the closing finish, so the next tap meets the button at rest.
    host->runFor(0.3);
    tap(FactorySortList::kHome);
    ASSERT_TRUE(f->sortListOpen());
    const int before = effects();
    back(); // closes silently, the screen stays
    // The same pointer shows that the screen was kept and not closed and built again.
    ASSERT_EQ(hub()->factory(), f);
    EXPECT_FALSE(f->sortListOpen());
    EXPECT_EQ(effects(), before);
    host->runFor(0.3);

    // The back key now finds no open list and leaves the screen. The pointer f must not be used
    // after this, as the hub no longer holds the factory.
    back(); // now the lobby
    EXPECT_EQ(hub()->factory(), nullptr);
    EXPECT_NE(hub()->bettle(), nullptr);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
}

TEST_F(Factory, BackKeyRestsWhileAConfirmationIsOpen)
{
    // Enough money and copies are needed, or the tap would end in a toast and no confirmation
    // would be open.
    setMoney(10000);
    page(2);
    tapCell(0, 0);
    back();
    EXPECT_NE(hub()->factory(), nullptr);
    // While the popup is open its cover takes the touches, even at the place of the sort button.
    tap(FactorySortList::kHome); // the popup's dim: no sort list
    EXPECT_FALSE(factory()->sortListOpen());
    no();
    // The earlier key press must not have been stored: only this new one, after the answer, leaves
    // the factory.
    back();
    EXPECT_EQ(hub()->factory(), nullptr);
}

TEST_F(Factory, BackKeyOnTheAircraftPageReturnsToTheLobby)
{
    // No sort list can be open on the aircraft page, so a single press is enough.
    back();
    EXPECT_EQ(hub()->factory(), nullptr);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    host->step(2); // the screen is released at the end of the frame
}

} // namespace
