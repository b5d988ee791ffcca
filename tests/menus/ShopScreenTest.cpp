// The shop on the headless host inside a running hub: pages, press feedback,
// the back key, the real-money path with the Java side's answers written into
// the exchange record as it writes them, the Qel purchases through their
// popups, and the draw's cards.

#include "HubFixture.hpp"

#include "menus/MainMenuShop.hpp"
#include "menus/ShopRules.hpp"

#include "data/DummyInfo.hpp"
#include "data/EquipmentInfo.hpp"
#include "text/MainMenuShopDate.hpp"

#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "engine/TableViewCell.hpp"

#include <cmath>
#include <string>

namespace {

using engine::Vec2;

// Opens the shop from the hub's menu before each test, so tests begin on the package page. Taps go
// through the host; results are read from the save, the hub's state and the nodes on screen.
// Real-money tests also play the store by writing its answer into sJniRet.
class ShopScreen : public menutest::HubFixture {
protected:
    void prepareSave(GameFile& s) override
    {
        // The values come from members so that a derived fixture can choose them in its
        // constructor, which runs before SetUp.
        s.setQel(qel);
        s.setTeamCnt(teams);
    }

    void SetUp() override
    {
        HubFixture::SetUp();
        tapMenu(MainUIDate::MU_SHOP);
        // A fatal failure in SetUp skips the test body, so no test goes on with a null shop.
        ASSERT_NE(shop(), nullptr);
    }

    void TearDown() override
    {
        // The purchase record is global; a request left unanswered by one test would otherwise
        // still be there in the next.
        sJniRet.resetPurchase();
        HubFixture::TearDown();
    }

    // Asks the hub each time because leaving the shop destroys it. The result is null while
    // another screen is open, and a pointer kept across a menu change would dangle.
    [[nodiscard]] MainMenuShop* shop() const { return hub()->shop(); }

    /// The Java side's answer to the purchase, as its native method writes it.
    static void answer(int result) { sJniRet.cashResult.store(result); }

    /// Presses a button of the popup that just opened.
    void pressPopup(Vec2 button)
    {
        // The first tap is used up in waking the popup; only the second one reaches the button.
        tap({270, 900}); // the popup goes live
        tap(button);
    }

    /// n and every parent are shown.
    static bool onScreen(const engine::Node* n)
    {
        // A node's own flag is not enough: labels on a hidden page may be visible themselves while
        // the page above them is not.
        for (; n != nullptr; n = n->parent()) {
            if (!n->isVisible()) {
                return false;
            }
        }
        return true;
    }
    // The root counts as being under itself.
    static bool under(const engine::Node* n, const engine::Node* root)
    {
        for (; n != nullptr; n = n->parent()) {
            if (n == root) {
                return true;
            }
        }
        return false;
    }
    /// Labels on screen under `root` reading `text`.
    [[nodiscard]] int shownLabels(const engine::Node* root, const std::string& text) const
    {
        // Searches the whole host and narrows down from there. The text must match completely, and
        // copies on hidden pages are left out.
        return static_cast<int>(host->findAll([&](const engine::Node& n) {
                                        const auto* l = dynamic_cast<const engine::Label*>(&n);
                                        return l != nullptr && l->string() == text && onScreen(l) && under(l, root);
                                    })
                                    .size());
    }
    // Looks below the whole hub, so it also finds notices and popups outside the shop's own layer.
    [[nodiscard]] bool shown(const char* text) const { return shownLabels(hub(), text) > 0; }
    [[nodiscard]] int shownSoldOutSigns(const engine::Node* root) const
    {
        return static_cast<int>(host->findAll([&](const engine::Node& n) {
                                        const auto* s = dynamic_cast<const engine::Sprite*>(&n);
                                        // Recognises a sign by its texture's name, so it works for
                                        // any page without knowing the node.
                                        return s != nullptr && s->textureName().find("soldout") != std::string::npos &&
                                               onScreen(s) && under(s, root);
                                    })
                                    .size());
    }

