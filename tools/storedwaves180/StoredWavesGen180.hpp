#pragma once
// Builder of the stored wave tables of stageIndex 180..449, shared by the
// storedwaves180 tool (which writes src/battle/waves/StoredWaves180Data.cpp)
// and by the tests that regenerate that file and compare it byte for byte.
//
// Every fall, period and x is held as whole tenths from the composed text to
// the printed literal, so no float arithmetic ever touches a value: 45.6 - 20
// is computed as 456 - 200 and printed "25.6f", the float nearest to 25.6.
// Any fault in the composed form (a bad number, a count that does not add up,
// a restated value that does not match) throws CompositionError.

#include "tools/storedwaves180/Composition180.hpp"

#include <array>
#include <cstddef>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace storedwaves180 {

inline constexpr int kFirstStage = 180;
inline constexpr int kStageCount = 270;
inline constexpr int kStagesPerMember = 30;
inline constexpr int kFirstMember = 7; //!< initStageCreate7 serves kFirstStage..+29
inline constexpr int kHalfRecords = 16;
inline constexpr const char* kOutput = "src/battle/waves/StoredWaves180Data.cpp";

class CompositionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum Field : int { Fall = 0, Period = 1, X = 2 };
inline constexpr int kFieldCount = 3;
inline constexpr const char* kFieldNames[kFieldCount] = {"fall", "period", "x"};

/// One block: tenths by field and record; -1 = not given (own halves only).
using BlockValues = std::array<std::array<int, kHalfRecords>, kFieldCount>;

/// One written record, fall, period and x in tenths.
struct Record {
    int fall = 0;
    int period = 0;
    int x = 0;
    int level = 0;
    [[nodiscard]] int field(int f) const { return f == Fall ? fall : f == Period ? period : x; }
    friend bool operator==(const Record&, const Record&) = default;
};

/// How a half gets its falls, periods and x.
enum class HalfSource { Catalogue, Changed, Own };

struct Half {
    HalfSource source = HalfSource::Catalogue;
    char block = 0; //!< catalogue letter; 0 for an own half
};

struct Case {
    int stage = 0;
    std::vector<Record> records; //!< 16 or 32
    std::vector<Half> halves;    //!< 1 or 2
};

// --- reading the text ---------------------------------------------------------

/// "8.1" -> 81, "2" -> 20, "46.3" -> 463. At most one decimal, never negative.
inline int parseTenths(const std::string& text)
{
    int whole = 0;
    std::size_t i = 0;
    if (text.empty()) {
        throw CompositionError("empty number");
    }
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (whole > 100000) {
            throw CompositionError("number too large: " + text);
        }
        whole = whole * 10 + (text[i] - '0');
    }
    if (i == 0) {
        throw CompositionError("not a number: " + text);
    }
    int tenth = 0;
    if (i < text.size()) {
        if (text[i] != '.' || i + 2 != text.size() || text[i + 1] < '0' || text[i + 1] > '9') {
            throw CompositionError("not a one-decimal number: " + text);
        }
        tenth = text[i + 1] - '0';
    }
    return whole * 10 + tenth;
}

inline std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

inline std::vector<int> parseNumbers(const std::vector<std::string>& list)
{
    std::vector<int> out;
    for (const std::string& w : list) {
        out.push_back(parseTenths(w));
    }
    return out;
}

inline int parseInt(const std::string& text)
{
    const int tenths = parseTenths(text);
    if (tenths % 10 != 0 || text.find('.') != std::string::npos) {
        throw CompositionError("not a whole number: " + text);
    }
    return tenths / 10;
}

