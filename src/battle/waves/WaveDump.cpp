/*
 * Prints the wave tables as text, one line per record. The catalogue's families go first, then two
 * stored ranges read through their own case functions, and both paths end in putRecord, which uses
 * putFloat for its float columns.
 */
#include "battle/waves/WaveDump.hpp"

#include "battle/waves/StoredWaves180Data.hpp"
#include "battle/waves/StoredWaves60Data.hpp"
#include "battle/waves/WaveCatalogue.hpp"

#include <charconv>
#include <ostream>

namespace waves {

namespace {

/// The shortest text that reads back as the same float: 4.1f prints "4.1",
/// as the tables write it.
void putFloat(std::ostream& out, float v)
{
    // Fixed notation has no exponent, so tiny values grow long: 1e-45f takes 47 characters, which
    // still fits.
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed);
    out << ',';
    // If the conversion fails, the buffer's content is unspecified, so nothing is written and the
    // column stays empty behind its comma.
    out.write(text, ec == std::errc{} ? end - text : 0);
}

void putRecord(std::ostream& out, const char* table, int stage, std::size_t index, const WaveTableRecord& r)
{
    // No comma follows entry, because putFloat writes the one before each number.
    out << table << ',' << stage << ',' << index << ',' << static_cast<int>(r.entry);
    putFloat(out, r.fallTime);
    putFloat(out, r.period);
    putFloat(out, r.x);
    out << ',' << static_cast<int>(r.level) << '\n';
}

} // namespace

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
    for (const Family& f : kFamilies) {
        for (int stage = 0; stage < WaveCatalogue::caseCount(f.family); ++stage) {
            const WaveCase records = catalogue.stageCase(f.family, stage);
            for (std::size_t i = 0; i < records.size(); ++i)
                putRecord(out, f.name, stage, i, records[i]);
        }
    }
    // The stored tables no mode plays, stageIndex 60..449.
    const auto stored = [&](int first, int count, WaveCase (*records)(int)) {
        // The loop runs over absolute stage indices, so the stage printed is also the argument
        // that records expects.
        for (int stage = first; stage < first + count; ++stage) {
            const WaveCase table = records(stage);
            for (std::size_t i = 0; i < table.size(); ++i)
                putRecord(out, "ST", stage, i, table[i]);
        }
    };
    stored(kStoredWaves60First, kStoredWaves60Count, storedWaves60Case);
    stored(kStoredWaves180First, kStoredWaves180Count, storedWaves180Case);
}

} // namespace waves
