// The stored wave-table functions of stageIndex 60..179 writing into a
// battle's slots, and the battle layer's members that forward to them.

#include "battle/waves/StoredWaves60.hpp"
#include "battle/waves/StoredWaves60Data.hpp"
#include "battle/waves/WaveDump.hpp"

#include "battle/BattleFixture.hpp"
#include "battle/WaveSpawner.hpp"
#include "data/PublicValue.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using waves::WaveCase;

using TableFunction = void (*)(const waves::WaveTarget&, int);

// Ties a table function to the thirty stages it owns, first..first + 29. The tests work out from
// first whether a call must fill slots or leave them all alone.
struct Operation {
    const char* name;
    TableFunction write;
    int first; //!< first stageIndex of its thirty
};

const Operation kOperations[] = {
    {"initStageCreate3", waves::initStageCreate3, 60},
    {"initStageCreate4", waves::initStageCreate4, 90},
    {"initStageCreate5", waves::initStageCreate5, 120},
    {"initStageCreate6", waves::initStageCreate6, 150},
};

// Slots start as a marker no table writes; kinds are 100 + entry, so a slot
// tells which entry fed it.
class StoredWaves60 : public ::testing::Test {
protected:
    // The kind is -7 rather than -1, so an untouched slot can be told from one a table has written
    // with a kind of -1.
    static constexpr WaveSlot kMarker = {-7, -7.0f, -7.0f, -7.0f, -7};

    // Besides the framework's call before each test, the tests call this by hand before a further
    // write, so that slots left by the previous stage cannot pass for fresh results.
    void SetUp() override
    {
        slots.fill(kMarker);
        for (std::size_t j = 0; j < kinds.size(); ++j) {
            kinds[j] = 100 + static_cast<std::int32_t>(j);
        }
    }

    waves::WaveTarget target() { return {slots, kinds, 0, 1}; }

    // Compares whole slots bytewise, so a change to a single field counts. With first equal to the
    // slot count nothing is compared and the answer is true.
    bool untouchedFrom(std::size_t first) const
    {
        for (std::size_t i = first; i < slots.size(); ++i) {
            if (std::memcmp(&slots[i], &kMarker, sizeof(WaveSlot)) != 0) {
                return false;
            }
        }
        return true;
    }

    std::array<WaveSlot, kWaveSlotCount> slots{};
    std::array<std::int32_t, kWaveSlotCount> kinds{};
};

TEST_F(StoredWaves60, EachStageIsWrittenByItsOwnFunctionOnly)
{
    for (int s = 60; s < 180; ++s) {
        const WaveCase records = waves::storedWaves60Case(s);
        for (const Operation& op : kOperations) {
            SCOPED_TRACE(std::string(op.name) + " stageIndex " + std::to_string(s));
            SetUp();
            op.write(target(), s);
            // For initStageCreate4 this means s < 90 or s >= 120. Such a call must not even clear
            // a slot, which is why the marker is looked for from slot 0.
            if (s < op.first || s >= op.first + 30) {
                EXPECT_TRUE(untouchedFrom(0));
                continue;
            }
            for (std::size_t i = 0; i < records.size(); ++i) {
                // The kind comes out as 100 + i only when record i is fed by entry i, so this also
                // pins that no stage here shifts its entries.
                EXPECT_EQ(slots[i].kind, 100 + static_cast<int>(i));
                EXPECT_EQ(slots[i].fallTime, records[i].fallTime);
                EXPECT_EQ(slots[i].period, records[i].period);
                EXPECT_EQ(slots[i].x, records[i].x);
                EXPECT_EQ(slots[i].level, records[i].level);
            }
            EXPECT_TRUE(untouchedFrom(records.size())) << "slots past the table";
        }
    }
}

TEST_F(StoredWaves60, AnIndexOutsideTheRangeWritesNothing)
{
    for (const Operation& op : kOperations) {
        // Both neighbours of the thirty are tried, 89 and 120 for initStageCreate4, and the int
        // extremes would expose a range check whose arithmetic overflows.
        for (const int index : {op.first - 1, op.first + 30, -1, INT_MIN, INT_MAX}) {
            SCOPED_TRACE(std::string(op.name) + " stageIndex " + std::to_string(index));
            SetUp();
            op.write(target(), index);
            EXPECT_TRUE(untouchedFrom(0));
        }
    }
}

TEST_F(StoredWaves60, KindsAreCopiedAsTheyStandAndOnlyRead)
{
    kinds[5] = -1; // an entry the property rules left off
    kinds[20] = -1;
    // The case needs more than 20 records, or entry 20 would not be read and slot 20 would still
    // hold the marker.
    waves::initStageCreate3(target(), 68); // 32 records
    EXPECT_EQ(slots[5].kind, -1);
    EXPECT_EQ(slots[5].fallTime, waves::storedWaves60Case(68)[5].fallTime) << "the other fields are set";
    EXPECT_EQ(slots[20].kind, -1);
    EXPECT_EQ(slots[20].x, 230.0f);
    for (std::size_t j = 0; j < kinds.size(); ++j) {
        EXPECT_EQ(kinds[j], j == 5 || j == 20 ? -1 : 100 + static_cast<int>(j));
    }
}

