// The troops screen inside a running hub: the organizing page's teams and
// refusals, the inventory's sort panel, the dormitory view (talk, gifts,
// costumes, the hidden interface), the garage bubble, the popup guard and
// the back key of every page.

#include "menus/HubFixture.hpp"
#include "menus/MainMenuTroops.hpp"
#include "menus/MyTableView.hpp"

#include "data/PublicValue.hpp"
#include "data/QuestRepeatChk.hpp"
#include "text/MainMenuTroopsText.hpp"

#include "engine/Audio.hpp"
#include "engine/ColorLayer.hpp"
#include "engine/Label.hpp"
#include "engine/Random.hpp"
#include "engine/TableViewCell.hpp"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Points to tap on the screen, not to be confused with TroopsDormitory::kTalk and kGift, which
// pick a button of the view. kSortRest is the closed sort button and also the top entry of the
// open panel.
constexpr Vec2 kTalk{460, 410};
constexpr Vec2 kInfo{460, 350};
constexpr Vec2 kGift{460, 290};
constexpr Vec2 kBack{460, 230};
constexpr Vec2 kHide{460, 160};
constexpr Vec2 kLeft{40, 25};
constexpr Vec2 kRight{500, 25};
constexpr Vec2 kSortRest{482, 658};
constexpr Vec2 kNowhere{200, 800}; // the dormitory's dimmed top

// Runs the screen inside a hub on a known save: prepareSave lays down teams, inventory and
// characters, and SetUp opens the screen from the menu. The helpers turn team, member and list
// positions into taps, so they depend on the layout and on the list being unscrolled.
class Troops : public menutest::HubFixture {
protected:
    void prepareSave(GameFile& s) override
    {
        for (int t = 0; t < 8; ++t) {
            for (int m = 0; m < 3; ++m) {
                s.setTeam(t, m, -1);
            }
        }
        for (int i = 0; i < 30; ++i) {
            s.setDummyInven(i, -1);
        }
        // Characters 0..11 in slots 0..11, levels and attacks out of id order.
        for (int i = 0; i < kOwned; ++i) {
            s.setDummyInven(i, i);
            DummyInfo d = s.getDummyInfo(i);
            // 7 and 12 share no factor, so the twelve levels are all different: character 1 gets
            // 8, character 2 gets 3. The attacks below differ in the same way, so neither sort has
            // ties among these characters.
            d.level = 1 + (i * 7) % 12;
            d.property = i % 3;
            d.type = i % 6;
            d.attack = static_cast<float>((i * 5) % 12);
            d.affection = 0;
            d.giftIdx = -1;
            d.nameOpen = 0;
            std::snprintf(d.name, sizeof d.name, "Name%d", i);
            s.setDummyInfo(i, d);
            s.setDummyObject(i, 0, true);
        }
        // Team 0 starts as {0, -1, 2} and team 1 as {5, -1, -1}. With three teams open, buttons 3
        // and 4 are locked.
        s.setTeam(0, 0, 0);
        s.setTeam(0, 2, 2);
        s.setTeam(1, 0, 5);
        s.setTeamCnt(3);
        s.setDummyOrder(9);
    }

    void SetUp() override
    {
        HubFixture::SetUp();
        tapMenu(1);
        // A fatal failure in SetUp skips the test body, so the tests may use troops() without
        // checking it first.
        ASSERT_NE(troops(), nullptr);
    }