/// "16-21,25,27" -> 16..21, 25, 27 (each once, as listed).
inline std::vector<int> parseRecordList(const std::string& text)
{
    std::vector<int> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t dash = item.find('-');
        const int first = parseInt(item.substr(0, dash));
        const int last = dash == std::string::npos ? first : parseInt(item.substr(dash + 1));
        if (last < first) {
            throw CompositionError("backward record range: " + item);
        }
        for (int r = first; r <= last; ++r) {
            out.push_back(r);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return out;
}

/// "0x25, 2x3, 1x4" -> 25 zeros, 3 twos, 4 ones.
inline std::vector<int> parseLevels(const std::string& text)
{
    std::vector<int> out;
    std::string flat;
    for (const char c : text) {
        flat += c == ',' ? ' ' : c;
    }
    for (const std::string& run : words(flat)) {
        const std::size_t x = run.find('x');
        if (x == std::string::npos) {
            throw CompositionError("level run without x: " + run);
        }
        const int level = parseInt(run.substr(0, x));
        const int count = parseInt(run.substr(x + 1));
        if (count <= 0) {
            throw CompositionError("empty level run: " + run);
        }
        out.insert(out.end(), static_cast<std::size_t>(count), level);
    }
    return out;
}

inline int parseField(const std::string& name)
{
    for (int f = 0; f < kFieldCount; ++f) {
        if (name == kFieldNames[f]) {
            return f;
        }
    }
    throw CompositionError("unknown field: " + name);
}

/// The catalogue, by letter.
inline std::map<char, BlockValues> catalogue()
{
    std::map<char, BlockValues> out;
    for (const BlockText& b : kBlocks) {
        const std::vector<int> fields[kFieldCount] = {parseNumbers(words(b.fall)), parseNumbers(words(b.period)),
                                                      parseNumbers(words(b.x))};
        BlockValues values{};
        for (int f = 0; f < kFieldCount; ++f) {
            const std::vector<int>& v = fields[f];
            if (v.size() != 1 && v.size() != static_cast<std::size_t>(kHalfRecords)) {
                throw CompositionError(std::string("block ") + b.name + ": " + kFieldNames[f] + " needs 16 values");
            }
            for (int r = 0; r < kHalfRecords; ++r) {
                values[static_cast<std::size_t>(f)][static_cast<std::size_t>(r)] =
                    v.size() == 1 ? v[0] : v[static_cast<std::size_t>(r)];
            }
        }
        if (!out.emplace(b.name, values).second) {
            throw CompositionError(std::string("block ") + b.name + " given twice");
        }
    }
    return out;
}

// --- composing ----------------------------------------------------------------

namespace detail {

inline const RowText& row(int stage)
{
    for (const RowText& r : kRows) {
        if (r.stage == stage) {
            return r;
        }
    }
    throw CompositionError("no row for stage " + std::to_string(stage));
}

inline const ChangeText* change(int stage, int half)
{
    const ChangeText* found = nullptr;
    for (const ChangeText& c : kChanges) {
        if (c.stage == stage && c.half == half) {
            if (found != nullptr) {
                throw CompositionError("two change lines for stage " + std::to_string(stage));
            }
            found = &c;
        }
    }
    return found;
}

// Values of a list that must give one value per record or one for all.
inline int pick(const std::vector<int>& values, std::size_t i, std::size_t records, const std::string& what)
{
    if (values.size() != 1 && values.size() != records) {
        throw CompositionError(what + ": " + std::to_string(values.size()) + " values for " +
                               std::to_string(records) + " records");
    }
    return values.size() == 1 ? values[0] : values[i];
}

// Applies the operations of one change line to the half's block.
inline void applyOps(const std::string& ops, int stage, int half, const BlockValues& block, BlockValues& values)
{
    const std::string where = "stage " + std::to_string(stage) + " half " + std::to_string(half);
    const int base = half * kHalfRecords;
    std::vector<std::pair<std::string, std::size_t>> keeps; // checked once every operation has run
    std::size_t start = 0;
    while (start < ops.size()) {
        const std::size_t semi = ops.find(';', start);
        const std::string op = ops.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
        start = semi == std::string::npos ? ops.size() : semi + 1;
        const std::vector<std::string> w = words(op);
        if (w.empty()) {
            continue;
        }
        if (w.size() < 3) {
            throw CompositionError(where + ": short operation '" + op + "'");
        }
        parseField(w[0]);
        parseRecordList(w[1]);
        if (w[2] == "keep") {
            keeps.emplace_back(op, 0);
            continue;
        }
        const int f = parseField(w[0]);
        const std::vector<int> records = parseRecordList(w[1]);
        for (const int r : records) {
            if (r < base || r >= base + kHalfRecords) {
                throw CompositionError(where + ": record " + std::to_string(r) + " outside the half");
            }
        }
        // Split the words after the operator into values, "->" results and "was" values.
        std::vector<std::string> lists[3];
        int list = 0;
        for (std::size_t i = 3; i < w.size(); ++i) {
            if (w[i] == "->") {
                list = 1;
            } else if (w[i] == "was") {
                list = 2;
            } else {
                lists[list].push_back(w[i]);
            }
        }
        const std::vector<int> given = parseNumbers(lists[0]);
        const std::vector<int> results = parseNumbers(lists[1]);
        const std::vector<int> was = parseNumbers(lists[2]);
        if (given.empty()) {
            throw CompositionError(where + ": no values in '" + op + "'");
        }
        auto& fieldValues = values[static_cast<std::size_t>(f)];
        for (std::size_t i = 0; i < records.size(); ++i) {
            int& v = fieldValues[static_cast<std::size_t>(records[i] - base)];
            if (!was.empty() && v != pick(was, i, records.size(), where + " was")) {
                throw CompositionError(where + ": record " + std::to_string(records[i]) + " was not as stated");
            }
            if (w[2] == "=") {
                v = pick(given, i, records.size(), where);
            } else if (w[2] == "+" || w[2] == "-") {
                if (given.size() != 1) {
                    throw CompositionError(where + ": a raise takes one amount");
                }
                if (v < 0) {
                    throw CompositionError(where + ": raise of a value not given");
                }
                v += w[2] == "+" ? given[0] : -given[0];
            } else {
                throw CompositionError(where + ": unknown operator '" + w[2] + "'");
            }
            if (!results.empty() && v != pick(results, i, records.size(), where + " result")) {
                throw CompositionError(where + ": record " + std::to_string(records[i]) +
                                       " does not give the stated result");
            }
        }
    }
    for (const auto& keep : keeps) {
        const std::vector<std::string> w = words(keep.first);
        const int f = parseField(w[0]);
        const std::vector<int> records = parseRecordList(w[1]);
        const std::vector<int> expected = parseNumbers(std::vector<std::string>(w.begin() + 3, w.end()));
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::size_t k = static_cast<std::size_t>(records[i] - base);
            if (records[i] < base || records[i] >= base + kHalfRecords) {
                throw CompositionError(where + ": record " + std::to_string(records[i]) + " outside the half");
            }
            const int v = values[static_cast<std::size_t>(f)][k];
            if (v != block[static_cast<std::size_t>(f)][k] ||
                (!expected.empty() && v != pick(expected, i, records.size(), where + " keep"))) {
                throw CompositionError(where + ": record " + std::to_string(records[i]) + " does not keep " +
                                       kFieldNames[f]);
            }
        }
    }
}

// Falls, periods and x of one half of a stage.
inline BlockValues composeHalf(const std::map<char, BlockValues>& blocks, int stage, int half, const std::string& cell,
                               Half& how)
{
    const std::string where = "stage " + std::to_string(stage) + " half " + std::to_string(half);
    const ChangeText* line = change(stage, half);
    BlockValues block{};
    if (cell == "own") {
        for (auto& field : block) {
            field.fill(-1);
        }
        how = {HalfSource::Own, 0};
    } else {
        const bool starred = cell.size() == 2 && cell[1] == '*';
        if ((cell.size() != 1 && !starred) || blocks.count(cell[0]) == 0) {
            throw CompositionError(where + ": unknown block '" + cell + "'");
        }
        block = blocks.at(cell[0]);
        how = {starred ? HalfSource::Changed : HalfSource::Catalogue, cell[0]};
    }
    if ((how.source == HalfSource::Catalogue) != (line == nullptr)) {
        throw CompositionError(where + ": a change line belongs to every starred or own half, and only there");
    }
    BlockValues values = block;
    if (line != nullptr) {
        const std::vector<std::string> w = words(line->ops);
        if (w.size() == 2 && w[0] == "same") {
            // The same as a half listed earlier in the same table.
            const int source = parseInt(w[1]);
            if (source >= stage || (source - kFirstStage) / kStagesPerMember != (stage - kFirstStage) / kStagesPerMember) {
                throw CompositionError(where + ": 'same' must name an earlier stage of the same table");
            }
            Half other;
            const RowText& from = row(source);
            const std::string fromCell = half == 0 ? from.first : from.second;
            if (fromCell != cell) {
                throw CompositionError(where + ": 'same' names a half of another block");
            }
            return composeHalf(blocks, source, half, fromCell, other);
        }
        applyOps(line->ops, stage, half, block, values);
    }
    for (int f = 0; f < kFieldCount; ++f) {
        for (int r = 0; r < kHalfRecords; ++r) {
            const int v = values[static_cast<std::size_t>(f)][static_cast<std::size_t>(r)];
            if (v < 0) {
                throw CompositionError(where + ": " + kFieldNames[f] + " of block record " + std::to_string(r) +
                                       " not given");
            }
        }
    }
    return values;
}

} // namespace detail

