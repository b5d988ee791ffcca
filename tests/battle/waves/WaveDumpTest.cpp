// The CSV view of the fixed wave tables.

#include "battle/waves/StoredWaves180Data.hpp"
#include "battle/waves/StoredWaves60Data.hpp"
#include "battle/waves/WaveCatalogue.hpp"
#include "battle/waves/WaveDump.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using waves::WaveCatalogue;
using waves::WaveFamily;

// Checks the CSV text from dumpWaveTablesCsv against the wave tables themselves. dumpLines
// captures the output as lines and split cuts a row into fields; the first test then walks the
// catalogue cases and the stored cases in output order, with one running index into the lines. The
// second test pins the exact spelling of chosen rows. split yields no field after a trailing
// comma, so a row with an empty last column comes out one field short and fails the count of
// eight.
std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) {
        out.push_back(field);
    }
    return out;
}

// Runs the whole dump afresh on each call. A final newline adds no empty line at the end, so the
// size is the header plus the records.
std::vector<std::string> dumpLines()
{
    std::ostringstream out;
    waves::dumpWaveTablesCsv(out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(WaveDump, OneLinePerRecordThatGivesBackTheExactFloats)
{
    const std::vector<std::string> lines = dumpLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "table,stage,record,entry,fall,period,x,level");
    // The header plus the five table sizes make 15604 lines. This is an ASSERT because the loops
    // below index lines without a bounds check of their own.
    ASSERT_EQ(lines.size(), 1u + 2060u + 1835u + 2156u + 2880u + 6672u);

    struct Family {
        WaveFamily family;
        const char* name;
    };
    // Starts past the header and is shared by both walks below. It advances once per record and
    // never per stage, so a missing or extra row shifts all later comparisons.
    std::size_t line = 1;
    for (const Family f : {Family{WaveFamily::DefenceNomal, "DN"}, Family{WaveFamily::DefenceEmergency, "DE"},
                           Family{WaveFamily::AttackNormal, "AN"}}) {
        for (int stage = 0; stage < WaveCatalogue::caseCount(f.family); ++stage) {
            const waves::WaveCase records = WaveCatalogue::instance().stageCase(f.family, stage);
            for (std::size_t i = 0; i < records.size(); ++i, ++line) {
                SCOPED_TRACE(lines[line]);
                const std::vector<std::string> field = split(lines[line]);
                ASSERT_EQ(field.size(), 8u);
                EXPECT_EQ(field[0], f.name);
                EXPECT_EQ(std::stoi(field[1]), stage);
                EXPECT_EQ(std::stoul(field[2]), i);
                EXPECT_EQ(std::stoi(field[3]), records[i].entry);
                // strtof parses straight to float, so the comparison can be exact with no
                // tolerance; going through double could round twice.
                EXPECT_EQ(std::strtof(field[4].c_str(), nullptr), records[i].fallTime);
                EXPECT_EQ(std::strtof(field[5].c_str(), nullptr), records[i].period);
                EXPECT_EQ(std::strtof(field[6].c_str(), nullptr), records[i].x);
                EXPECT_EQ(std::stoi(field[7]), records[i].level);
            }
        }
    }
    // The stored tables follow, stage 60..449.
    for (int stage = 60; stage <= 449; ++stage) {
        // The stored cases come from two sources that meet at 180: stage 179 is read from the
        // first and stage 180 from the second.
        const waves::WaveCase records = stage < 180 ? waves::storedWaves60Case(stage) : waves::storedWaves180Case(stage);
        for (std::size_t i = 0; i < records.size(); ++i, ++line) {
            SCOPED_TRACE(lines[line]);
            const std::vector<std::string> field = split(lines[line]);
            ASSERT_EQ(field.size(), 8u);
            EXPECT_EQ(field[0], "ST");
            EXPECT_EQ(std::stoi(field[1]), stage);
            EXPECT_EQ(std::stoul(field[2]), i);
            EXPECT_EQ(std::stoi(field[3]), records[i].entry);
            EXPECT_EQ(std::strtof(field[4].c_str(), nullptr), records[i].fallTime);
            EXPECT_EQ(std::strtof(field[5].c_str(), nullptr), records[i].period);
            EXPECT_EQ(std::strtof(field[6].c_str(), nullptr), records[i].x);
            EXPECT_EQ(std::stoi(field[7]), records[i].level);
        }
    }
    // Both walks together must use up the output, so no rows may follow the last stored case.
    EXPECT_EQ(line, lines.size());
}

TEST(WaveDump, PrintsTheShortestTextThatReadsBackTheSameFloat)
{
    const std::vector<std::string> lines = dumpLines();
    // rfind with position 0 matches at the start of the line alone. The comma that ends each
    // prefix matters: "DN,19,3," cannot match record 31.
    const auto find = [&](const std::string& prefix) {
        for (const std::string& l : lines) {
            if (l.rfind(prefix, 0) == 0) {
                return l;
            }
        }
        return std::string();
    };
    // 4.1f as the tables write it, not 4.0999999; a float that is not the
    // short decimal keeps the digits it needs (2.0400002, 4.5499997).
    EXPECT_EQ(find("DN,0,0,"), "DN,0,0,0,4.1,7.5,0,0");
    EXPECT_EQ(find("DE,27,0,"), "DE,27,0,0,2.0400002,2.48,100,0");
    EXPECT_EQ(find("AN,0,2,"), "AN,0,2,2,4,4.5499997,0,1");
    // Record 31 carries entry 32 here, so this row would expose a dump that printed the record
    // index in the entry column.
    EXPECT_EQ(find("DN,19,31,"), "DN,19,31,32,1,56.6,70,1");
    EXPECT_EQ(find("ST,89,0,"), "ST,89,0,0,24.1,37.5,0,5");
    EXPECT_EQ(find("ST,137,31,"), "ST,137,31,31,11.4,56.6,460,5");
    EXPECT_EQ(find("ST,204,21,"), "ST,204,21,21,7.4,26.3,280,1");
    EXPECT_EQ(find("ST,449,31,"), "ST,449,31,31,4.8,21.5,0,41");
}

} // namespace
