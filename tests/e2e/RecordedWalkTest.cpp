// Seeded walks through the game on the real host, held against their records:
// every node tree the host dumps and the save the walk leaves behind must be
// the same as when the record was written. A change that means to keep the
// game as it is (moving code, splitting classes) must leave these untouched;
// one that changes what the player sees rewrites them on purpose:
//
//     DUNMARE_RECORD_WALKS=1 build/tests/e2e_tests --gtest_filter='RecordedWalk.*'
//
// then reads the diff of tests/e2e/walks/ before committing it.

#include "e2e/SavedRun.hpp"

#include "data/GameFile.hpp"

#include "engine/Random.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Walk {
    const char* name;     //!< tests/e2e/walks/<name>.script, .record
    const char* frames;   //!< --frames
    const char* dumps;    //!< --dump-at
    const char* language; //!< --lang
    /// The save the walk starts from; null: no save at all (a new device).
    std::function<void(GameFile&)> save;
};

void tutorialsDone(GameFile&) {}

void strongEmergency(GameFile& s)
{
    s.setMagOpenCnt(0, 1, 0, true);
    s.setNowKey(5);
    AirInfo air = s.getAirInfo();
    air.hp = 100000.0f;
    air.attack = 200.0f;
    s.setAirInfo(air);
}

const Walk kWalks[] = {
    {"first-start", "5400", "0,200,230,300,560,1200,4400,4590,4700,4760,4850,4940,5030,5120,5210,5300,5400", "0",
     nullptr},
    {"hub-screens", "430", "230,250,270,290,310,330,350,370,390,410,430", "0", tutorialsDone},
    {"emergency-won", "4700", "310,400,1200,2400,3600,4590,4700", "0", strongEmergency},
};

fs::path walkFile(const Walk& w, const char* ending)
{
    return fs::path(DUNMARE_SOURCE_DIR) / "tests/e2e/walks" / (std::string(w.name) + ending);
}

std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// FNV-1a over the save file: equal bytes, equal digest.
std::string digest(const std::string& bytes)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

/// What the record holds: the status, every dump, and the save's size and digest.
std::string recordOf(const e2e::HostResult& r, const e2e::HostProcess& p)
{
    const std::string save = slurp(fs::path(p.dir()) / GAME_NAME);
    return "status " + std::to_string(r.status) + "\n" + r.out + "save " + std::to_string(save.size()) +
           " bytes, digest " + digest(save) + "\n";
}

/// The first line where the two differ, with the frame it belongs to.
std::string firstDifference(const std::string& want, const std::string& got)
{
    std::istringstream a(want), b(got);
    std::string la, lb, frame = "(before the first dump)";
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) {
            return "no difference";
        }
        if (!moreA || !moreB || la != lb) {
            return "line " + std::to_string(line) + ", " + frame + ":\n  recorded: " + (moreA ? la : "(end)") +
                   "\n  now:      " + (moreB ? lb : "(end)");
        }
        if (la.rfind("== frame ", 0) == 0) {
            frame = la.substr(3);
        }
    }
}

void PrintTo(const Walk& w, std::ostream* os) { *os << w.name; }

class RecordedWalk : public ::testing::TestWithParam<Walk> {};

TEST_P(RecordedWalk, DumpsAndSaveAsRecorded)
{
    const Walk& w = GetParam();
    e2e::HostProcess p;
    if (w.save) {
        // A new save draws its supply rewards, once, from seed 7. The save
        // singleton draws a set of its own when it is made: made before the
        // seed, so that a walk draws the same whether it runs alone or after
        // another walk in the same process.
        static_cast<void>(GameFile::callFile());
        engine::Random::reseed(7);
        e2e::writeSave(p, w.save);
    }
    const e2e::HostResult r =
        e2e::runSeeded(p, slurp(walkFile(w, ".script")), w.frames, w.dumps, {"--lang", w.language});
    ASSERT_EQ(r.err.find("missing"), std::string::npos) << r.err;
    const std::string now = recordOf(r, p);

    const char* record = std::getenv("DUNMARE_RECORD_WALKS");
    if (record != nullptr && std::string(record) == "1") {
        std::ofstream(walkFile(w, ".record"), std::ios::binary) << now;
        GTEST_SKIP() << "recorded " << walkFile(w, ".record");
    }
    const fs::path file = walkFile(w, ".record");
    ASSERT_TRUE(fs::is_regular_file(file)) << file << " is missing: record it (see the top of this file)";
    const std::string want = slurp(file);
    EXPECT_TRUE(want == now) << w.name << " left its record at " << firstDifference(want, now);
}

INSTANTIATE_TEST_SUITE_P(Walks, RecordedWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 if (*c != '-') {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

} // namespace
