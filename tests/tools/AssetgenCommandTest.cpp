/*
 * Runs the assetgen program through the shell and checks what its user sees: exit status, standard
 * output and standard error. A test writes a manifest into a scratch folder, and both the package
 * and the two captured streams land in that folder too. The tests tell three outcomes apart:
 * status 0 for a built package, 1 for a manifest with errors, 2 for a bad command line.
 */
#include "tools/PngReader.hpp"
#include "tools/ScratchDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

using testing_tools::ScratchDir;

struct CommandRun {
    int status = -1;
    std::string out, err;
};

// `args` is pasted in as it stands, so callers put their own single quotes around paths.
CommandRun assetgen(const ScratchDir& dir, const std::string& args)
{
    const std::string cmd = std::string("'") + ASSETGEN_BIN + "' " + args + " > '" + (dir / "stdout") + "' 2> '" +
                            (dir / "stderr") + "'";
    const int raw = std::system(cmd.c_str());
    CommandRun r;
    // Without a normal exit the status is -1, which matches none of the expected values 0, 1 and
    // 2.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    const auto slurp = [](const std::string& f) {
        std::ifstream in(f);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    r.out = slurp(dir / "stdout");
    r.err = slurp(dir / "stderr");
    return r;
}

TEST(AssetgenCommand, BuildsAPackageAndSummarises)
{
    ScratchDir dir;
    dir.write("m.manifest", "res/sprite/a.png 30 20\n");
    const CommandRun r = assetgen(dir, "--manifest '" + (dir / "m.manifest") + "' --out '" + (dir / "pkg") + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("1 assets, 2 files written"), std::string::npos) << r.out;
    const auto png = testing_tools::PngReader::header(dir / "pkg/res/sprite/a.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 30);
}

TEST(AssetgenCommand, NamesEveryBadLineAsFileAndLine)
{
    ScratchDir dir;
    dir.write("m.manifest", "# ok\nres/sprite/a.png 30 20\nres/sprite/b.png 30\nres/sprite/c.png 1 1 shape=star\n");
    const std::string manifest = dir / "m.manifest";
    const CommandRun r = assetgen(dir, "--manifest '" + manifest + "' --out '" + (dir / "pkg") + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(manifest + ":3: expected 'name width height'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(manifest + ":4: shape='star'"), std::string::npos) << r.err;
}

TEST(AssetgenCommand, BadCommandLineIsStatusTwo)
{
    ScratchDir dir;
    // In turn: no arguments, an option without its value, an unknown option and a job count that
    // is no number.
    for (const char* args : {"", "--manifest", "--bogus", "--manifest m --out o --jobs x"}) {
        SCOPED_TRACE(args);
        const CommandRun r = assetgen(dir, args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("usage: assetgen"), std::string::npos);
    }
}

} // namespace
