// The stored wave-table functions of stageIndex 180..449 writing into a
// battle's slots, and the battle layer's members that forward to them.

#include "battle/waves/StoredWaves180.hpp"
#include "battle/waves/StoredWaves180Data.hpp"

#include "battle/BattleFixture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

using TableFunction = void (*)(const waves::WaveTarget&, int);

// Ties one wave-table function to the battle member that forwards to it. The fixture tests call
// function with a WaveTarget of their own arrays; the battle test calls member on a running
// ShootingGame.
struct Member {
    int number; //!< n of initStageCreate<n>
    TableFunction function;
    void (ShootingGame::*member)(int);
};

// The order matters: a test picks a row with (stage - 180) / 30, so row 0 must serve 180..209 and
// row 8 must serve 420..449.
const Member kMembers[] = {
    {7, waves::initStageCreate7, &ShootingGame::initStageCreate7},
    {8, waves::initStageCreate8, &ShootingGame::initStageCreate8},
    {9, waves::initStageCreate9, &ShootingGame::initStageCreate9},
    {10, waves::initStageCreate10, &ShootingGame::initStageCreate10},
    {11, waves::initStageCreate11, &ShootingGame::initStageCreate11},
    {12, waves::initStageCreate12, &ShootingGame::initStageCreate12},
    {13, waves::initStageCreate13, &ShootingGame::initStageCreate13},
    {14, waves::initStageCreate14, &ShootingGame::initStageCreate14},
    {15, waves::initStageCreate15, &ShootingGame::initStageCreate15},
};

// First stageIndex of the member's thirty: number 7 gives 30 * 6 = 180, number 15 gives 30 * 14 =
// 420.
int base(const Member& m) { return 30 * (m.number - 1); }

// Slots start as a marker no table writes; kinds are 100 + entry, so that a
// slot tells which entry fed it.
class StoredWaves180 : public ::testing::Test {
protected:
    static constexpr WaveSlot kSentinel = {-7, -7.0f, -7.0f, -7.0f, -7};

    // Besides the run before each test, the tests call this again inside their loops, so that one
    // call's writes cannot pass for the next call's.
    void SetUp() override
    {
        slots.fill(kSentinel);
        for (std::size_t j = 0; j < kinds.size(); ++j) {
            kinds[j] = 100 + static_cast<std::int32_t>(j);
        }
    }

    // Refers to the fixture's own arrays, so a write through the target shows up in slots and a
    // change to kinds is seen by the next call.
    waves::WaveTarget target() { return {slots, kinds, 0, 1}; }

    static bool same(const WaveSlot& a, const WaveSlot& b)
    {
        // Compares bytes, not values: 0.0f and -0.0f count as different, and so would padding if
        // WaveSlot had it.
        return std::memcmp(&a, &b, sizeof(WaveSlot)) == 0;
    }

    // The slot a stored record makes from kind entry i.
    WaveSlot expected(int stage, std::size_t i) const
    {
        // Reads kinds at the time of the call, so it fits only slots written since kinds last
        // changed. Index i must be below the case's size.
        const waves::WaveTableRecord& r = waves::storedWaves180Case(stage)[i];
        return {kinds[i], r.fallTime, r.period, r.x, r.level};
    }

    std::array<WaveSlot, kWaveSlotCount> slots{};
    std::array<std::int32_t, kWaveSlotCount> kinds{};
};

TEST_F(StoredWaves180, IndicesOutsideTheTableWriteNothing)
{
    for (const Member& m : kMembers) {
        const int b = base(m);
        // Both near edges, the neighbouring tables and the int limits. For number 7 (b = 180)
        // these are 179 and 210, then 150 and 240. For INT_MIN a plain index - b would not fit an
        // int.
        for (const int index : {b - 1, b + 30, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                b - 30, b + 60, 450, 451, 0}) {
            SCOPED_TRACE("initStageCreate" + std::to_string(m.number) + "(" + std::to_string(index) + ")");
            SetUp();
            m.function(target(), index);
            for (std::size_t i = 0; i < slots.size(); ++i) {
                // An ASSERT ends the test at the first touched slot instead of reporting the whole
                // array for one bad index.
                ASSERT_TRUE(same(slots[i], kSentinel)) << "slot " << i;
            }
        }
    }
}