    // Asked from the hub each time, because leaving the screen makes it null; a pointer kept
    // across a page change could go stale.
    [[nodiscard]] MainMenuTroops* troops() const { return hub()->troops(); }
    [[nodiscard]] std::array<int, 3> members(int t) const
    {
        return {save().getTeam(t, 0), save().getTeam(t, 1), save().getTeam(t, 2)};
    }
    [[nodiscard]] std::vector<int> inventory() const
    {
        std::vector<int> v;
        for (int i = 0; i < 30; ++i) {
            v.push_back(save().getDummyInven(i));
        }
        return v;
    }
    /// Team button i (0..4) of the organizing page.
    void tapTeam(int i) { tap({73.0f + 100.0f * static_cast<float>(i), 651}); }
    /// The upper part of member box m.
    void tapMember(int m) { tap({104.0f + 166.0f * static_cast<float>(m), 450}); }
    /// The character box in column c of list row r, the list at rest.
    void tapCharacter(int r, int c) { tap({5.0f + 107.0f * static_cast<float>(c) + 51.0f, 580.0f - 200.0f * static_cast<float>(r)}); }
    /// The dormitory view of the character at list row 0, column c, its greeting closed.
    void openCharacter(int c)
    {
        tapSlot(1);
        tapCharacter(0, c);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(troops()->dormitory().isOpen());
        tap(kNowhere);
    }
    void setAffection(int d, int a)
    {
        // The tests call this before openCharacter, so the view opens with the new value.
        DummyInfo info = save().getDummyInfo(d);
        info.affection = a;
        save().setDummyInfo(d, info);
    }
    /// Talks until the character asks for gift g (scripted draws: a nine, then g).
    void askFor(std::uint32_t g)
    {
        // Any roll but nine would be a chat, and g has to be 0 to 7 to pass the second draw
        // without a redraw. This does not work at affection 120, where no gift is rolled.
        engine::Random::script({9, g});
        tap(kTalk);
        tap(kNowhere);
    }

    static constexpr int kOwned = 12;
};

// --- organizing ----------------------------------------------------------------------------

TEST_F(Troops, OrganizingShowsTheTeamAndLocksFromTheTeamCount)
{
    const TroopsOrganizing& o = troops()->organizing();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(o.lock(i)->isVisible(), i >= 3) << i;
    }
    // Labels count characters from 1, so character 0 is No.1 and, after the switch to team 1,
    // character 5 is No.6.
    EXPECT_EQ(o.numberLabel(0)->string(), "No.1");
    EXPECT_EQ(o.nameLabel(0)->string(), "---------"); // affection 0
    EXPECT_EQ(o.numberLabel(1)->string(), "---------");
    EXPECT_FALSE(o.levelLabel(1)->isVisible());
    EXPECT_EQ(o.body(1), nullptr);
    // An empty slot's stats are zeros with their decimals.
    MyTableView* empty = o.statTable(1);
    // The value label of a stat cell carries tag 1. The cast gives null if the child is missing or
    // is no label, which the ASSERT catches before it is used.
    const auto* value = dynamic_cast<const engine::Label*>(empty->cellAtIndex(2)->childWithTag(1));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->string(), "0.00%");

    tapTeam(1);
    EXPECT_EQ(troops()->currentTeam(), 1);
    EXPECT_EQ(o.numberLabel(0)->string(), "No.6");
    EXPECT_FALSE(o.selectIcon(0)->isVisible());
    EXPECT_TRUE(o.selectIcon(1)->isVisible());
}

TEST_F(Troops, LockedTeamOffersTheShopAndNoComesBack)
{
    // Sounds are compared with a count taken beforehand, so those played while the screen opened
    // do not matter.
    const int warnings = sounds("warning");
    tapTeam(3);
    EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_GO_TROOPS_BUY);
    EXPECT_EQ(troops()->page(), MainMenuTroops::kOfferPage);
    // Touching a locked team must not select it: the current team stays 0 while the offer is
    // shown, and No returns to page 0.
    EXPECT_EQ(troops()->currentTeam(), 0);
    EXPECT_EQ(sounds("warning"), warnings + 1);
    tap(kPopupNo);
    EXPECT_EQ(state(), MainUIDate::MU_TROOPS);
    EXPECT_EQ(troops()->page(), 0);

    tapTeam(4);
    tap(kPopupYes);
    // Yes replaces the troops screen with the shop, so troops() is null from here on.
    EXPECT_EQ(hub()->troops(), nullptr);
    EXPECT_NE(hub()->shop(), nullptr);
}

