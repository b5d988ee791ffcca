// The fixed wave-table functions writing into a battle's slots.

#include "battle/waves/FixedWaves.hpp"
#include "battle/waves/WaveCatalogue.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using waves::WaveCase;
using waves::WaveCatalogue;
using waves::WaveFamily;

using TableFunction = void (*)(const waves::WaveTarget&, int);

// A battle's slots and kinds: slots start as a marker that no table writes,
// kinds are 100 + entry so that a slot tells which entry fed it.
class FixedWaves : public ::testing::Test {
protected:
    // The kind -7 differs both from -1, which marks a slot that is off, and from the 100 + entry
    // values, so a slot that was written can be told from one that was not.
    static constexpr WaveSlot kUntouched = {-7, -7.0f, -7.0f, -7.0f, -7};

    // Runs before each test and is also called by hand inside the loops, where it wipes the slots
    // of the previous case and undoes changes made to kinds.
    void SetUp() override
    {
        slots.fill(kUntouched);
        for (std::size_t j = 0; j < kinds.size(); ++j) {
            kinds[j] = 100 + static_cast<std::int32_t>(j);
        }
    }

    // The target works on the fixture's own arrays, so what a table function writes can be read in
    // slots afterwards, and a change to kinds is seen by the next call.
    waves::WaveTarget target() { return {slots, kinds, 0, 1}; }

    int written() const
    {
        int n = 0;
        for (const WaveSlot& s : slots) {
            // Looks at the kind alone, so a slot that took -1 from an entry that is off still
            // counts as written.
            n += s.kind != kUntouched.kind ? 1 : 0;
        }
        return n;
    }

    // Compares all five fields, so a write to only some of them is noticed too. Exact float
    // comparison works because the marker values are copied, never calculated.
    static bool untouched(const WaveSlot& s)
    {
        return s.kind == kUntouched.kind && s.fallTime == kUntouched.fallTime && s.period == kUntouched.period &&
               s.x == kUntouched.x && s.level == kUntouched.level;
    }

    std::array<WaveSlot, kWaveSlotCount> slots{};
    std::array<std::int32_t, kWaveSlotCount> kinds{};
};

// Two functions share one family's stage range: the first handles 0 to split - 1, the second split
// to end - 1. With split 30 and end 60, index 29 belongs to the first and 30 to the second.
struct PairCase {
    const char* name;
    WaveFamily family;
    TableFunction first;
    TableFunction second;
    int split; //!< first index of the second function
    int end;   //!< one past the last index
};

// The second row runs different functions against the same Defence Nomal records as the first, so
// both sets must write the same tables. Emergency is the odd one, with its split at 20 and its end
// at 50.
const PairCase kPairs[] = {
    {"Defence Nomal", WaveFamily::DefenceNomal, waves::initStageCreate1, waves::initStageCreate2, 30, 60},
    {"Defence Nomal (forwards)", WaveFamily::DefenceNomal, waves::initDefSub0_0, waves::initDefSub0_1, 30, 60},
    {"Defence Emergency", WaveFamily::DefenceEmergency, waves::initDefSub1_0, waves::initDefSub1_1, 20, 50},
    {"Attack Normal", WaveFamily::AttackNormal, waves::initAttackSub0_0, waves::initAttackSub0_1, 30, 60},
};

TEST_F(FixedWaves, EachIndexIsWrittenByExactlyOneFunctionOfItsPair)
{
    for (const PairCase& pair : kPairs) {
        // Runs three indices past each end, where the catalogue must give an empty case and
        // neither function may write.
        for (int index = -3; index < pair.end + 3; ++index) {
            SCOPED_TRACE(std::string(pair.name) + " stageIndex " + std::to_string(index));
            const std::size_t n = WaveCatalogue::instance().stageCase(pair.family, index).size();
            const bool inRange = index >= 0 && index < pair.end;
            ASSERT_EQ(n != 0, inRange);

            SetUp();
            pair.first(target(), index);
            EXPECT_EQ(written(), index >= 0 && index < pair.split ? static_cast<int>(n) : 0);
            SetUp();
            pair.second(target(), index);
            EXPECT_EQ(written(), index >= pair.split && index < pair.end ? static_cast<int>(n) : 0);

            // The dispatcher's order: both functions, the same index.
            SetUp();
            // No reset between the two calls: the function that is not responsible must leave the
            // other's slots alone, or the count would differ.
            pair.first(target(), index);
            pair.second(target(), index);
            EXPECT_EQ(written(), static_cast<int>(n));
            for (std::size_t i = n; i < slots.size(); ++i) {
                EXPECT_TRUE(untouched(slots[i])) << "slot " << i << " past the case";
            }
        }
    }
}