    static constexpr Vec2 kArrowUp{68 + 257, 260 + 208};
    static constexpr Vec2 kPackageBuy{270, 200}; //!< inside the buy area above the button
    static constexpr Vec2 kPackageButton{270, 137}; //!< the drawn button's centre

    int qel = 0;
    int teams = 3;
};

TEST_F(ShopScreen, OpensOnThePackagePageWithItsFirstPackage)
{
    EXPECT_EQ(shop()->page(), 0);
    for (int p = 0; p < MainMenuShop::kPages; ++p) {
        EXPECT_EQ(shop()->pageLayer(p)->isVisible(), p == 0) << "page " << p;
    }
    EXPECT_TRUE(shop()->packageTable()->isTouchEnabled());
    EXPECT_FALSE(shop()->dummyTable()->isVisible());
    // Hidden and deaf are checked separately, because a hidden list that still took touches would
    // react to taps meant for the page in front.
    EXPECT_FALSE(shop()->dummyTable()->isTouchEnabled());
    EXPECT_EQ(shownLabels(shop(), "1/10"), 1);
    EXPECT_EQ(shownLabels(shop(), "Game Money"), 1);
}

TEST_F(ShopScreen, PagesSwitchAndTheDummyListShowsPurchasesMadeMeanwhile)
{
    tapSlot(2);
    EXPECT_TRUE(shop()->dummyTable()->isVisible());
    EXPECT_TRUE(shop()->dummyTable()->isTouchEnabled());
    EXPECT_FALSE(shop()->packageTable()->isTouchEnabled());
    // "1,200" is the price of a dummy not yet owned, so counting these labels counts the unowned
    // dummies in view.
    const int unowned = shownLabels(shop()->dummyTable(), "1,200");
    EXPECT_GT(unowned, 0);

    tapSlot(3);
    EXPECT_FALSE(shop()->dummyTable()->isVisible());
    EXPECT_FALSE(shop()->dummyTable()->isTouchEnabled());
    EXPECT_TRUE(shop()->pageLayer(3)->isVisible());
    save().setQel(1200);
    // Buys behind the screen's back while another page is open. The list has to read the save
    // again when its page returns, which turns one "1,200" into the price of a copy.
    ShopRules::buyNewDummy(5);
    tapSlot(2);
    EXPECT_EQ(shownLabels(shop()->dummyTable(), "1,200"), unowned - 1);

    shop()->funcTitleMenu(7); // no such page: the old one goes, nothing comes
    for (int p = 0; p < MainMenuShop::kPages; ++p) {
        EXPECT_FALSE(shop()->pageLayer(p)->isVisible()) << "page " << p;
    }
    EXPECT_FALSE(shop()->dummyTable()->isTouchEnabled());
}

TEST_F(ShopScreen, PressFeedbackFollowsTheFingerAcrossBoxes)
{
    tapSlot(5);
    const auto scales = [this] {
        std::string s;
        for (int i = 0; i < MainMenuShop::kEtcBoxes; ++i) {
            // A pressed box shrinks to 0.9. The string has one character for each box, so a single
            // comparison shows both the pressed box and that no other stayed small.
            s += std::fabs(shop()->etcBox(i)->scale() - 0.9f) < 1e-6f ? 'x' : '.';
        }
        return s;
    };
    host->touchDown(ShopRules::gridPoint(0));
    host->step();
    EXPECT_EQ(scales(), "x........");
    host->touchMove(ShopRules::gridPoint(1));
    host->step();
    EXPECT_EQ(scales(), ".x.......");
    host->touchMove({270, 640}); // between and above the boxes
    host->step();
    EXPECT_EQ(scales(), ".........");
    // The finger is lifted where no box is, so nothing is bought although two boxes were pressed
    // on the way.
    host->touchUp({270, 640});
    host->step();
    EXPECT_EQ(state(), MainUIDate::MU_SHOP);
}

class ShopWithFiveTeams : public ShopScreen {
protected:
    // 5000 Qel covers the 3000 of a team, so the refusal can only come from the team limit.
    ShopWithFiveTeams() { teams = 5, qel = 5000; }
};

TEST_F(ShopWithFiveTeams, TeamBoxIsSoldOutAndRefuses)
{
    tapSlot(5);
    EXPECT_TRUE(onScreen(shop()->etcSoldOut()));
    tap(ShopRules::gridPoint(7));
    EXPECT_EQ(state(), MainUIDate::MU_SHOP);
    // The refusal is a notice, not a popup: the hub stays in the shop state and the page is free
    // at once.
    EXPECT_TRUE(shown(ShopRules::message(19)));
    EXPECT_FALSE(shop()->busy());
    EXPECT_EQ(save().getQel(), 5000);
}

TEST_F(ShopScreen, BackKeyLeavesForTheLobbyFromEveryPageOnlyWhenIdle)
{
    for (int page = 0; page < MainMenuShop::kPages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        // Each pass ends in the lobby, so from the second one on the shop has to be opened again.
        if (hub()->shop() == nullptr) {
            tapMenu(MainUIDate::MU_SHOP);
        }
        tapSlot(page);
        back();
        EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
        EXPECT_EQ(hub()->shop(), nullptr);
        EXPECT_NE(hub()->bettle(), nullptr);
    }
    tapMenu(MainUIDate::MU_SHOP);
    save().setTutoreal(100); // the hub tour would be running
    back();
    EXPECT_NE(hub()->shop(), nullptr);
    save().setTutoreal(-1);

    tapSlot(4);
    // Exactly the price of the first box. With less, a refusal would appear in place of the
    // question, and the back key would have no popup to be blocked by.
    save().setQel(1000);
    tap(ShopRules::gridPoint(0)); // the exchange question
    back();
    EXPECT_NE(hub()->shop(), nullptr) << "popup open";
    pressPopup(kPopupNo);
    back();
    EXPECT_EQ(hub()->shop(), nullptr);
}

// --- real money -----------------------------------------------------------------------

TEST_F(ShopScreen, QelPackAnsweredByTheStore)
{
    const struct {
        const char* name;
        int pack;
        int result; //!< -1: never answered
        int qel;
        bool soldOut;
    } cases[] = {
        {"limited pack bought", 0, 1, 4000, true},
        {"regular pack bought", 9, 1, 101000, false},
        {"purchase failed", 0, 0, 0, false},
        {"no answer", 4, -1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one save, so the balance and the flag of pack 0 are cleared. The flag's
        // index is 10 + pack; left set by the first case, it would stop the third from posting.
        save().setQel(0);
        save().setShopSolout(10, false);
        if (hub()->shop() == nullptr) {
            tapMenu(MainUIDate::MU_SHOP);
        }
        tapSlot(1);
        tap(ShopRules::gridPoint(c.pack));
        EXPECT_EQ(state(), MainUIDate::MU_LOCK);
        EXPECT_TRUE(shop()->busy());
        // The request as the Java side finds it: appState 0 with cashIdx naming the product. Qel
        // packs start at 10, so pack 9 posts 19; packages post their own number.
        EXPECT_EQ(sJniRet.appState.load(), 0);
        EXPECT_EQ(sJniRet.cashIdx.load(), 10 + c.pack);
        EXPECT_EQ(sJniRet.oneIn.load(), 1);
        host->runFor(0.5); // the store at work
        EXPECT_EQ(state(), MainUIDate::MU_LOCK);
        if (c.result < 0) {
            host->runFor(2);
            back();
            // Both ways out are tried and must do nothing. funcDownMenuBox further down skips the
            // lock because it is called directly, not through a tap.
            tapMenu(MainUIDate::MU_BATTLE);
            EXPECT_EQ(state(), MainUIDate::MU_LOCK) << "still waiting: the hub and the back key stay locked";
            EXPECT_NE(hub()->shop(), nullptr);
            EXPECT_EQ(save().getQel(), 0);
            // Leave it the only way left; the next case starts over.
            hub()->funcDownMenuBox(MainUIDate::MU_BATTLE);
            host->step();
            continue;
        }
        answer(c.result);
        // One step is enough for the shop to see the answer, grant the pack, clear the record and
        // open the result popup.
        host->step();
        EXPECT_EQ(save().getQel(), c.qel);
        EXPECT_EQ(sJniRet.appState.load(), -1) << "record idle again";
        EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW);
        EXPECT_EQ(shop()->qelSoldOut(0)->isVisible(), c.soldOut);
        answer(c.result); // a second answer: no request is pending
        // Makes the record look like a posted request that has been answered. The shop must go by
        // its own pending purchase, or the pack would be granted twice.
        sJniRet.appState.store(0);
        host->step(2);
        EXPECT_EQ(save().getQel(), c.qel) << "granted once";
        pressPopup(kPopupOk);
        EXPECT_EQ(state(), MainUIDate::MU_SHOP);
        EXPECT_FALSE(shop()->busy());
    }
}

TEST_F(ShopScreen, SoldOutLimitedPackPostsNothing)
{
    // Flag 11 belongs to pack 1. It is set after SetUp has already built the shop.
    save().setShopSolout(11, true);
    tapMenu(MainUIDate::MU_BATTLE); // the signs are read when the shop is built
    tapMenu(MainUIDate::MU_SHOP);
    tapSlot(1);
    EXPECT_TRUE(shop()->qelSoldOut(1)->isVisible());
    EXPECT_FALSE(shop()->qelSoldOut(0)->isVisible());
    tap(ShopRules::gridPoint(1));
    EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_SOLD_OUT);
    EXPECT_EQ(sJniRet.appState.load(), -1);
    // The sold-out popup holds the page just as a purchase does, until its button is pressed.
    EXPECT_TRUE(shop()->busy());
    pressPopup(kPopupOk);
    EXPECT_FALSE(shop()->busy());
    EXPECT_EQ(state(), MainUIDate::MU_SHOP);
}

