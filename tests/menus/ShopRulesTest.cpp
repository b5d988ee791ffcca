// What the shop's purchases do to a bare save: real-money grants, the
// other-item boxes, dummies, the exchange, the draw with scripted generator
// outputs, and the hit areas shared with the screen.

#include "MenuTestSupport.hpp"

#include "menus/ShopRules.hpp"

#include "app/JniRet.hpp"
#include "data/DummyInfo.hpp"
#include "data/EquipmentInfo.hpp"
#include "data/QuestSpecialChk.hpp"
#include "data/StageInformation.hpp"
#include "text/MainUIDate.hpp"

#include "engine/Random.hpp"

#include <array>
#include <limits>
#include <numeric>
#include <string>

namespace {

using Special = std::array<int, 5>;

class ShopRulesTest : public menutest::SaveFixture {
protected:
    // The language lives in the global sJniRet, which outlasts the fixture, so a test that changes
    // it would affect the next one.
    void TearDown() override
    {
        sJniRet.language.store(0);
        SaveFixture::TearDown();
    }

    // The tests below show what each word counts: 0 packages, 1 limited Qel packs, 2 dummy
    // purchases, 3 equipment draws, 4 all of these together plus the other-item boxes. Regular Qel
    // packs and drawn costumes add to none of them.
    [[nodiscard]] Special special() const
    {
        const QuestSpecialChk q = save->getQuestSpecialSave();
        return {q.word[0], q.word[1], q.word[2], q.word[3], q.word[4]};
    }
    // Sums kinds 0 to 7, so tests fix how many gifts arrived, not which ones.
    [[nodiscard]] int gifts() const
    {
        int n = 0;
        for (int g = 0; g < 8; ++g) {
            n += save->getItemCnt(g);
        }
        return n;
    }
    /// The save as the file holds it now.
    void reload()
    {
        // The reset comes first so that a value missing from the file shows up as its default
        // instead of surviving in memory from before.
        save->resetToDefaults();
        save->loadGame();
    }
    // Leaves no costume to draw, which makes each later draw equipment. The flags are set in
    // memory only; nothing is written to the file here.
    void ownEveryCostume()
    {
        for (int d = 0; d < 30; ++d) {
            for (int c = 0; c < MainUIDate::getIdxDummyObject(d); ++c) {
                save->setDummyObject(d, c, true);
            }
        }
    }
};

TEST_F(ShopRulesTest, QelPacksGrantBasePlusBonusAndLimitedOnesSellOnce)
{
    const struct {
        int pack;
        int qel;
        bool limited;
    } cases[] = {
        {0, 4000, true}, {1, 150000, true}, {2, 1100, false}, {4, 11100, false}, {9, 101000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("pack " + std::to_string(c.pack));
        // Clears the sold-out flags and quest counts of the previous case, which would otherwise
        // add up.
        save->resetToDefaults();
        // A balance other than zero shows that the grant is added and does not replace it: pack 2
        // gives 7 + 1100 = 1107.
        save->setQel(7);
        ShopRules::grantQelPack(c.pack);
        reload();
        EXPECT_EQ(save->getQel(), 7 + c.qel);
        EXPECT_EQ(ShopRules::qelPackSoldOut(c.pack), c.limited);
        EXPECT_EQ(special(), (c.limited ? Special{0, 1, 0, 0, 1} : Special{}));
    }
    save->resetToDefaults();
    ShopRules::grantQelPack(10); // not a pack: nothing
    ShopRules::grantQelPack(-1);
    EXPECT_EQ(save->getQel(), 0);
    EXPECT_EQ(special(), Special{});
}

TEST_F(ShopRulesTest, PackagesGrantWhatTheirCellsShow)
{
    struct Want {
        int qel, money;
        // Index j stands for item kind 8 + j, so package 2 with {10, 0, 0, 0, 20, 0} grants ten of
        // kind 8 and twenty of kind 12.
        std::array<int, 6> items; // kinds 8..13
        int gifts;
    };
    const struct {
        int k;
        Want want;
    } cases[] = {
        {0, {1200, 100000, {0, 0, 20, 20, 0, 0}, 0}},
        {2, {1800, 0, {10, 0, 0, 0, 20, 0}, 30}},
        {3, {2500, 0, {0, 1, 0, 20, 20, 0}, 0}},
        {4, {2200, 0, {0, 0, 40, 40, 40, 0}, 0}},
        {9, {88000, 1000000, {0, 5, 0, 100, 0, 0}, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("package " + std::to_string(c.k));
        save->resetToDefaults();
        for (int kind = 8; kind <= 13; ++kind) {
            // Each kind starts at 50, so those a package does not contain are checked as well:
            // they must still be 50.
            save->setItemCnt(kind, 50);
        }
        const int money = save->getMoney();
        ShopRules::grantPackage(c.k);
        reload();
        EXPECT_EQ(save->getQel(), c.want.qel);
        EXPECT_EQ(save->getMoney(), money + c.want.money);
        for (int j = 0; j < 6; ++j) {
            EXPECT_EQ(save->getItemCnt(8 + j), 50 + c.want.items[static_cast<std::size_t>(j)]) << "item " << 8 + j;
        }
        EXPECT_EQ(gifts(), c.want.gifts);
        EXPECT_NE(save->getShopPackageSolout(c.k), 0);
        EXPECT_EQ(special(), (Special{1, 0, 0, 0, 1}));
    }
}

TEST_F(ShopRulesTest, OtherItemBoxesRefuseInOrderQelTeamsKeys)
{
    const struct {
        const char* name;
        int box;
        int qel, teams, keys;
        // -1 lets the purchase through. Other values are also the number of the message the screen
        // shows: 0 for too little Qel, 19 for full teams, 20 for full keys.
        int refusal;
    } cases[] = {
        {"item box at its exact price", 0, 10, 3, 0, -1},
        {"item box one short", 1, 1199, 3, 0, 0},
        {"team box with four teams", 7, 3000, 4, 0, -1},
        {"team box at five teams", 7, 3000, 5, 0, 19},
        {"team box above five (an edited save)", 7, 3000, 6, 0, 19},
        {"team box short of Qel says Qel first", 7, 2999, 5, 0, 0},
        {"key box with 3 of 10", 8, 20, 3, 3, -1},
        {"key box full", 8, 20, 3, 10, 20},
        {"key box above the maximum", 8, 20, 3, 12, 20},
        {"key box short of Qel says Qel first", 8, 19, 3, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The save is not reset between cases; these three setters overwrite everything the cases
        // vary.
        save->setQel(c.qel);
        save->setTeamCnt(c.teams);
        save->setNowKey(c.keys);
        EXPECT_EQ(ShopRules::etcRefusal(c.box), c.refusal);
    }
}

TEST_F(ShopRulesTest, OtherItemPurchasesChargeCountTimesPrice)
{
    const struct {
        int box;
        int count;
        int item;
        // Box b sells item 8 + b. The cost is count x unit price, such as 2 x 1200 = 2400 for box
        // 1 and 7 x 50 = 350 for box 4.
        int cost;
    } cases[] = {
        {0, 1, 8, 10}, {1, 2, 9, 2400}, {2, 3, 10, 150}, {3, 1, 11, 50}, {4, 7, 12, 350}, {5, 20, 13, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("box " + std::to_string(c.box));
        save->resetToDefaults();
        save->setQel(5000);
        const int before = save->getItemCnt(c.item);
        ShopRules::buyItems(c.box, c.count);
        reload();
        EXPECT_EQ(save->getItemCnt(c.item), before + c.count);
        EXPECT_EQ(save->getQel(), 5000 - c.cost);
        EXPECT_EQ(save->getQuestRepeatSave().word[4], c.cost) << "Qel spent counts";
        // A purchase counts once whatever its quantity: twenty pieces from box 5 still add 1.
        EXPECT_EQ(special(), (Special{0, 0, 0, 0, 1}));
    }
}

TEST_F(ShopRulesTest, GiftsTeamsAndKeys)
{
    save->setQel(10000);
    ShopRules::buyGifts(3);
    // Three boxes hold 10 gifts each and cost 600 each: 10000 - 1800 = 8200.
    EXPECT_EQ(gifts(), 30);
    EXPECT_EQ(save->getQel(), 8200);

    save->setTeamCnt(4);
    ShopRules::buyTeam();
    EXPECT_EQ(save->getTeamCnt(), 5);
    EXPECT_EQ(save->getQel(), 5200);
    EXPECT_TRUE(ShopRules::teamsFull());
    ShopRules::buyTeam(); // at the cap: nothing, not even the price
    EXPECT_EQ(save->getTeamCnt(), 5);
    EXPECT_EQ(save->getQel(), 5200);

    save->setNowKey(3);
    ShopRules::refillKeys();
    EXPECT_EQ(save->getNowKey(), 10);
    EXPECT_EQ(save->getQel(), 5180);
    reload();
    EXPECT_EQ(save->getNowKey(), 10);
    EXPECT_EQ(save->getTeamCnt(), 5);
    EXPECT_EQ(gifts(), 30);
    // Gifts, one team and the key refill make three; the refused second team is not counted.
    EXPECT_EQ(special(), (Special{0, 0, 0, 0, 3}));
}

TEST_F(ShopRulesTest, NewDummyGetsItsTemplateASlotAndTheOrder)
{
    constexpr int kDummy = 5;
    ASSERT_FALSE(ShopRules::dummyOwned(kDummy));
    EXPECT_EQ(ShopRules::dummyPrice(kDummy), 1200);
    save->setQel(1200);
    save->setDummyOrder(9); // by id: the new one lands between the others
    ShopRules::buyNewDummy(kDummy);
    reload();
    EXPECT_EQ(save->getQel(), 0);
    // The bought dummy is compared with the game's own template. Copies start at 0, which means
    // owned with no extras; a negative count means not owned.
    const DummyInfo bought = save->getDummyInfo(kDummy);
    const DummyInfo model = StageInformation::callValue()->getDummyInfo(kDummy);
    EXPECT_EQ(bought.copies, 0);
    EXPECT_EQ(bought.level, model.level);
    EXPECT_EQ(bought.property, model.property);
    EXPECT_EQ(bought.attack, model.attack);
    int slots = 0;
    int previous = -1;
    // The inventory ends at the first -1. Each id must be greater than the one before, which also
    // rules out a dummy listed twice.
    for (int slot = 0; slot < 512 && save->getDummyInven(slot) != -1; ++slot, ++slots) {
        EXPECT_GT(save->getDummyInven(slot), previous) << "sorted by id";
        previous = save->getDummyInven(slot);
    }
    EXPECT_EQ(slots, 4);
    // Once the dummy is owned, the price drops from 1200 to 100, the price of one copy.
    EXPECT_EQ(ShopRules::dummyPrice(kDummy), 100);
    EXPECT_EQ(special(), (Special{0, 0, 1, 0, 1}));

    // Exactly three copies at 100. If the repeated buyNewDummy took anything, the copies could not
    // all be paid for.
    save->setQel(300);
    ShopRules::buyNewDummy(kDummy); // owned now: not bought twice
    ShopRules::buyDummyCopies(kDummy, 3);
    reload();
    EXPECT_EQ(save->getDummyInfo(kDummy).copies, 3);
    EXPECT_EQ(save->getQel(), 0);
    // Three copies bought in one call count as one purchase, so both words rise by 1.
    EXPECT_EQ(special(), (Special{0, 0, 2, 0, 2}));

    ShopRules::buyDummyCopies(6, 1); // not owned: no copies of it
    ShopRules::buyNewDummy(30);      // no such dummy
    EXPECT_LT(save->getDummyInfo(6).copies, 0);
    EXPECT_EQ(special(), (Special{0, 0, 2, 0, 2}));
}

TEST_F(ShopRulesTest, ExchangeAtExactBalances)
{
    const struct {
        int box;
        int qel;
        bool affordable;
        // The rate is 5 money for 1 Qel: 1000 gives 5000 and 50000 gives 250000.
        int money;
    } cases[] = {
        {0, 1000, true, 5000}, {0, 999, false, 0}, {3, 10000, true, 50000}, {7, 50000, true, 250000},
        {7, 49999, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("box " + std::to_string(c.box) + " with " + std::to_string(c.qel));
        save->resetToDefaults();
        save->setQel(c.qel);
        const int money = save->getMoney();
        // Stops the test on a wrong answer, so exchange is not reached with a balance that cannot
        // cover it.
        ASSERT_EQ(ShopRules::exchangeAffordable(c.box), c.affordable);
        if (!c.affordable) {
            continue;
        }
        ShopRules::exchange(c.box);
        reload();
        EXPECT_EQ(save->getQel(), 0);
        EXPECT_EQ(save->getMoney(), money + c.money);
    }
}

TEST_F(ShopRulesTest, DrawnEquipmentJoinsTheInventoryOnceThenCountsCopies)
{
    save->setItemCnt(13, 10);
    ASSERT_TRUE(ShopRules::drawAffordable(true));
    // Paying and drawing are separate calls. payDraw takes the ten items, and the draws below then
    // work with none left, so the caller has to check and pay first.
    ShopRules::payDraw(true);
    EXPECT_EQ(save->getItemCnt(13), 0);
    EXPECT_FALSE(ShopRules::drawAffordable(true));

    // Needs all kDrawSlots entries even for a single draw, because draw also empties the unused
    // ones.
    ShopRules::DrawResult r[ShopRules::kDrawSlots];
    // 50 of 0..99: equipment; then piece 41.
    engine::Random::script({50, 41});
    ShopRules::draw(true, r);
    EXPECT_EQ(r[0].id, 41);
    EXPECT_TRUE(r[0].equipment());
    for (int i = 1; i < ShopRules::kDrawSlots; ++i) {
        EXPECT_TRUE(r[i].empty());
    }
    reload();
    EXPECT_EQ(save->getEquipmentInfo(41).copies, 0);
    EXPECT_EQ(save->getEquipmentInven(0), 41);
    EXPECT_EQ(save->getEquipmentInven(1), -1);

    // Two numbers for each draw: 99 then piece 41, 10 then piece 3. Piece 41 is owned already and
    // gains a copy without a second slot; piece 3 is new and sorts in front of it.
    engine::Random::script({99, 41, 10, 3});
    ShopRules::draw(true, r);
    ShopRules::draw(true, r);
    reload();
    EXPECT_EQ(save->getEquipmentInfo(41).copies, 1);
    EXPECT_EQ(save->getEquipmentInven(0), 3) << "inventory sorted by id";
    EXPECT_EQ(save->getEquipmentInven(1), 41);
    EXPECT_EQ(save->getEquipmentInven(2), -1);
    EXPECT_EQ(special(), (Special{0, 0, 0, 3, 3}));
}

TEST_F(ShopRulesTest, CostumesComeAtTwoPercentByRejectionWhileAnyIsLeft)
{
    // r = 1: a costume. Dummy 16 (12 costumes), costume 0 owned: the try is
    // drawn again; 31 is out of 0..29 and drawn again inside randomNumber;
    // then dummy 16 costume 7.
    engine::Random::script({1, 16, 0, 31, 16, 7});
    const ShopRules::DrawResult r = ShopRules::drawOne();
    EXPECT_EQ(r.id, 16);
    EXPECT_EQ(r.costume, 7);
    EXPECT_FALSE(r.equipment());
    // All six numbers are used up, which shows that both rejections took place; a shorter path
    // would leave some behind.
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
    reload();
    EXPECT_NE(save->getDummyObject(16, 7), 0);
    EXPECT_EQ(special(), Special{}) << "costumes count toward no quest";

    // r = 2 is equipment, costumes left or not.
    engine::Random::script({2, 5});
    EXPECT_TRUE(ShopRules::drawOne().equipment());

    ownEveryCostume();
    EXPECT_FALSE(ShopRules::costumeLeft());
    // 0 would be a costume, but none is left, so the next number picks piece 6. The check has to
    // come before the tries, since with everything owned each try would be rejected without end.
    engine::Random::script({0, 6});
    const ShopRules::DrawResult e = ShopRules::drawOne();
    EXPECT_TRUE(e.equipment());
    EXPECT_EQ(e.id, 6);
}

TEST_F(ShopRulesTest, ElevenDrawsAlwaysFillElevenSlots)
{
    // With the costumes gone, all eleven results must be equipment, so the id range can be checked
    // on each. No numbers are scripted here.
    ownEveryCostume();
    ShopRules::DrawResult r[ShopRules::kDrawSlots];
    ShopRules::draw(false, r);
    for (const ShopRules::DrawResult& one : r) {
        EXPECT_TRUE(one.equipment());
        EXPECT_GE(one.id, 0);
        EXPECT_LT(one.id, 60);
    }
    EXPECT_EQ(special()[3], 11);
}

TEST_F(ShopRulesTest, EditedSaveCountsStayInRange)
{
    DummyInfo dummy = StageInformation::callValue()->getDummyInfo(2);
    // Adding 3 to the largest int would overflow; the count has to stay at the maximum.
    dummy.copies = std::numeric_limits<int>::max();
    save->setDummyInfo(2, dummy);
    save->setQel(1000);
    ShopRules::buyDummyCopies(2, 3);
    EXPECT_EQ(save->getDummyInfo(2).copies, std::numeric_limits<int>::max());

    EquipmentInfo piece = save->getEquipmentInfo(8);
    // Adding one to -5 would give -4, still not owned. A first draw has to set the count to 0
    // instead.
    piece.copies = -5; // any negative count: not owned
    save->setEquipmentInfo(8, piece);
    engine::Random::script({50, 8});
    ShopRules::drawOne();
    EXPECT_EQ(save->getEquipmentInfo(8).copies, 0);
    EXPECT_EQ(save->getEquipmentInven(0), 8);
}

TEST_F(ShopRulesTest, HitAreas)
{
    const struct {
        float x;
        // The samples fit columns 107 wide with a touchable part of 102, edges excluded: column 4
        // lies between 428 and 530. Gaps and both outer sides give -1.
        int column;
    } columns[] = {{0.0f, -1}, {0.5f, 0}, {101.5f, 0}, {102.0f, -1}, {105.0f, -1}, {107.5f, 1},
                   {214.5f, 2}, {428.5f, 4}, {525.0f, 4}, {529.5f, 4}, {530.0f, -1}};
    for (const auto& c : columns) {
        EXPECT_EQ(ShopRules::dummyColumn(c.x), c.column) << "x " << c.x;
    }
    const struct {
        engine::Vec2 p;
        // The edges 200, 350, 157 and 247 are outside, one unit further in is inside. The last
        // point, (270, 137), is the drawn button's centre, which this area does not cover.
        bool in;
    } areas[] = {{{270, 200}, true}, {{201, 158}, true}, {{349, 246}, true}, {{200, 200}, false},
                 {{350, 200}, false}, {{270, 157}, false}, {{270, 247}, false}, {{270, 137}, false}};
    for (const auto& a : areas) {
        EXPECT_EQ(ShopRules::inPackageBuyArea(a.p), a.in) << a.p.x << "," << a.p.y;
    }
    // The screen tests tap where the grid puts the boxes, so pin the grid:
    // two columns 270 apart, rows 100 apart from the top.
    const struct {
        int i;
        // Box i sits at x = 135 + 270 x (i % 2) and y = 590 - 100 x (i / 2), so box 3 is at (405,
        // 490).
        float x, y;
    } grid[] = {{0, 135, 590}, {1, 405, 590}, {3, 405, 490}, {8, 135, 190}};
    for (const auto& g : grid) {
        EXPECT_EQ(ShopRules::gridPoint(g.i).x, g.x) << g.i;
        EXPECT_EQ(ShopRules::gridPoint(g.i).y, g.y) << g.i;
    }
}

TEST_F(ShopRulesTest, EnglishAndJapaneseShowTheKoreanRowThatFits)
{
    for (int language : {1, 2}) {
        SCOPED_TRACE("language " + std::to_string(language));
        sJniRet.language.store(language);
        EXPECT_STREQ(ShopRules::message(13), "구매가 완료 되었습니다.");
        EXPECT_STREQ(ShopRules::message(14), "매진되었습니다.");
        EXPECT_STREQ(ShopRules::message(23), "구매에 실패하였습니다.");
        EXPECT_STREQ(ShopRules::itemTitle(0), "전투횟수 줄이기");
        EXPECT_STREQ(ShopRules::itemTitle(8), "열쇠");
        EXPECT_EQ(ShopRules::packageItemName(10), "Game Money");
        EXPECT_EQ(ShopRules::packageItemName(16), "수리공구");
        EXPECT_EQ(ShopRules::packageItemName(18), "");
    }
    // One past the last row gives an empty text, not a read beyond the table. The language is
    // still 2 from the loop.
    EXPECT_STREQ(ShopRules::message(24), "");
    EXPECT_STREQ(ShopRules::itemTitle(9), "");
}

} // namespace