/// The composed records of one stage, 180..449.
inline Case compose(const std::map<char, BlockValues>& blocks, int stage)
{
    const RowText& r = detail::row(stage);
    const std::string where = "stage " + std::to_string(stage);
    if (r.records != 16 && r.records != 32) {
        throw CompositionError(where + ": a case has 16 or 32 records");
    }
    if ((r.records == 16) != (std::string(r.second) == "-")) {
        throw CompositionError(where + ": '-' stands exactly where the case has 16 records");
    }
    const std::vector<int> levels = parseLevels(r.levels);
    if (levels.size() != static_cast<std::size_t>(r.records)) {
        throw CompositionError(where + ": level runs add up to " + std::to_string(levels.size()));
    }
    Case out;
    out.stage = stage;
    const int halves = r.records / kHalfRecords;
    for (int h = 0; h < halves; ++h) {
        Half how;
        const BlockValues v = detail::composeHalf(blocks, stage, h, h == 0 ? r.first : r.second, how);
        out.halves.push_back(how);
        for (int k = 0; k < kHalfRecords; ++k) {
            const std::size_t i = static_cast<std::size_t>(h * kHalfRecords + k);
            const std::size_t kk = static_cast<std::size_t>(k);
            const Record rec{v[Fall][kk], v[Period][kk], v[X][kk], levels[i]};
            if (rec.fall <= 0 || rec.period <= 0 || rec.x % 10 != 0 || (rec.x != 0 && rec.x < 300) || rec.x > 4650) {
                throw CompositionError(where + ": record " + std::to_string(i) + " out of range");
            }
            out.records.push_back(rec);
        }
    }
    return out;
}