TEST_F(StoredWaves180, EachIndexIsWrittenByItsOwnTableAndNoOther)
{
    // Runs the nine functions on each of the 270 indices, which shows both that the ranges do not
    // overlap and that they leave no gap.
    for (int index = 180; index <= 449; ++index) {
        const std::size_t n = waves::storedWaves180Case(index).size();
        for (const Member& m : kMembers) {
            SCOPED_TRACE("initStageCreate" + std::to_string(m.number) + "(" + std::to_string(index) + ")");
            SetUp();
            m.function(target(), index);
            // Half-open range: 209 belongs to number 7 alone, and 210 fails its index < 210 and
            // belongs to number 8.
            const bool mine = index >= base(m) && index < base(m) + 30;
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (mine && i < n) {
                    ASSERT_TRUE(same(slots[i], expected(index, i))) << "slot " << i;
                } else {
                    // Covers two cases: a foreign table's index, where no slot may change, and the
                    // slots from n up in the right table, which must stay untouched after a short
                    // case.
                    ASSERT_TRUE(same(slots[i], kSentinel)) << "slot " << i;
                }
            }
        }
    }
}

TEST_F(StoredWaves180, KindsComeFromTheSameEntryAndMinusOneIsCopied)
{
    for (const int stage : {185, 348, 449}) {
        SetUp();
        // Entry 5 lies in the first sixteen records, while entry 31 is reached only by a 32-record
        // case. A table that skipped or replaced -1 or 0 would leave a different kind in the slot.
        kinds[5] = -1;
        kinds[31] = 0;
        // 185 gives row 0, 348 gives 168 / 30 = row 5 (330..359) and 449 gives 269 / 30 = row 8.
        kMembers[(stage - 180) / 30].function(target(), stage);
        const std::size_t n = waves::storedWaves180Case(stage).size();
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(slots[i].kind, kinds[i]) << stage << " record " << i;
        }
    }
    // The -1 record keeps its other four fields.
    SetUp();
    // Needed again because SetUp has just put 105 back into this entry.
    kinds[5] = -1;
    waves::initStageCreate7(target(), 185);
    EXPECT_EQ(slots[5].kind, -1);
    EXPECT_EQ(slots[5].fallTime, 20.0f);
    EXPECT_EQ(slots[5].period, 34.0f);
    EXPECT_EQ(slots[5].x, 0.0f);
    EXPECT_EQ(slots[5].level, 4);
    // The kinds themselves are only read.
    for (std::size_t j = 0; j < kinds.size(); ++j) {
        // Entry 5 must still hold the -1 set above and the others their 100 + j, so a function
        // that wrote through the kinds would show here.
        EXPECT_EQ(kinds[j], j == 5 ? -1 : 100 + static_cast<std::int32_t>(j));
    }
}

