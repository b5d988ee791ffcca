// The supply warehouses' reward rolls.

#include "SaveTestSupport.hpp"

#include "data/SupplyRewardTable.hpp"

#include <memory>
#include <vector>

namespace {

class SupplyRewards : public savetest::SaveFixture {};

TEST_F(SupplyRewards, ARareFirstKindIsAlwaysDrawnAgain)
{
    // u(0, 14) masks 4 bits; 15 is rejected.
    engine::Random::script({9, 9, 3, 15, 14, 14, 14, 0});
    // How the eight outputs are used: 9 is rare and drawn again, giving 9; then 3; then 15 is
    // rejected, 14 is rare and its second draw 14 stays; then 14 is rare and its second draw is 0.
    save->setBettleGiftKind(1);
    EXPECT_EQ(save->getBettleGiftKind(1, 0), 9) << "the second draw is kept whatever it is";
    EXPECT_EQ(save->getBettleGiftKind(1, 1), 3);
    EXPECT_EQ(save->getBettleGiftKind(1, 2), 14);
    EXPECT_EQ(save->getBettleGiftKind(1, 3), 0);
    // Nothing left over shows that each rare kind cost exactly one extra draw.
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
}

TEST_F(SupplyRewards, AmountsFollowTheKindAndWarehouse)
{
    // The rare 14 is replaced by 5, so the four kinds are 13, 5, 8, 8 and the amounts below depend
    // on that order.
    engine::Random::script({13, 14, 5, 8, 8});
    save->setBettleGiftKind(2);
    ASSERT_EQ(save->getBettleGiftKind(2, 0), 13);
    ASSERT_EQ(save->getBettleGiftKind(2, 1), 5);
    // Money of warehouse 2 masks 16 bits (50,001 values), a gift 2 bits, keys 1 bit.
    engine::Random::script({0, 2, 0xFFFFu, 0x1000u});
    save->setBettleGiftNumber(2);
    // A draw of 0 gives the lowest amount of the row.
    EXPECT_EQ(save->getBettleGiftNumber(2, 0), 100000);
    EXPECT_EQ(save->getBettleGiftNumber(2, 1), 6) << "gift of warehouse 2: 4 + 2";
    EXPECT_EQ(save->getBettleGiftNumber(2, 2), 2) << "keys: 1 + the lowest bit of 0xFFFF";
    EXPECT_EQ(save->getBettleGiftNumber(2, 3), 1);
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
}

TEST_F(SupplyRewards, SeededRollsStayInsideTheirRows)
{
    engine::Random::reseed(7);
    // Counts final kinds 9 and 14 in all four slots, not only the first.
    int rareFirst = 0;
    for (int round = 0; round < 300; ++round)
        for (int k = 0; k < 3; ++k) {
            save->setBettleGiftKind(k);
            save->setBettleGiftNumber(k);
            for (int i = 0; i < 4; ++i) {
                const int kind = save->getBettleGiftKind(k, i);
                const int amount = save->getBettleGiftNumber(k, i);
                ASSERT_TRUE(kind >= 0 && kind <= 14);
                ASSERT_GE(amount, rewardMin[kind][k]) << "kind " << kind << " warehouse " << k;
                ASSERT_LE(amount, rewardMax[kind][k]) << "kind " << kind << " warehouse " << k;
                rareFirst += (kind == 9 || kind == 14) ? 1 : 0;
            }
        }
    // 3,600 rolls, each rare kind 2/225: about 64 in all.
    EXPECT_GT(rareFirst, 25);
    // Without the second draw the rare kinds would make up 2 of 15 rolls, about 480, far above
    // this limit.
    EXPECT_LT(rareFirst, 110);
}

// 9 and 14 are missing from the scripted kinds because either would trigger a second draw and
// shift the outputs, breaking the k * 4 + i lookup below.
TEST_F(SupplyRewards, TheFirstStartImageRollsKindsThenAmounts)
{
    // Twelve kinds (warehouses 0, 1, 2 in order), then twelve amounts, all at their minimum.
    std::vector<std::uint32_t> outputs = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13};
    outputs.resize(24, 0u);
    engine::Random::script(outputs);
    // The constructor itself does the rolling, so the script must be set first. The image is about
    // 400 KB, hence the heap.
    const auto image = std::make_unique<SaveData>();
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i) {
            const int kind = static_cast<int>(outputs[static_cast<std::size_t>(k * 4 + i)]);
            EXPECT_EQ(image->bettleGiftKind[k][i], kind);
            EXPECT_EQ(image->bettleGiftNumber[k][i], rewardMin[kind][k]);
        }
}

TEST_F(SupplyRewards, FuncGiftGiveDrawsOneAmountAndChangesNothing)
{
    const savetest::Bytes before = savetest::imageBytes(save->getSaveData());
    const SaveData& image = save->getSaveData();
    for (int round = 0; round < 100; ++round) {
        const int qel = image.funcGiftGive(14, 2);
        ASSERT_TRUE(qel >= 20 && qel <= 30) << qel;
        const int money = image.funcGiftGive(13, 0);
        ASSERT_TRUE(money >= 10000 && money <= 20000) << money;
    }
    // Kind 15 and warehouse 3 are each one past the table and give 0.
    EXPECT_EQ(image.funcGiftGive(15, 0), 0);
    EXPECT_EQ(image.funcGiftGive(0, 3), 0);
    EXPECT_TRUE(savetest::imageBytes(save->getSaveData()) == before);
}

} // namespace