/// All 270 cases, stage 180 first; checks that every row and change is used once.
inline std::vector<Case> composeAll()
{
    if (std::size(kRows) != static_cast<std::size_t>(kStageCount)) {
        throw CompositionError("there are 270 rows");
    }
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        if (kRows[i].stage != kFirstStage + static_cast<int>(i)) {
            throw CompositionError("rows run 180..449 in order");
        }
    }
    for (const ChangeText& c : kChanges) {
        const RowText& r = detail::row(c.stage);
        if (c.half < 0 || c.half >= r.records / kHalfRecords) {
            throw CompositionError("change line for a half stage " + std::to_string(c.stage) + " does not have");
        }
    }
    const std::map<char, BlockValues> blocks = catalogue();
    std::vector<Case> out;
    for (int s = 0; s < kStageCount; ++s) {
        out.push_back(compose(blocks, kFirstStage + s));
    }
    return out;
}

// --- writing the C++ data -------------------------------------------------------

/// "8.1f", "180.0f": the literal of a tenths value.
inline std::string floatLiteral(int tenths)
{
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "f";
}

inline std::string commandLine() { return std::string("storedwaves180 --out ") + kOutput; }

inline std::string describe(const Case& c)
{
    std::string out = std::to_string(c.records.size()) + " records";
    for (std::size_t h = 0; h < c.halves.size(); ++h) {
        out += h == 0 ? "; records 0-15 " : ", records 16-31 ";
        const Half& half = c.halves[h];
        out += half.source == HalfSource::Own ? std::string("own") : std::string("block ") + half.block;
        if (half.source == HalfSource::Changed) {
            out += " changed";
        }
    }
    return out;
}