TEST_F(FixedWaves, AnyIntOutsideTheRangesWritesNothing)
{
    // The values next to the int limits are those where adding or subtracting 30 would overflow,
    // and -30 would turn into a valid 0 if 30 were added. 450 and 451 are reachable in play, since
    // a Rescue stage index comes from a counter.
    const int extremes[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 29, -30, -1,
                            60,  61, 450, 451, std::numeric_limits<int>::max() - 29, std::numeric_limits<int>::max()};
    for (const PairCase& pair : kPairs) {
        for (const int index : extremes) {
            SCOPED_TRACE(std::string(pair.name) + " stageIndex " + std::to_string(index));
            // The slots are not reset between calls, so a single stray write would make the
            // following checks fail as well.
            pair.first(target(), index);
            pair.second(target(), index);
            EXPECT_EQ(written(), 0);
        }
    }
    // Emergency ends at 50, ten before the other families, and the list above has no value from 50
    // to 59.
    waves::initDefSub1_1(target(), 50);
    EXPECT_EQ(written(), 0);
}

TEST_F(FixedWaves, SlotsTakeTheKindOfTheirEntryAndTheRecordsValues)
{
    for (const PairCase& pair : kPairs) {
        for (int index = 0; index < pair.end; ++index) {
            SCOPED_TRACE(std::string(pair.name) + " stageIndex " + std::to_string(index));
            SetUp();
            // The slot fed by this entry must receive the -1 like any other kind; the record is
            // not skipped and the slots behind it do not move up.
            kinds[5] = -1; // an entry the property rules left off
            pair.first(target(), index);
            pair.second(target(), index);
            const WaveCase records = WaveCatalogue::instance().stageCase(pair.family, index);
            for (std::size_t i = 0; i < records.size(); ++i) {
                const WaveSlot& s = slots[i];
                EXPECT_EQ(s.kind, kinds[static_cast<std::size_t>(records[i].entry)]);
                EXPECT_EQ(s.fallTime, records[i].fallTime);
                EXPECT_EQ(s.period, records[i].period);
                EXPECT_EQ(s.x, records[i].x);
                EXPECT_EQ(s.level, records[i].level);
            }
            for (std::size_t j = 0; j < kinds.size(); ++j) {
                EXPECT_EQ(kinds[j], j == 5 ? -1 : 100 + static_cast<int>(j)) << "the kinds are only read";
            }
        }
    }
}

TEST_F(FixedWaves, ShiftedTriplesLeaveEntryThreeUnused)
{
    // These are the stages made of one Triples block. Slots 0 to 2 take entries 0 to 2, and from
    // slot 3 on the entry is one ahead of the slot, so slot 31 reads entry 32.
    for (const int index : {4, 14, 24, 34, 44, 54}) {
        SCOPED_TRACE(index);
        SetUp();
        waves::initStageCreate1(target(), index);
        waves::initStageCreate2(target(), index);
        EXPECT_EQ(slots[2].kind, 102);
        EXPECT_EQ(slots[3].kind, 104);
        EXPECT_EQ(slots[31].kind, 132);
        EXPECT_EQ(written(), 32);
    }
    waves::initStageCreate1(target(), 19);
    // Stage 19 puts a Centre block behind the Triples. Its first slot, 32, reads entry 32 again,
    // so two slots share one kind while entry 3 still feeds none.
    EXPECT_EQ(slots[31].kind, 132);
    EXPECT_EQ(slots[32].kind, 132);
    for (const WaveSlot& s : slots) {
        EXPECT_NE(s.kind, 103);
    }
}

