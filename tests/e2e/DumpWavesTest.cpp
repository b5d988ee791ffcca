/*
 * Checks the host's wave table dump against the dump function called in this process, then counts
 * its rows by table. The byte comparison shows that the host prints what the function gives; the
 * counts catch rows lost from the tables themselves, which would change both sides alike.
 */
#include "e2e/HostProcess.hpp"

#include "battle/waves/WaveDump.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(HostDumpWaves, PrintsEveryFixedTableAsCsv)
{
    e2e::HostProcess p;
    const e2e::HostResult r = p.run({"--dump-waves"});
    ASSERT_EQ(r.status, 0) << r.err;

    std::ostringstream expected;
    waves::dumpWaveTablesCsv(expected);
    EXPECT_EQ(r.out, expected.str());

    std::istringstream in(r.out);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "table,stage,record,entry,fall,period,x,level");
    int dn = 0, de = 0, an = 0, st = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string table = line.substr(0, line.find(','));
        dn += table == "DN";
        de += table == "DE";
        an += table == "AN";
        if (table == "ST") {
            // Skips "ST," and lets stoi stop at the next comma: "ST,180,..." gives 180.
            const int stage = std::stoi(line.substr(3));
            st += stage >= 180 && stage <= 449;
        }
    }
    // Defence Nomal 933 + 1,127, Emergency 709 + 1,126, Attack Normal 1,029 + 1,127.
    EXPECT_EQ(dn, 2060);
    EXPECT_EQ(de, 1835);
    EXPECT_EQ(an, 2156);
    EXPECT_EQ(st, 6672); // stored tables of stageIndex 180..449
}

TEST(HostDumpWaves, TakesNoValue)
{
    e2e::HostProcess p;
    // The option is a bare flag, so a value attached to it is a usage error.
    EXPECT_EQ(p.run({"--dump-waves=1"}).status, 2);
}

} // namespace