TEST_F(ShopScreen, PackageBoughtFromItsButtonOrTheAreaAboveIt)
{
    // The drawn button (150 x 56 around (270, 137)) and the area above it
    // (200..350 x 157..247) both buy; the page around them does not.
    struct Case {
        const char* what;
        // The button spans x 195 to 345 and y 109 to 165, so (200, 112) is just inside while (270,
        // 105) and (190, 137) miss. (270, 250) lies just above the upper area, which ends at 247.
        Vec2 at;
        bool buys;
    } cases[] = {
        {"button centre", kPackageButton, true},
        {"button, lower left", {200, 112}, true},
        {"button, right end", {343, 137}, true},
        {"area above the button", kPackageBuy, true},
        {"area, top right", {349, 246}, true},
        {"below the button", {270, 105}, false},
        {"left of the button", {190, 137}, false},
        {"above the area", {270, 250}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tap(c.at);
        if (!c.buys) {
            EXPECT_EQ(sJniRet.appState.load(), -1);
            EXPECT_EQ(state(), MainUIDate::MU_SHOP);
            continue;
        }
        // The first package posts its own number, 0.
        EXPECT_EQ(sJniRet.cashIdx.load(), 0);
        EXPECT_EQ(state(), MainUIDate::MU_LOCK);
        answer(0); // declined: the page stays on sale for the next case
        host->step();
        pressPopup(kPopupOk);
        EXPECT_EQ(state(), MainUIDate::MU_SHOP);
        EXPECT_EQ(sJniRet.appState.load(), -1);
    }
}

TEST_F(ShopScreen, PackageBoughtOnceThenSoldOut)
{
    const int money = save().getMoney();
    tap(kPackageButton);
    EXPECT_EQ(sJniRet.cashIdx.load(), 0);
    EXPECT_EQ(state(), MainUIDate::MU_LOCK);
    // The list is off while the store is asked, so the player cannot scroll to another package
    // before the answer arrives.
    EXPECT_FALSE(shop()->packageTable()->isTouchEnabled());
    answer(1);
    host->step();
    EXPECT_EQ(save().getQel(), 1200);
    EXPECT_EQ(save().getMoney(), money + 100000);
    EXPECT_NE(save().getShopPackageSolout(0), 0);
    // The sign appears on the open page at once, without leaving the shop and coming back.
    EXPECT_EQ(shownSoldOutSigns(shop()->packageTable()), 1);
    EXPECT_FALSE(shop()->packageTable()->isTouchEnabled()) << "until the popup's button";
    pressPopup(kPopupOk);
    EXPECT_TRUE(shop()->packageTable()->isTouchEnabled());
    EXPECT_EQ(state(), MainUIDate::MU_SHOP);

    for (const Vec2 at : {kPackageButton, kPackageBuy}) { // sold out: ignored
        tap(at);
        // A sold-out package stays silent, unlike a sold-out Qel pack, which opens a popup.
        EXPECT_EQ(sJniRet.appState.load(), -1);
        EXPECT_EQ(state(), MainUIDate::MU_SHOP);
    }
}

TEST_F(ShopScreen, FailedPackageGrantsNothingAndFreesTheList)
{
    tap(kPackageBuy);
    answer(0);
    host->step();
    EXPECT_EQ(save().getQel(), 0);
    EXPECT_EQ(save().getShopPackageSolout(0), 0);
    // Success and failure share this popup state; only the message inside tells them apart.
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_PACKAGE_DONE);
    EXPECT_TRUE(shown(ShopRules::message(23)));
    EXPECT_FALSE(shop()->packageTable()->isTouchEnabled());
    pressPopup(kPopupOk);
    EXPECT_TRUE(shop()->packageTable()->isTouchEnabled());
    EXPECT_EQ(state(), MainUIDate::MU_SHOP);
}