TEST_F(StoredWaves60, AfterTheDispatchersResetTheSlotsPastTheTableStayOff)
{
    struct Case {
        TableFunction write;
        int stage;
        std::size_t records;
    };
    for (const Case c : {Case{waves::initStageCreate3, 60, 16}, Case{waves::initStageCreate3, 68, 32},
                         Case{waves::initStageCreate6, 179, 16}, Case{waves::initStageCreate5, 137, 32}}) {
        SCOPED_TRACE(c.stage);
        // The table functions leave slots past their last record as they find them, so it is the
        // reset beforehand that turns those slots off.
        WaveSpawner::resetSlots(slots.data());
        c.write(target(), c.stage);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(slots[i].kind >= 0, i < c.records) << "slot " << i;
        }
        // Called again, the same slots.
        const std::array<WaveSlot, kWaveSlotCount> once = slots;
        c.write(target(), c.stage);
        EXPECT_EQ(std::memcmp(once.data(), slots.data(), sizeof once), 0);
    }
}

TEST_F(StoredWaves60, EqualStagesGiveEqualSlotsAndPeriodsStayAsStored)
{
    // Runs all four functions over fresh marker slots. At most one of them owns s, so their order
    // does not matter. The array is returned by value, so a later call leaves an earlier result
    // intact.
    const auto slotsOf = [&](int s) {
        SetUp();
        for (const Operation& op : kOperations) {
            op.write(target(), s);
        }
        return slots;
    };
    struct Same {
        int a, b;
    };
    // Most pairs lie in different functions: 93 belongs to initStageCreate4 and 150 to
    // initStageCreate6. The comparison takes in the marker slots after the records, so the record
    // counts must agree too.
    for (const Same p : {Same{93, 150}, Same{93, 153}, Same{93, 157}, Same{103, 160}, Same{113, 133}}) {
        const auto a = slotsOf(p.a);
        const auto b = slotsOf(p.b);
        EXPECT_EQ(std::memcmp(a.data(), b.data(), sizeof a), 0) << p.a << " and " << p.b;
    }
    // Neither the shortest nor the longest periods are raised or clamped.
    EXPECT_EQ(slotsOf(78)[21].period, 0.3f);
    int aboveSixty = 0;
    for (int s = 60; s < 180; ++s) {
        for (const WaveSlot& slot : slotsOf(s)) {
            aboveSixty += slot.kind >= 0 && slot.period > 60.0f ? 1 : 0;
        }
    }
    EXPECT_EQ(aboveSixty, 12);
}

TEST(StoredWaves60Dump, OneStLinePerStoredRecordInStageOrder)
{
    std::ostringstream out;
    waves::dumpWaveTablesCsv(out);
    std::istringstream in(out.str());
    int stage = 60;
    std::size_t record = 0;
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> field;
        std::stringstream fields(line);
        for (std::string f; std::getline(fields, f, ',');) {
            field.push_back(f);
        }
        // The dump holds other lines as well. The tag is tested first, so std::stoi sees the stage
        // field of ST lines only.
        if (field[0] != "ST" || std::stoi(field[1]) < 60 || std::stoi(field[1]) > 179) {
            continue;
        }
        SCOPED_TRACE(line);
        ASSERT_EQ(field.size(), 8u);
        // The dump marks no end of a stage, so the expected position moves on once the stage's
        // stored records are used up. This relies on each stage having at least one record.
        if (record == waves::storedWaves60Case(stage).size()) {
            ++stage;
            record = 0;
        }
        const waves::WaveTableRecord& r = waves::storedWaves60Case(stage)[record];
        EXPECT_EQ(std::stoi(field[1]), stage);
        EXPECT_EQ(std::stoul(field[2]), record);
        EXPECT_EQ(std::stoul(field[3]), record) << "the entry is the record";
        // The text is read back to a float and compared exactly, so the dump must print enough
        // digits to restore the stored value.
        EXPECT_EQ(std::strtof(field[4].c_str(), nullptr), r.fallTime);
        EXPECT_EQ(std::strtof(field[5].c_str(), nullptr), r.period);
        EXPECT_EQ(std::strtof(field[6].c_str(), nullptr), r.x);
        EXPECT_EQ(std::stoi(field[7]), r.level);
        ++record;
        ++lines;
    }
    // The loop checks just the lines it meets; the total and the last stage reached show that none
    // are absent at the end.
    EXPECT_EQ(lines, 2880);
    EXPECT_EQ(stage, 179);
}

} // namespace

namespace battletest {

// A Defence Nomal battle of act 6 gets no table from the dispatcher; the
// battle layer's stored-table members write over its own slots and kinds.
TEST_F(BattleTest, StoredTablesAreMembersNoModeCalls)
{
    PublicValue::callValue()->setBettleStageInfo(0, 0, 8, 10); // stageIndex 89
    ShootingGame* g = engine::make<ShootingGame>();
    ASSERT_EQ(g->stageIndex, 89);
    for (const WaveSlot& slot : g->waveSlots) {
        EXPECT_EQ(slot.kind, -1);
    }
    g->initStageCreate4(89);
    g->initStageCreate5(89);
    g->initStageCreate6(89);
    EXPECT_EQ(g->waveSlots[0].fallTime, 0.0f) << "89 belongs to initStageCreate3 only";
    g->initStageCreate3(89);
    const WaveCase records = waves::storedWaves60Case(89);
    for (std::size_t i = 0; i < kWaveSlotCount; ++i) {
        SCOPED_TRACE(i);
        if (i < records.size()) {
            // Record i takes property entry i here, so the battle's own propertyList supplies the
            // kind, which may itself be -1.
            EXPECT_EQ(g->waveSlots[i].kind, g->propertyList[i]);
            EXPECT_EQ(g->waveSlots[i].fallTime, records[i].fallTime);
            EXPECT_EQ(g->waveSlots[i].level, records[i].level);
        } else {
            EXPECT_EQ(g->waveSlots[i].kind, -1);
        }
    }
    step(); // the orphan dies at the end of the frame
}

} // namespace battletest