TEST_F(FixedWaves, StageIndex39TakesEveryEntryOnce)
{
    waves::initStageCreate2(target(), 39);
    // Stage 39 also begins with Triples, but here slot and entry numbers agree all the way, so the
    // shift must not be applied to each Triples block.
    for (std::size_t i = 0; i < 64; ++i) {
        EXPECT_EQ(slots[i].kind, 100 + static_cast<int>(i));
    }
    SetUp();
    waves::initAttackSub0_1(target(), 39);
    for (std::size_t i = 0; i < 64; ++i) {
        EXPECT_EQ(slots[i].kind, 100 + static_cast<int>(i));
    }
}

TEST_F(FixedWaves, EmergencyStage29LeavesTheLastSlot)
{
    waves::initDefSub1_1(target(), 29);
    // One entry is skipped after slot 2, so slot 62 already reads entry 63, the last one used, and
    // slot 63 keeps its marker.
    EXPECT_EQ(written(), 63);
    EXPECT_TRUE(untouched(slots[63]));
    EXPECT_EQ(slots[2].kind, 102);
    EXPECT_EQ(slots[3].kind, 104);
    EXPECT_EQ(slots[62].kind, 163);
}

TEST_F(FixedWaves, EdgeCasesOfTheSpawnTiming)
{
    // Stage index 11: the last slot streams every half second.
    waves::initStageCreate1(target(), 11);
    EXPECT_EQ(slots[15].period, 0.5f);
    // Stage index 0: record 13 comes only after the 60 s of the stage.
    SetUp();
    waves::initStageCreate1(target(), 0);
    EXPECT_EQ(slots[13].period, 65.5f);
    // Slot timers begin at 4 s, so the first spawn comes after 65.5 - 4 = 61.5 s, later than the
    // stage timer runs.
    EXPECT_GE(slots[13].period - 4.0f, 60.0f);
    // The edge streams spawn from the first frame and every second.
    for (const int index : {12, 22, 32, 42, 52}) {
        SetUp();
        waves::initStageCreate1(target(), index);
        waves::initStageCreate2(target(), index);
        // Slot 32 is the one-slot Edge block that follows the two Curtain blocks in these stages.
        EXPECT_EQ(slots[32].x, 510.0f) << index;
        EXPECT_EQ(slots[32].period, 1.0f) << index;
    }
    // Columns beyond the right edge are kept as they are.
    SetUp();
    waves::initStageCreate2(target(), 44);
    for (std::size_t i = 25; i <= 27; ++i) {
        EXPECT_EQ(slots[i].x, 800.0f);
    }
    SetUp();
    waves::initStageCreate2(target(), 54);
    EXPECT_EQ(slots[31].x, 900.0f);
    // With the 4 s head start this stream first spawns after about 0.6 s and then every 4.6 s.
    EXPECT_EQ(slots[31].period, 4.6f);
}

TEST_F(FixedWaves, NucleusFunctionsAreEmpty)
{
    for (const int index : {0, 19, 29, 30, 59}) {
        waves::initDefSub2_0(target(), index);
        waves::initDefSub2_1(target(), index);
    }
    EXPECT_EQ(written(), 0);
}

TEST_F(FixedWaves, ApplyingACaseTwiceGivesTheSameSlots)
{
    waves::initAttackSub0_0(target(), 19);
    // A copy, not a reference, because the second call writes into the same slots.
    const auto first = slots;
    kinds[40] = 7;
    waves::initAttackSub0_0(target(), 19);
    for (std::size_t i = 0; i < 64; ++i) {
        const bool fedBy40 = slots[i].kind == 7;
        EXPECT_EQ(slots[i].period, first[i].period);
        // Only slot 40 reads entry 40 in this stage, so the new kind has to appear there and
        // nowhere else among the 64.
        EXPECT_EQ(fedBy40, i == 40) << "kinds are read again at each call";
    }
}

} // namespace