TEST_F(ShopScreen, LeavingMidRequestGrantsNothingLater)
{
    tapSlot(1);
    tap(ShopRules::gridPoint(3));
    ASSERT_TRUE(shop()->purchase().pending());
    // Called directly because a tap on the menu would be ignored while the hub is locked.
    hub()->funcDownMenuBox(MainUIDate::MU_BATTLE);
    host->step();
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    // The lobby must take touches again; the lock set for the purchase may not outlive the shop.
    EXPECT_TRUE(lobby()->stageList(0)->isTouchEnabled());
    answer(1); // the store answers the request of a shop that is gone
    host->runFor(0.5);
    EXPECT_EQ(save().getQel(), 0);

    tapMenu(MainUIDate::MU_SHOP);
    tapSlot(1);
    // The late answer is still in the record when the new shop runs, but this shop has nothing
    // pending and must leave it alone.
    host->runFor(0.5);
    EXPECT_EQ(save().getQel(), 0) << "a new shop takes no answer it did not ask for";
    EXPECT_EQ(state(), MainUIDate::MU_SHOP);
    tap(ShopRules::gridPoint(2));
    answer(1);
    host->step();
    // Pack 2 pays 1100. The abandoned request was for pack 3, so a different amount would mean
    // that it had been granted as well.
    EXPECT_EQ(save().getQel(), 1100) << "only the pack posted now";
}