TEST_F(StoredWaves180, AShortCaseAfterALongOneLeavesTheLongOnesTail)
{
    for (const Member& m : kMembers) {
        // The first 32-record case and the first 16-record case of the table.
        int longCase = -1, shortCase = -1;
        // Takes the first stage of either length within the table's thirty. -1 stands for not
        // found, and the two ASSERTs below stop the test before it could be used as a stage.
        for (int s = base(m); s < base(m) + 30; ++s) {
            const std::size_t n = waves::storedWaves180Case(s).size();
            if (n == 32 && longCase < 0) {
                longCase = s;
            }
            if (n == 16 && shortCase < 0) {
                shortCase = s;
            }
        }
        ASSERT_GE(longCase, 0);
        ASSERT_GE(shortCase, 0);
        SCOPED_TRACE(std::to_string(longCase) + " then " + std::to_string(shortCase));
        SetUp();
        m.function(target(), longCase);
        kinds.fill(3); // the second call reads new kinds; the tail keeps the old ones
        m.function(target(), shortCase);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (i < 16) {
                // expected() now reads the refilled kinds, so these sixteen slots must carry kind
                // 3 along with the short case's times, x and level.
                EXPECT_TRUE(same(slots[i], expected(shortCase, i))) << "slot " << i;
            } else if (i < 32) {
                const waves::WaveTableRecord& r = waves::storedWaves180Case(longCase)[i];
                // Built by hand because expected() would give kind 3 here. Slot 16, for example,
                // must still hold kind 116 from the first call.
                EXPECT_TRUE(same(slots[i], WaveSlot{100 + static_cast<std::int32_t>(i), r.fallTime, r.period, r.x,
                                                    r.level}))
                    << "slot " << i;
            } else {
                EXPECT_TRUE(same(slots[i], kSentinel)) << "slot " << i;
            }
        }
    }
    // The same call twice writes the same records.
    SetUp();
    // 338 lies in number 12's range 330..359. Slots and kinds are not reset between the two calls,
    // so a result that depended on the earlier slot contents would differ.
    waves::initStageCreate12(target(), 338);
    const std::array<WaveSlot, kWaveSlotCount> once = slots;
    waves::initStageCreate12(target(), 338);
    EXPECT_EQ(std::memcmp(once.data(), slots.data(), sizeof once), 0);
}

// Through the battle layer: the members write the battle's own slots, and the
// endless table leaves the whole battle as it was.
class StoredWaves180Battle : public battletest::BattleTest {};

TEST_F(StoredWaves180Battle, MembersWriteTheBattlesSlotsAndEndlessChangesNothing)
{
    ShootingGame* g = startBattle(0, 0, 0, 1);
    for (const Member& m : kMembers) {
        // The last stage of each table, 209 for number 7 up to 449 for number 15.
        const int stage = base(m) + 29;
        SCOPED_TRACE(stage);
        for (WaveSlot& s : g->waveSlots) {
            // The battle's slots are reset for each member; otherwise records from the previous
            // stage could be taken for this one's.
            s = {-7, -7.0f, -7.0f, -7.0f, -7};
        }
        for (std::size_t j = 0; j < kWaveSlotCount; ++j) {
            // Starts at 200, not the fixture's 100, so a matching kind shows that the member read
            // this battle's propertyList.
            g->propertyList[j] = 200 + static_cast<std::int32_t>(j);
        }
        (g->*m.member)(stage);
        const waves::WaveCase records = waves::storedWaves180Case(stage);
        for (std::size_t i = 0; i < kWaveSlotCount; ++i) {
            if (i < records.size()) {
                EXPECT_EQ(g->waveSlots[i].kind, 200 + static_cast<std::int32_t>(i));
                EXPECT_EQ(g->waveSlots[i].period, records[i].period);
                EXPECT_EQ(g->waveSlots[i].level, records[i].level);
            } else {
                EXPECT_EQ(g->waveSlots[i].kind, -7) << i;
            }
        }
    }

    // Snapshot taken after the loop, so the slots hold stage 449's records and the marker beyond
    // them. An endless call that cleared or rewrote slots would therefore be visible.
    WaveSlot slots[kWaveSlotCount];
    float timers[kWaveSlotCount];
    std::int32_t kinds[kWaveSlotCount];
    std::memcpy(slots, g->waveSlots, sizeof slots);
    std::memcpy(timers, g->slotTimers, sizeof timers);
    std::memcpy(kinds, g->propertyList, sizeof kinds);
    // 180 and 449 are valid for the stored tables above, yet the endless member must ignore them
    // just like the out-of-range values.
    for (const int index : {450, 451, 0, 180, 449, -1, std::numeric_limits<int>::min(),
                            std::numeric_limits<int>::max()}) {
        g->initStageCreateEndless(index);
    }
    // The three comparisons run once after the eight calls, so a failure tells which array changed
    // but not which index did it.
    EXPECT_EQ(std::memcmp(slots, g->waveSlots, sizeof slots), 0);
    EXPECT_EQ(std::memcmp(timers, g->slotTimers, sizeof timers), 0);
    EXPECT_EQ(std::memcmp(kinds, g->propertyList, sizeof kinds), 0);
}

} // namespace
