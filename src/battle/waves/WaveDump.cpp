#include "battle/waves/WaveDump.hpp"

#include "battle/waves/StoredWaves180Data.hpp"
#include "battle/waves/StoredWaves60Data.hpp"
#include "battle/waves/WaveCatalogue.hpp"

#include <cstdio>
#include <ostream>

namespace waves {

void dumpWaveTablesCsv(std::ostream& out)
{
    struct Family {
        WaveFamily family;
        const char* name;
    };
    constexpr Family kFamilies[] = {{WaveFamily::DefenceNomal, "DN"},
                                    {WaveFamily::DefenceEmergency, "DE"},
                                    {WaveFamily::AttackNormal, "AN"}};

    const WaveCatalogue& catalogue = WaveCatalogue::instance();
    out << "table,stage,record,entry,fall,period,x,level\n";
    char line[160];
    for (const Family& f : kFamilies) {
        for (int stage = 0; stage < WaveCatalogue::caseCount(f.family); ++stage) {
            const WaveCase records = catalogue.stageCase(f.family, stage);
            for (std::size_t i = 0; i < records.size(); ++i) {
                const WaveTableRecord& r = records[i];
                std::snprintf(line, sizeof line, "%s,%d,%zu,%d,%.9g,%.9g,%.9g,%d\n", f.name, stage, i,
                              static_cast<int>(r.entry), static_cast<double>(r.fallTime),
                              static_cast<double>(r.period), static_cast<double>(r.x),
                              static_cast<int>(r.level));
                out << line;
            }
        }
    }
    // The stored tables no mode plays, stageIndex 60..449.
    const auto stored = [&](int first, int count, WaveCase (*records)(int)) {
        for (int stage = first; stage < first + count; ++stage) {
            const WaveCase table = records(stage);
            for (std::size_t i = 0; i < table.size(); ++i) {
                const WaveTableRecord& r = table[i];
                std::snprintf(line, sizeof line, "ST,%d,%zu,%d,%.9g,%.9g,%.9g,%d\n", stage, i,
                              static_cast<int>(r.entry), static_cast<double>(r.fallTime),
                              static_cast<double>(r.period), static_cast<double>(r.x), static_cast<int>(r.level));
                out << line;
            }
        }
    };
    stored(kStoredWaves60First, kStoredWaves60Count, storedWaves60Case);
    stored(kStoredWaves180First, kStoredWaves180Count, storedWaves180Case);
}

} // namespace waves