TEST_F(Troops, ChoosingACharacterMovesItIntoTheSlotBeingFilled)
{
    tapMember(0);
    EXPECT_TRUE(troops()->listLayer()->isVisible());
    EXPECT_FALSE(troops()->teamLayer()->isVisible());
    EXPECT_NE(troops()->inventory().list()->cellAtIndex(0), nullptr);
    tapCharacter(0, 2); // character 2 sits in slot 2 of this team
    // Character 2 leaves slot 2 and takes slot 0, whose member 0 drops out: {0, -1, 2} becomes {2,
    // -1, -1}.
    EXPECT_EQ(members(0), (std::array<int, 3>{2, -1, -1}));
    EXPECT_TRUE(troops()->teamLayer()->isVisible());
    EXPECT_EQ(troops()->organizing().numberLabel(0)->string(), "No.3");

    tapMember(1);
    // Row 1, column 0 is list index 5. It is character 5 because the inventory was filled in id
    // order.
    tapCharacter(1, 0); // character 5, from team 1
    EXPECT_EQ(members(0), (std::array<int, 3>{2, 5, -1}));
    EXPECT_EQ(members(1), (std::array<int, 3>{-1, -1, -1}));

    // The same character onto its own slot: no change, still saved.
    tapMember(1);
    tapCharacter(1, 0);
    EXPECT_EQ(members(0), (std::array<int, 3>{2, 5, -1}));
}

TEST_F(Troops, TeamsOnAProcurementRunRefuseChanges)
{
    // Run 2 now holds team index 1.
    save().setProcureTeamIdx(2, 1); // team 1 (character 5) is away
    tapTeam(1);
    EXPECT_TRUE(troops()->organizing().ingLabel(0)->isVisible());
    const int warnings = sounds("warning");
    tapMember(0);
    EXPECT_EQ(sounds("warning"), warnings + 1);
    EXPECT_FALSE(troops()->listLayer()->isVisible());
    EXPECT_TRUE(shows(MainMenuTroopsText::getMsg(0)));

    // Its member cannot be put into another team either (a toast, no sound).
    tapTeam(0);
    tapMember(1);
    tapCharacter(1, 0);
    EXPECT_EQ(members(0), (std::array<int, 3>{0, -1, 2}));
    EXPECT_EQ(members(1), (std::array<int, 3>{5, -1, -1}));
    // A refused choice keeps the list open so another character can be picked; an accepted one
    // goes back to the team view.
    EXPECT_TRUE(troops()->listLayer()->isVisible());
}

// --- sort panel ------------------------------------------------------------------------------

TEST_F(Troops, SortPanelOrdersAsTheRulesAndKeepsTheScroll)
{
    tapSlot(1);
    const std::vector<int> start = inventory();
    MyTableView* list = troops()->inventory().list();
    for (int k : {0, 10, 12, 9}) {
        SCOPED_TRACE(k);
        // Scrolled part way (the list is only a little longer than its view).
        list->setOffset({0, (list->minOffset().y + list->maxOffset().y) / 2}, false);
        const Vec2 scrolled = list->offset();
        tap(kSortRest);
        // Input is locked while the panel slides open, and thirteen frames are enough to finish. A
        // tap before that would not reach an entry.
        EXPECT_TRUE(troops()->inputLocked());
        host->step(13);
        EXPECT_FALSE(troops()->inputLocked());
        // Entries lie 44 points apart below the button's resting place, so kind 10 is at y 218.
        tap({482, 658 - 44.0f * static_cast<float>(k)});
        host->step(13);
        EXPECT_FALSE(troops()->inputLocked());
        EXPECT_FALSE(troops()->inventory().isOpen());
        EXPECT_EQ(save().getDummyOrder(), k);
        EXPECT_EQ(list->offset().y, scrolled.y);
        // The screen's result is copied now because the lines below overwrite the same inventory
        // in the save.
        const std::vector<int> shown = inventory();
        // The same sort straight from the rules, from the same start.
        for (int i = 0; i < 30; ++i) {
            save().setDummyInven(i, start[static_cast<std::size_t>(i)]);
        }
        PublicValue::callValue()->funcDummyOrder(k);
        EXPECT_EQ(shown, inventory());
        // Once the panel is closed, only the button of the chosen kind remains, showing the
        // current order.
        for (int s = 0; s < 13; ++s) {
            EXPECT_EQ(troops()->inventory().sortButton(s)->isVisible(), s == k) << s;
        }
    }
}