// --- paid in Qel -----------------------------------------------------------------------

TEST_F(ShopScreen, DummyBoughtFromItsColumnThenCopies)
{
    // Enough for the dummy at 1200 and one copy at 100, which leaves nothing for the last tap.
    save().setQel(1300);
    tapSlot(2);
    constexpr Vec2 kDummy5{50, 380};    // row 1, column 0
    // Screen x 109 is list x 104, so the list begins at 5. Column 0 ends at 102 and column 1
    // starts at 107; the tap falls in the gap.
    constexpr Vec2 kBetween{109, 380};  // list x 104: between columns 0 and 1
    tap(kBetween);
    EXPECT_EQ(state(), MainUIDate::MU_SHOP);
    tap(kDummy5);
    // An unowned dummy opens a different popup from an owned one, whose purchase adds a copy.
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_DUMMY_BUY_FIRST);
    EXPECT_FALSE(shop()->dummyTable()->isTouchEnabled());
    pressPopup(kPopupYes);
    EXPECT_TRUE(shop()->dummyTable()->isTouchEnabled());
    EXPECT_EQ(save().getDummyInfo(5).copies, 0);
    EXPECT_EQ(save().getQel(), 100);
    EXPECT_EQ(state(), MainUIDate::MU_SHOP);

    tap(kDummy5);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_DUMMY_BUY);
    pressPopup(kPopupNo);
    // No has to free the list just as Yes does, otherwise the page would stay dead after a
    // refusal.
    EXPECT_TRUE(shop()->dummyTable()->isTouchEnabled());
    EXPECT_EQ(save().getDummyInfo(5).copies, 0);
    tap(kDummy5);
    pressPopup(kPopupYes);
    EXPECT_EQ(save().getDummyInfo(5).copies, 1);
    EXPECT_EQ(save().getQel(), 0);
    // With no Qel left the tap brings only the notice, not a question that could not be paid.
    tap(kDummy5);
    EXPECT_TRUE(shown(ShopRules::message(0)));
    EXPECT_EQ(state(), MainUIDate::MU_SHOP);
}