/// The whole generated source file.
inline std::string render(const std::vector<Case>& cases)
{
    std::string out;
    out += "// Generated by tools/storedwaves180; do not edit by hand.\n";
    out += "// Command line (from the source root): " + commandLine() + "\n";
    out += "// The stored wave tables of stageIndex 180..449, built from the shared blocks,\n";
    out += "// rows and changes of tools/storedwaves180/Composition180.hpp. Values were\n";
    out += "// computed in whole tenths and written once as float literals; record i\n";
    out += "// always takes propertyList entry i.\n";
    out += "// Columns: entry, fallTime (s), period (s), x (0 = a random column), level.\n";
    out += "\n";
    out += "#include \"battle/waves/StoredWaves180Data.hpp\"\n";
    out += "\n";
    out += "#include <cstdint>\n";
    out += "\n";
    out += "namespace waves {\n";
    out += "\n";
    out += "namespace {\n";
    out += "\n";
    out += "// clang-format off\n";
    char line[128];
    for (const Case& c : cases) {
        if ((c.stage - kFirstStage) % kStagesPerMember == 0) {
            const int member = kFirstMember + (c.stage - kFirstStage) / kStagesPerMember;
            out += "// --- initStageCreate" + std::to_string(member) + ": stageIndex " + std::to_string(c.stage) +
                   ".." + std::to_string(c.stage + kStagesPerMember - 1) + " ---\n\n";
        }
        out += "// stageIndex " + std::to_string(c.stage) + ": " + describe(c) + "\n";
        out += "constexpr WaveTableRecord kStage" + std::to_string(c.stage) + "[] = {\n";
        for (std::size_t i = 0; i < c.records.size(); ++i) {
            const Record& r = c.records[i];
            std::snprintf(line, sizeof line, "    {%2zu, %5s, %5s, %6s, %2d},\n", i, floatLiteral(r.fall).c_str(),
                          floatLiteral(r.period).c_str(), floatLiteral(r.x).c_str(), r.level);
            out += line;
        }
        out += "};\n";
        out += "\n";
    }
    out += "constexpr WaveCase kCases[kStoredWaves180Count] = {\n";
    for (std::size_t i = 0; i < cases.size(); i += 6) {
        out += "   ";
        for (std::size_t j = i; j < i + 6 && j < cases.size(); ++j) {
            out += " kStage" + std::to_string(cases[j].stage) + ",";
        }
        out += "\n";
    }
    out += "};\n";
    out += "// clang-format on\n";
    out += "\n";
    out += "} // namespace\n";
    out += "\n";
    out += "WaveCase storedWaves180Case(int stageIndex)\n";
    out += "{\n";
    out += "    const std::uint32_t c =\n";
    out += "        static_cast<std::uint32_t>(stageIndex) - static_cast<std::uint32_t>(kStoredWaves180First);\n";
    out += "    return c < static_cast<std::uint32_t>(kStoredWaves180Count) ? kCases[c] : WaveCase{};\n";
    out += "}\n";
    out += "\n";
    out += "} // namespace waves\n";
    return out;
}

} // namespace storedwaves180