// Thirty characters: the dormitory list scrolls over [-629, 0].
class FullDormitory : public Troops {
protected:
    void prepareSave(GameFile& s) override
    {
        // The base version empties all thirty inventory slots, so it has to run before the other
        // eighteen characters are added.
        Troops::prepareSave(s);
        for (int i = kOwned; i < 30; ++i) {
            s.setDummyInven(i, i);
            DummyInfo d = s.getDummyInfo(i);
            d.copies = 0;
            s.setDummyInfo(i, d);
        }
    }
};

TEST_F(FullDormitory, ADragEndingOnTheSortButtonLeavesTheListInsideItsContent)
{
    tapSlot(1);
    MyTableView* list = troops()->inventory().list();
    ASSERT_EQ(list->minOffset().y, -629.0f);
    ASSERT_EQ(list->maxOffset().y, 0.0f);
    // Starts inside the content, so the drag has some real scrolling to do before it reaches the
    // end at 0.
    list->setOffset({0, -100});
    // 358 points up to the sort button: 50 arm the drag, the rest pull the
    // list 198 past its end, and the release opens the sort panel.
    host->drag({482, 300}, kSortRest, 6);
    host->step();
    ASSERT_TRUE(troops()->inventory().isOpen());
    EXPECT_FALSE(troops()->dormitory().isOpen()) << "the release opened no character";
    // Gives the list time to spring back and the panel time to finish opening before the next tap.
    host->runFor(0.3);
    EXPECT_EQ(list->offset().y, 0.0f) << "back at its end";

    tap({482, 658 - 44 * 10}); // by level: the list keeps where it is
    host->runFor(0.3);
    EXPECT_EQ(save().getDummyOrder(), 10);
    EXPECT_EQ(list->offset().y, 0.0f);

    // An offset away from both ends, so that closing the panel without a choice can be seen to
    // leave the list alone.
    list->setOffset({0, -331});
    tap(kSortRest);
    host->runFor(0.3);
    tap(kSortRest); // a tap on the button closes the panel, the list stays
    host->runFor(0.3);
    EXPECT_FALSE(troops()->inventory().isOpen());
    EXPECT_EQ(list->offset().y, -331.0f);
    EXPECT_FALSE(troops()->dormitory().isOpen());
}

TEST_F(Troops, SortPanelClosesOnAnyOtherTouchAndOnBackWithItsSounds)
{
    tapMember(0);
    // Opening and closing have different sounds, so each gets its own starting count.
    const int move = sounds("magMoveGo");
    const int menuMove = sounds("titleMenuMove");
    tap(kSortRest); // organizing: opens with the panel sound
    host->step(13);
    EXPECT_EQ(sounds("magMoveGo"), move + 1);
    tap({100, 300});
    host->step(13);
    EXPECT_EQ(sounds("titleMenuMove"), menuMove + 1);
    // Still the order from prepareSave: closing the panel by a touch elsewhere picks no kind.
    EXPECT_EQ(save().getDummyOrder(), 9);
    EXPECT_TRUE(troops()->listLayer()->isVisible()); // the touch chose nobody

    tap(kSortRest);
    // No frames are stepped before this, so the back key arrives in the middle of the opening. It
    // must close the panel and not leave the screen.
    back(); // closes the panel while it still opens; the screen stays
    host->step(13);
    ASSERT_NE(troops(), nullptr);
    EXPECT_FALSE(troops()->inventory().isOpen());
    // Cutting the opening short must not leave the current button half faded; it is fully opaque
    // again.
    EXPECT_EQ(troops()->inventory().sortButton(9)->opacity(), 255);
    tap(kSortRest); // and it opens again
    EXPECT_TRUE(troops()->inventory().isOpen());
}

