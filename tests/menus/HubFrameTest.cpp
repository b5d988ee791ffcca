// The hub's frame on the headless host: top bar, toasts, the quantity
// popup, the one-button popup, the shop route of the locked-team popup, and
// the save repairs made when the hub starts.

#include "HubFixture.hpp"

#include "menus/MainMenuShop.hpp"

#include "data/DummyInfo.hpp"
#include "text/MainMenuShopText.hpp"

#include "engine/Label.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Searches the whole tree for labels by exact text. labels() also counts hidden ones, so an empty
// result proves that the node is gone; shown() needs at least one visible.
class HubFrame : public menutest::HubFixture {
protected:
    [[nodiscard]] std::vector<const engine::Label*> labels(const std::string& text) const
    {
        std::vector<const engine::Label*> out;
        for (engine::Node* n : host->findAll([&](const engine::Node& node) {
                 const auto* l = dynamic_cast<const engine::Label*>(&node);
                 return l != nullptr && l->string() == text;
             })) {
            out.push_back(static_cast<const engine::Label*>(n));
        }
        return out;
    }
    [[nodiscard]] bool shown(const std::string& text) const
    {
        for (const engine::Label* l : labels(text)) {
            if (l->isVisible()) {
                return true;
            }
        }
        return false;
    }

    // The sums come to (225, 468) for down and (325, 468) for up.
    static constexpr Vec2 kArrowDown{68 + 157, 260 + 208};
    static constexpr Vec2 kArrowUp{68 + 257, 260 + 208};
};

TEST_F(HubFrame, TopBarFollowsTheSave)
{
    EXPECT_TRUE(shown("0/10"));
    EXPECT_TRUE(shown("1,000"));
    save().setNowKey(7);
    // The save starts with 1,000, so this brings it to 1,000 + 2,146,482,647 = 2,146,483,647: ten
    // digits, still 1,000,000 below the int maximum.
    save().addMoney(2147483647 - 1000000 - 1000);
    save().setQel(12345);
    hub()->funcUpUINumberUpdate();
    EXPECT_TRUE(shown("7/10"));
    EXPECT_TRUE(shown("2,146,483,647"));
    EXPECT_TRUE(shown("12,345"));
}

TEST_F(HubFrame, ToastsOverlapAndGoAway)
{
    hub()->funcMsg("first");
    hub()->funcMsg("second");
    host->step();
    EXPECT_EQ(labels("first").size(), 1u);
    EXPECT_EQ(labels("second").size(), 1u);
    // Both toasts were in the tree at once, so the second does not replace the first. After 1.5 s
    // the labels must be removed, not just hidden.
    host->runFor(1.5);
    EXPECT_TRUE(labels("first").empty());
    EXPECT_TRUE(labels("second").empty());
}

TEST_F(HubFrame, QuantityArrowsStepTheCountAndThePrice)
{
    // 170 Qel at 50 each pays for 3 (150) but not 4 (200). After the first tap gives 2, two more
    // go to 3 and back to 1, and one down from 1 wraps to 3, priced 3 x 50 = 150.
    save().setQel(170);
    hub()->funcPopupCall(MainMenuShopText::getMsg(4), "(50QEL)", 2, MainUIDate::PS_BUY_HORIZONTAL, "", true);
    tap({270, 900}); // the popup goes live
    tap(kArrowUp);
    EXPECT_EQ(hub()->funcPopupItemCnt(), 2);
    EXPECT_TRUE(shown("(100QEL)"));
    tap(kArrowUp);
    tap(kArrowUp);
    EXPECT_EQ(hub()->funcPopupItemCnt(), 1);
    tap(kArrowDown);
    EXPECT_EQ(hub()->funcPopupItemCnt(), 3);
    EXPECT_TRUE(shown("(150QEL)"));
    EXPECT_EQ(state(), MainUIDate::MU_POPUP); // arrows never close it
    tap(kPopupNo);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    EXPECT_EQ(hub()->funcPopupItemCnt(), 1); // the next quantity popup starts at 1
}

TEST_F(HubFrame, OneButtonPopupIgnoresWhereTheSecondWouldBe)
{
    hub()->funcPopupCall("notice", "", 1, MainUIDate::PS_HELP, "", true);
    // A first touch is already answered by the popup, so only the missing second button can
    // explain that it stays open.
    tap({380, 322}); // right of the single button
    EXPECT_EQ(state(), MainUIDate::MU_POPUP);
    tap(kPopupOk);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
}

TEST_F(HubFrame, LockedTeamPopupLeadsToTheShopsItemPage)
{
    // Starting from the troops screen shows that Yes leaves the menu the popup was opened on
    // instead of returning to it.
    tapMenu(MainUIDate::MU_TROOPS);
    hub()->funcPopupCall("locked", "", 0, MainUIDate::PS_GO_TROOPS_BUY, "", true);
    tap({270, 900});
    tap(kPopupYes);
    EXPECT_EQ(state(), MainUIDate::MU_SHOP);
    ASSERT_NE(hub()->shop(), nullptr);
    EXPECT_EQ(hub()->shop()->page(), 5);
}

TEST_F(HubFrame, LockedHubShowsNoPressFeedback)
{
    hub()->setMainMenuState(MainUIDate::MU_LOCK);
    host->touchDown({45, 53});
    host->step();
    // A pressed box is recognised by its scale of 0.9, compared with a tolerance because it is a
    // float; finding no such node under the finger is the pass.
    const auto* box = host->find([](const engine::Node& n) {
        return n.boundingBox().contains({45, 53}) && std::abs(n.scale() - 0.9f) < 1e-6f;
    });
    EXPECT_EQ(box, nullptr);
    host->touchUp({45, 53});
    host->step();
    hub()->setMainMenuState(MainUIDate::MU_BATTLE);
}

class OldSave : public menutest::HubFixture {
protected:
    void prepareSave(GameFile& s) override
    {
        s.setGameVer(2);
        s.setGiftCode(5, true);
        s.setGiftCode(20, true);
        s.setGiftCode(511, true);
        // Dummy 7 owned but missing from the inventory.
        DummyInfo d = s.getDummyInfo(7);
        d.copies = 0;
        s.setDummyInfo(7, d);
    }
};

TEST_F(OldSave, HubStartMendsAnOldSave)
{
    EXPECT_EQ(save().getGameVer(), 3);
    // One flag must survive and two must be cleared, so wiping the whole list fails as surely as
    // leaving it alone.
    EXPECT_EQ(save().getGiftCode(5), 1);
    EXPECT_EQ(save().getGiftCode(20), 0);
    EXPECT_EQ(save().getGiftCode(511), 0);
    bool found = false;
    // The repair may pick any slot, so all 512 are searched.
    for (int slot = 0; slot < 512; ++slot) {
        found = found || save().getDummyInven(slot) == 7;
    }
    EXPECT_TRUE(found);
    save().loadGame(); // and it was written
    EXPECT_EQ(save().getGameVer(), 3);
}

} // namespace