TEST_F(ShopScreen, ExchangeAsksThenPays)
{
    save().setQel(1000);
    const int money = save().getMoney();
    tapSlot(4);
    tap(ShopRules::gridPoint(1)); // 2,000 Qel: refused
    EXPECT_TRUE(shown(ShopRules::message(0)));
    EXPECT_EQ(state(), MainUIDate::MU_SHOP);
    tap(ShopRules::gridPoint(0));
    EXPECT_TRUE(shop()->busy());
    pressPopup(kPopupNo);
    EXPECT_FALSE(shop()->busy());
    EXPECT_EQ(save().getQel(), 1000);
    tap(ShopRules::gridPoint(0));
    pressPopup(kPopupYes);
    EXPECT_EQ(save().getQel(), 0);
    EXPECT_EQ(save().getMoney(), money + 5000);
    // Also fixes the starting money at 1,000, and shows that the bar is redrawn after the exchange
    // and not only the save changed.
    EXPECT_EQ(shownLabels(hub(), "6,000"), 1) << "the top bar";
}

TEST_F(ShopScreen, GiftBoxesByTheQuantityChosen)
{
    // Exactly three boxes at 600. The quantity starts at 1, so two presses of the up arrow reach
    // 3.
    save().setQel(1800);
    tapSlot(5);
    tap(ShopRules::gridPoint(6));
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_BUY_GIFT);
    // Wakes the popup by hand, since pressPopup would go straight to a button and leave no room
    // for the arrows.
    tap({270, 900});
    tap(kArrowUp);
    tap(kArrowUp);
    tap(kPopupYes);
    EXPECT_EQ(save().getQel(), 0);
    int gifts = 0;
    for (int g = 0; g < 8; ++g) {
        gifts += save().getItemCnt(g);
    }
    EXPECT_EQ(gifts, 30);
    EXPECT_FALSE(shop()->busy());
}

TEST_F(ShopScreen, KeyShortcutRefillsThroughTheShop)
{
    save().setQel(20);
    save().setNowKey(3);
    // The keys and Qel were written directly into the save, so the top bar has to be told to read
    // them again.
    hub()->funcUpUINumberUpdate();
    tapMenu(MainUIDate::MU_BATTLE);
    // The key display in the top bar. From the lobby this one tap has to open the shop and then
    // its key question.
    tap({415, 928});
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_BUY_KEY);
    pressPopup(kPopupYes);
    EXPECT_EQ(save().getNowKey(), 10);
    EXPECT_EQ(save().getQel(), 0);
    EXPECT_EQ(shownLabels(hub(), "10/10"), 1);
}

// --- the draw ------------------------------------------------------------------------------