// --- dormitory -------------------------------------------------------------------------------

TEST_F(Troops, DormitoryLocksTheHubAndTalkCanAskForAGift)
{
    setAffection(1, 40);
    openCharacter(1);
    // The hub stays in MU_LOCK as long as the view is open.
    EXPECT_EQ(state(), MainUIDate::MU_LOCK);
    EXPECT_EQ(troops()->dormitory().affectionNumber()->string(), "40");
    // No pulse runs on opening; the number is animated after a gift.
    EXPECT_EQ(troops()->dormitory().affectionNumber()->actionCount(), 0u);

    engine::Random::script({3, 1}); // a chat line, 2 + 1
    tap(kTalk);
    EXPECT_EQ(troops()->dormitory().talkText()->string(), MainMenuTroopsText::getDummyTalk(1, 3));
    // The gift button appears with a wish, so an ordinary chat line leaves it hidden.
    EXPECT_FALSE(troops()->dormitory().button(TroopsDormitory::kGift)->isVisible());
    tap(kNowhere);
    EXPECT_FALSE(troops()->dormitory().talkBox()->isVisible());

    askFor(6);
    EXPECT_TRUE(troops()->dormitory().button(TroopsDormitory::kGift)->isVisible());
    EXPECT_EQ(save().getDummyInfo(1).giftIdx, 6);
    askFor(2); // every wish line draws again
    EXPECT_EQ(save().getDummyInfo(1).giftIdx, 2);

    tap(kInfo);
    EXPECT_EQ(troops()->dormitory().affectionText()->string(), "40/120");
    EXPECT_FALSE(troops()->dormitory().button(TroopsDormitory::kGift)->isVisible());
}

TEST_F(Troops, AGiftIsAskedThenGivenAndTheGarageCountsFollow)
{
    // At 99 the gift costs 40, so 45 in stock leaves 5. The same gift takes affection to 100 and
    // opens the name.
    setAffection(3, 99);
    save().setItemCnt(4, 45);
    openCharacter(3);
    askFor(4);
    const int gifts = save().getQuestRepeatSave().word[0];
    tap(kGift);
    ASSERT_EQ(hub()->getPopupState(), MainUIDate::PS_GIFT_GIVE);
    tap(kPopupYes);
    // The popup closes back to MU_LOCK and not to MU_TROOPS, because the dormitory view is still
    // open beneath it.
    EXPECT_EQ(state(), MainUIDate::MU_LOCK);
    const DummyInfo d = save().getDummyInfo(3);
    EXPECT_EQ(d.affection, 100);
    EXPECT_EQ(d.nameOpen, 1);
    EXPECT_EQ(save().getItemCnt(4), 5);
    EXPECT_EQ(save().getQuestRepeatSave().word[0], gifts + 1);
    EXPECT_EQ(troops()->garage().giftCount(4)->string(), "x5");
    EXPECT_EQ(troops()->dormitory().affectionNumber()->string(), "100");
    EXPECT_GT(troops()->dormitory().affectionNumber()->actionCount(), 0u); // the pulse
    // 100 * 121 / 30 is 403.33.
    EXPECT_NEAR(troops()->dormitory().gauge()->contentSize().width, 403.33f, 0.01f);

    // Too few for the next one (46): the toast, nothing changes.
    askFor(4);
    tap(kGift);
    EXPECT_NE(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_TRUE(shows(MainMenuTroopsText::getMsg(2)));
    EXPECT_EQ(save().getItemCnt(4), 5);
}

TEST_F(Troops, TouchesWhileTheGiftPopupIsOpenChangeNothing)
{
    setAffection(1, 10);
    save().setItemCnt(0, 100);
    openCharacter(1);
    askFor(0);
    tap(kGift);
    ASSERT_EQ(hub()->getPopupState(), MainUIDate::PS_GIFT_GIVE);
    const std::string talk = troops()->dormitory().talkText()->string();
    // If the tap on Talk got through, it would take the 9 and the 7 and change the wish to gift 7.
    // Both outputs still waiting at the end prove that nothing was drawn.
    engine::Random::script({9, 7});
    for (Vec2 p : {kTalk, kBack, kHide, kRight, kNowhere}) {
        tap(p);
    }
    // The back key does not dismiss this popup either; it still needs an answer, and Yes then
    // works as usual.
    back();
    EXPECT_EQ(engine::Random::scriptedLeft(), 2u);
    EXPECT_EQ(save().getDummyInfo(1).giftIdx, 0);
    EXPECT_TRUE(troops()->dormitory().isOpen());
    EXPECT_FALSE(troops()->dormitory().interfaceHidden());
    EXPECT_EQ(troops()->dormitory().talkText()->string(), talk);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_GIFT_GIVE);
    tap(kPopupYes);
    EXPECT_EQ(save().getDummyInfo(1).affection, 11);
    EXPECT_EQ(save().getItemCnt(0), 94); // affection 10 wants 6
}

