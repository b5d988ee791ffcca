// The thirteen character inventory orders and the equipment order, on a
// fixture with empty slots, ties, signed zeros, infinities and NaN.

#include "SaveTestSupport.hpp"

#include "data/PublicValue.hpp"

#include <array>
#include <cmath>
#include <limits>

namespace {

// Exercises the sorting of the character and equipment inventories held in the save. The fixture
// fills a few slots with ids and gives those characters stats full of ties and special floats;
// funcDummyOrder then rearranges the slots, and the tests read them back through the save. Sorting
// moves ids among the slots that were already in use, so holes and unknown ids stay put. The
// character orders also write the save file, while the equipment order leaves that to its caller.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The index into stats equals the order number that sorts by it, from 0 to 8. Orders 9 to 11 use
// id, level and property.
struct Character {
    int id;
    float stats[9]; // attack, hp, attackSpeed, item, skill, skillWait, get, obtain, addDamage
    int level;
    int property;
};

// clang-format off
const Character kCharacters[] = {
    // id  attack hp   atkSpd item   skill skillW get    obtain addDmg  level prop
    {0,  {5.0f,  1.0f, 0.0f, -0.0f, kNaN, 6.0f, 1.0f,   60.0f, 2.0f},  3,    2},
    {3,  {9.0f,  2.0f, 0.0f, 0.0f,  kNaN, 5.0f, 3.0f,   50.0f, 1.0f},  1,    0},
    {5,  {5.0f,  3.0f, 0.0f, 1.0f,  1.0f, 4.0f, 3.0f,   40.0f, 2.0f},  3,    1},
    {7,  {1.0f,  4.0f, 0.0f, -1.0f, 2.0f, 3.0f, 2.0f,   30.0f, 1.0f},  2,    0},
    {12, {kNaN,  5.0f, 0.0f, 2.0f,  3.0f, 2.0f, -kInf,  20.0f, 2.0f},  1,    2},
    {25, {9.0f,  6.0f, 0.0f, 0.0f,  4.0f, 1.0f, kInf,   10.0f, 1.0f},  1,    1},
};
// clang-format on

// Slots of the fixture; slot 8 holds an id no character has, which reads as
// empty and stays where it is.
constexpr std::array<int, 9> kSlots = {5, -1, 3, 25, -1, 12, 0, 7, 31};
// The slots of kSlots that hold a fixture character, in ascending order. It must change together
// with kSlots: 1 and 4 are empty there, and 8 holds the unknown id.
constexpr int kUsedSlots[6] = {0, 2, 3, 5, 6, 7};

class InventoryOrder : public savetest::SaveFixture {
protected:
    // The base SetUp has to run first because the lines after it use save. All 512 slots are
    // cleared before the fixture ids go in, so no other character takes part in the sort.
    void SetUp() override
    {
        SaveFixture::SetUp();
        for (int slot = 0; slot < 512; ++slot)
            save->setDummyInven(slot, -1);
        for (std::size_t slot = 0; slot < kSlots.size(); ++slot)
            save->setDummyInven(static_cast<int>(slot), kSlots[slot]);
        for (const Character& c : kCharacters) {
            // The record is read, changed and written back, so fields not set here keep the values
            // the save had.
            DummyInfo d = save->getDummyInfo(c.id);
            d.attack = c.stats[0];
            d.hp = c.stats[1];
            d.attackSpeed = c.stats[2];
            d.item = c.stats[3];
            d.skill = c.stats[4];
            d.skillWait = c.stats[5];
            d.get = c.stats[6];
            d.obtain = c.stats[7];
            d.addDamage = c.stats[8];
            d.level = c.level;
            d.property = c.property;
            d.copies = 0;
            save->setDummyInfo(c.id, d);
        }
    }