TEST_F(ShopScreen, SingleDrawThenElevenWithTheirCards)
{
    // Chosen to last for both draws and then fall short: 119 - 10 = 109, 109 - 100 = 9, one too
    // few for another single draw.
    save().setItemCnt(13, 119);
    tapSlot(3);
    EXPECT_EQ(shop()->toolboxCount()->string(), "119");
    const engine::Vec2 kTen{270, 480};
    const engine::Vec2 kOne{270, 280};

    tap(kOne);
    EXPECT_EQ(save().getItemCnt(13), 109);
    EXPECT_EQ(shop()->toolboxCount()->string(), "109");
    EXPECT_FALSE(shop()->drawBox(0)->isVisible());
    EXPECT_NE(shop()->card(0), nullptr);
    EXPECT_EQ(shop()->card(1), nullptr);
    EXPECT_TRUE(shop()->busy());
    EXPECT_EQ(state(), MainUIDate::MU_LOCK);
    tap(kOne); // busy: nothing
    EXPECT_EQ(save().getItemCnt(13), 109);
    host->runFor(1.4);
    EXPECT_FALSE(shop()->busy());
    EXPECT_EQ(state(), MainUIDate::MU_SHOP);
    // With a card lying open the same spot does not draw; the tap clears the result and brings the
    // boxes back, so no toolboxes are spent.
    tap(kOne); // puts the boxes back
    EXPECT_TRUE(shop()->drawBox(1)->isVisible());
    EXPECT_EQ(shop()->card(0), nullptr);
    EXPECT_TRUE(shop()->drawResult(0).empty());

    tap(kTen);
    EXPECT_EQ(save().getItemCnt(13), 9);
    for (int i = 0; i < MainMenuShop::kCards; ++i) {
        ASSERT_NE(shop()->card(i), nullptr);
        // The cards start as a pile with each one 20 lower than the last: card 0 at y 500, card 10
        // at y 300.
        EXPECT_EQ(shop()->card(i)->position(), (Vec2{270, 500 - 20.0f * static_cast<float>(i)}));
        EXPECT_FALSE(shop()->drawResult(i).empty());
    }
    host->runFor(1.4);
    EXPECT_FALSE(shop()->busy()) << "the cards may be tapped";
    EXPECT_EQ(state(), MainUIDate::MU_LOCK) << "the hub stays locked until they fan out";
    // Here the tap spreads the pile. The shop is busy again during the movement, and the hub is
    // released only when it ends.
    tap(kTen);
    EXPECT_TRUE(shop()->busy());
    host->runFor(1.2);
    EXPECT_FALSE(shop()->busy());
    EXPECT_EQ(state(), MainUIDate::MU_SHOP);
    // The positions after spreading; together with the pile above they show that the cards really
    // moved.
    EXPECT_EQ(shop()->card(10)->position(), (Vec2{50, 510}));
    EXPECT_EQ(shop()->card(0)->position(), (Vec2{270, 395}));
    tap(kTen); // boxes back
    EXPECT_TRUE(shop()->drawBox(0)->isVisible());
    EXPECT_EQ(shop()->card(0), nullptr);

    tap(kOne); // 9 toolboxes: refused
    EXPECT_TRUE(shown(ShopRules::message(22)));
    EXPECT_EQ(save().getItemCnt(13), 9);
    EXPECT_TRUE(shop()->drawBox(1)->isVisible());

    int drawn = 0;
    for (int e = 0; e < 60; ++e) {
        const int copies = save().getEquipmentInfo(e).copies;
        // The first piece is stored as 0 copies, so an owned piece was drawn copies + 1 times; a
        // negative count means never drawn.
        drawn += copies >= 0 ? copies + 1 : 0;
    }
    int costumes = 0;
    for (int d = 0; d < 30; ++d) {
        for (int c = 1; c < MainUIDate::getIdxDummyObject(d); ++c) {
            costumes += save().getDummyObject(d, c) != 0 ? 1 : 0;
        }
    }
    // One draw and then eleven. The draws are random, so equipment and costumes are only fixed in
    // their sum.
    EXPECT_EQ(drawn + costumes, 12);
}

} // namespace