TEST_F(Troops, BrowsingWearsOwnedCostumesAndShowsOthersAsSilhouettes)
{
    // Character 0 now owns costumes 0 and 2 of its seven, which leaves 1 as a gap to browse
    // across.
    save().setDummyObject(0, 2, true);
    openCharacter(0);
    tap(kLeft); // already at the first
    EXPECT_EQ(troops()->dormitory().shownCostume(), 0);
    // Costume 1 is not owned: it is shown in black and the worn index in the save stays 0.
    tap(kRight);
    EXPECT_EQ(troops()->dormitory().costumeCounter()->string(), "2/7");
    EXPECT_EQ(troops()->dormitory().body()->color(), engine::colors::black);
    EXPECT_EQ(save().geDummyObjectIdx(0), 0);
    // Stopping on an owned costume wears it at once, without a confirmation, and saves index 2.
    tap(kRight);
    EXPECT_EQ(troops()->dormitory().body()->color(), engine::colors::white);
    EXPECT_EQ(save().geDummyObjectIdx(0), 2);

    tap(kBack);
    EXPECT_EQ(state(), MainUIDate::MU_TROOPS);
    // The view opens again on the worn costume, index 2, which the counter shows as 3 of 7.
    tapCharacter(0, 0);
    EXPECT_EQ(troops()->dormitory().costumeCounter()->string(), "3/7");
    EXPECT_EQ(troops()->dormitory().body()->color(), engine::colors::white);
    EXPECT_EQ(troops()->dormitory().costume()->textureName(), "cos0_2.png");
}

TEST_F(Troops, HiddenInterfaceComesBackOnTheNextTouchOrTheBackKey)
{
    openCharacter(2);
    // A wish brings up the gift button first, so the test can see that it does not return with the
    // rest of the interface.
    askFor(1);
    tap(kHide);
    EXPECT_TRUE(troops()->dormitory().interfaceHidden());
    EXPECT_FALSE(troops()->dormitory().costumeBar()->isVisible());
    back();
    EXPECT_FALSE(troops()->dormitory().interfaceHidden());
    EXPECT_TRUE(troops()->dormitory().costumeBar()->isVisible());
    EXPECT_TRUE(troops()->dormitory().button(TroopsDormitory::kTalk)->isVisible());
    EXPECT_FALSE(troops()->dormitory().button(TroopsDormitory::kGift)->isVisible());
    EXPECT_TRUE(troops()->dormitory().isOpen());

    tap(kHide);
    // This lands where the Talk button is, but with the interface hidden the touch is used up by
    // restoring it and no talk box opens.
    tap(kTalk); // only restores
    EXPECT_FALSE(troops()->dormitory().interfaceHidden());
    EXPECT_FALSE(troops()->dormitory().talkBox()->isVisible());
}