    // Reads the ids in ascending slot order, so the array shows the sorted sequence with the holes
    // left out.
    [[nodiscard]] std::array<int, 6> usedSlots() const
    {
        std::array<int, 6> ids{};
        for (int i = 0; i < 6; ++i)
            ids[static_cast<std::size_t>(i)] = save->getDummyInven(kUsedSlots[i]);
        return ids;
    }
};

// Orders 0 to 8 sort from high to low with ties by higher id first; 9 to 11 sort from low to high
// with ties by lower id first. For order 3, ids 12 and 5 lead with 2 and 1, then 25, 3 and 0 tie
// because -0 equals +0, and 7 comes last with -1. NaN needs a rule of its own, since it compares
// false with any number and would leave a plain comparison without a consistent order.
TEST_F(InventoryOrder, EveryOrderPermutesOnlyTheUsedSlots)
{
    struct Case {
        int order;
        const char* name;
        std::array<int, 6> ids;
    };
    const Case cases[] = {
        {0, "attack: ties higher id first, NaN last", {25, 3, 5, 0, 7, 12}},
        {1, "hp", {25, 12, 7, 5, 3, 0}},
        {2, "attackSpeed: all equal, so by id descending", {25, 12, 7, 5, 3, 0}},
        {3, "item: -0 and +0 tie", {12, 5, 25, 3, 0, 7}},
        {4, "skill: NaNs last, among themselves higher id first", {25, 12, 7, 5, 3, 0}},
        {5, "skillWait", {0, 3, 5, 7, 12, 25}},
        {6, "get: infinities at the ends", {25, 5, 3, 7, 0, 12}},
        {7, "obtain", {0, 3, 5, 7, 12, 25}},
        {8, "addDamage", {12, 5, 0, 25, 7, 3}},
        {9, "id ascending", {0, 3, 5, 7, 12, 25}},
        {10, "level ascending, ties lower id first", {3, 12, 25, 7, 0, 5}},
        {11, "property ascending, ties lower id first", {3, 7, 5, 25, 0, 12}},
        {12, "labelled type, sorted by property like 11", {3, 7, 5, 25, 0, 12}},
    };
    // The inventory is not reset between cases, so each sort starts from the result of the one
    // before. Ties must therefore be settled by id and not by the starting position.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PublicValue::callValue()->funcDummyOrder(c.order);
        EXPECT_EQ(usedSlots(), c.ids);
        EXPECT_EQ(save->getDummyOrder(), c.order);
        EXPECT_EQ(save->getDummyInven(1), -1);
        EXPECT_EQ(save->getDummyInven(4), -1);
        // Read from the raw save data because the getter reports an id without a character as
        // empty.
        EXPECT_EQ(save->getSaveData().dummyInven[8], 31) << "an unknown id keeps its slot";
        EXPECT_EQ(save->getDummyInven(9), -1);
        // Every order saves what it did.
        const savetest::Bytes file = fileImage();
        // The size must match before the comparisons below reach into the buffer at struct
        // offsets.
        ASSERT_EQ(file.size(), kSaveFileSize);
        EXPECT_EQ(std::memcmp(file.data() + offsetof(SaveData, dummyInven), save->getSaveData().dummyInven,
                              sizeof(SaveData::dummyInven)),
                  0);
        // Compares the four bytes of the order as they lie in the file, which has the same layout
        // as SaveData.
        EXPECT_EQ(std::memcmp(file.data() + offsetof(SaveData, dummyOrder), &c.order, 4), 0);
    }
}

TEST_F(InventoryOrder, AnUnknownOrderIsOnlyStored)
{
    const std::array<int, 6> before = usedSlots();
    // 13 is one past the last order. The number is stored as given, but the slots neither move nor
    // get saved.
    PublicValue::callValue()->funcDummyOrder(13);
    EXPECT_EQ(save->getSaveData().dummyOrder, 13);
    EXPECT_EQ(save->getDummyOrder(), 9) << "an order out of range reads as the default";
    EXPECT_EQ(usedSlots(), before);
    EXPECT_FALSE(exists()) << "nothing is saved";
    PublicValue::callValue()->funcDummyOrder(-1);
    EXPECT_EQ(usedSlots(), before);
    // The fixture slots start out unsorted, so a sort by id would show here. funcOrderState leaves
    // both the slots and the file alone.
    PublicValue::callValue()->funcOrderState(9);
    EXPECT_EQ(usedSlots(), before);
    EXPECT_FALSE(exists());
}

TEST_F(InventoryOrder, SlotsAroundAHoleSortById)
{
    for (int slot = 0; slot < 512; ++slot)
        save->setDummyInven(slot, -1);
    // The ids are placed high first, with a hole between them. Sorting swaps them across slot 6
    // and does not pack them towards slot 0.
    save->setDummyInven(5, 25);
    save->setDummyInven(7, 3);
    PublicValue::callValue()->funcDummyOrder(9);
    EXPECT_EQ(save->getDummyInven(5), 3);
    EXPECT_EQ(save->getDummyInven(6), -1);
    EXPECT_EQ(save->getDummyInven(7), 25);
}

// The ids taking part are 900, 5, 5, 0 and 3 in slots 0, 2, 4, 5 and 511. Sorted they are 0, 3, 5,
// 5, 900 and go back into those same slots, so the duplicate survives and id 0 counts as a real
// item.
TEST_F(InventoryOrder, EquipmentSortsTheFirst512SlotsById)
{
    for (int slot = 0; slot < 1024; ++slot)
        save->setEquipmentInven(slot, -1);
    save->setEquipmentInven(0, 900);
    save->setEquipmentInven(2, 5);
    save->setEquipmentInven(3, 2000); // out of range: reads empty, keeps its slot
    save->setEquipmentInven(4, 5);
    save->setEquipmentInven(5, 0);
    save->setEquipmentInven(511, 3);
    // Ids 1 and 2 are lower than most of those in front, so they would move forward if the sort
    // reached past slot 511.
    save->setEquipmentInven(512, 1);
    save->setEquipmentInven(1023, 2);

    PublicValue::callValue()->funcEqOrder();

    EXPECT_EQ(save->getEquipmentInven(0), 0);
    EXPECT_EQ(save->getEquipmentInven(1), -1);
    EXPECT_EQ(save->getEquipmentInven(2), 3);
    // Needs the raw data, because the getter would report this slot as empty.
    EXPECT_EQ(save->getSaveData().equipmentInven[3], 2000);
    EXPECT_EQ(save->getEquipmentInven(4), 5);
    EXPECT_EQ(save->getEquipmentInven(5), 5);
    EXPECT_EQ(save->getEquipmentInven(511), 900);
    EXPECT_EQ(save->getEquipmentInven(512), 1) << "slots from 512 on are left alone";
    EXPECT_EQ(save->getEquipmentInven(1023), 2);
    EXPECT_FALSE(exists()) << "the equipment order leaves saving to its caller";
}

} // namespace