// --- garage -----------------------------------------------------------------------------------

TEST_F(Troops, GarageBubbleFollowsTheFingerAndGoesOnRelease)
{
    // The stock changes after the screen was built; the last check relies on that order.
    save().setItemCnt(13, 1234567);
    tapSlot(2);
    const TroopsGarage& g = troops()->garage();
    // The panel's lower left corner, (68, 180). Box positions are relative to it and the added 36
    // aims inside the box, so gift box 1 is touched at (187, 514).
    const Vec2 panel{270 - 202, 400 - 220};
    host->touchDown(panel + Vec2{83 + 36, 298 + 36}); // gift box 1
    host->step();
    EXPECT_TRUE(g.bubble()->isVisible());
    EXPECT_EQ(g.bubbleText()->string(), MainMenuTroopsText::getGiftName(1));
    // A gap between boxes keeps the last text, so the bubble does not flicker as the finger
    // crosses from one to the next.
    host->touchMove(panel + Vec2{80, 290}); // between boxes: unchanged
    host->step();
    EXPECT_EQ(g.bubbleText()->string(), MainMenuTroopsText::getGiftName(1));
    host->touchMove(panel + Vec2{5 + 36, 28 + 36}); // item box 5
    host->step();
    EXPECT_EQ(g.bubbleText()->string(), MainMenuTroopsText::getItemName(5));
    host->touchUp(panel + Vec2{5 + 36, 28 + 36});
    host->step();
    EXPECT_FALSE(g.bubble()->isVisible());
    // Item counts were written when the screen was built (before this stock).
    EXPECT_NE(g.itemCount(5)->string(), "x1,234,567");
}

// --- back key -----------------------------------------------------------------------------------

TEST_F(Troops, BackLeavesForTheLobbyFromEveryPage)
{
    enum Go { kTeamView, kInventoryView, kDormitoryList, kGarage };
    const struct {
        const char* name;
        Go go;
    } cases[] = {
        {"organizing, team view", kTeamView},
        {"organizing, inventory view", kInventoryView},
        {"dormitory list", kDormitoryList},
        {"garage", kGarage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp opened the screen for the first case; each later one starts in the lobby, where
        // the previous back key left it.
        if (troops() == nullptr) {
            tapMenu(1);
        }
        ASSERT_NE(troops(), nullptr);
        switch (c.go) {
        case kTeamView: break;
        case kInventoryView: tapMember(0); break;
        case kDormitoryList: tapSlot(1); break;
        case kGarage: tapSlot(2); break;
        }
        back();
        EXPECT_EQ(troops(), nullptr);
        EXPECT_NE(lobby(), nullptr);
        EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
        // One more frame lets the page change settle before the next case taps the menu.
        host->step();
    }
}

TEST_F(Troops, BackInTheDormitoryViewClosesBoxesThenTheView)
{
    // openCharacter is not used here because it closes the greeting itself, and the first back key
    // needs that box open.
    tapSlot(1);
    tapCharacter(0, 0);
    back(); // the greeting
    EXPECT_TRUE(troops()->dormitory().isOpen());
    EXPECT_FALSE(troops()->dormitory().talkBox()->isVisible());
    back();
    EXPECT_FALSE(troops()->dormitory().isOpen());
    EXPECT_EQ(state(), MainUIDate::MU_TROOPS);
    // The list must take touches again once the view is closed; the next tap opens character 1 to
    // prove it.
    EXPECT_TRUE(troops()->inventory().list()->isTouchEnabled());
    tapCharacter(0, 1); // opens another one
    EXPECT_EQ(troops()->dormitory().dummy(), 1);
}

} // namespace
