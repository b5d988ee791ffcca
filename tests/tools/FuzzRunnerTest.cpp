// The fuzz runner on stand-in targets (scripts that note how they were
// called): new inputs go to the build's corpus, never into the committed
// seeds, and a target can be picked by name.

#include "tools/ScratchDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using testing_tools::ScratchDir;

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed text
// comparison.
std::string slurp(const std::string& file)
{
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A target that writes one new input into the first folder it is given, as
/// libFuzzer does, and ends with `status`.
void standIn(const ScratchDir& build, const std::string& name, int status)
{
    const std::string exe = "tests/fuzz_" + name;
    // The script notes its arguments in a file beside itself. Its loop skips words that start with
    // '-' and stops at the first other one, so a second folder is never touched. The echoed
    // statistic is the source of the "(3 inputs)" a test looks for.
    build.write(exe, "#!/bin/sh\n"
                     "echo \"$@\" > \"$0.args\"\n"
                     "for a in \"$@\"; do case $a in -*) ;; *) touch \"$a/new-input\"; break ;; esac; done\n"
                     "echo 'stat::number_of_executed_units: 3'\n"
                     "exit " + std::to_string(status) + "\n");
    // The owner's execute right lets the script be started by its path, as a real target would be.
    fs::permissions(build / exe, fs::perms::owner_all);
}

struct RunnerResult {
    int status = -1;
    std::string out;
};

// `more` holds the target names and is not quoted, so "alpha beta" reaches the script as two
// arguments and "" adds none. The 1 before it is the time per target, seen again in the report as
// "in 1 s". Both output streams go to one file.
RunnerResult runner(const ScratchDir& build, const std::string& more)
{
    const std::string cmd = "bash '" DUNMARE_SOURCE_DIR "/tools/run-fuzz.sh' '" + build.path().string() + "' 1 " +
                            more + " > '" + (build / "out") + "' 2>&1";
    const int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(build / "out")};
}

TEST(FuzzRunner, NewInputsGoToTheBuildAndTheSeedsAreOnlyRead)
{
    ScratchDir build;
    standIn(build, "alpha", 0);
    standIn(build, "beta", 0);
    const RunnerResult r = runner(build, "");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("fuzz alpha: no finding in 1 s (3 inputs)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("fuzz: 2 passed, 0 failed"), std::string::npos) << r.out;
    for (const char* name : {"alpha", "beta"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::exists(build.path() / "fuzz-corpus" / name / "new-input"));
        const std::string args = slurp(build / ("tests/fuzz_" + std::string(name) + ".args"));
        const std::string mine = build / ("fuzz-corpus/" + std::string(name));
        const std::string seeds = DUNMARE_SOURCE_DIR "/tests/fuzz/corpus/" + std::string(name);
        // The leading space and the newline written by `echo` pin the end of the command line:
        // these two folders are the last arguments, in this order.
        EXPECT_NE(args.find(" " + mine + " " + seeds + "\n"), std::string::npos)
            << args << "the build's folder first: the one libFuzzer writes";
    }
}

TEST(FuzzRunner, RunsTheNamedTargetsAndFailsOnAFinding)
{
    ScratchDir build;
    standIn(build, "alpha", 0);
    standIn(build, "beta", 1);
    const RunnerResult one = runner(build, "alpha");
    EXPECT_EQ(one.status, 0) << one.out;
    EXPECT_NE(one.out.find("fuzz: 1 passed, 0 failed"), std::string::npos) << one.out;
    EXPECT_FALSE(fs::exists(build.path() / "tests/fuzz_beta.args")) << "beta was not asked for";

    // beta ends with status 1, which counts as a finding, and one finding is enough to fail the
    // run although alpha passes.
    const RunnerResult finding = runner(build, "alpha beta");
    EXPECT_EQ(finding.status, 1) << finding.out;
    EXPECT_NE(finding.out.find("fuzz beta: FINDING"), std::string::npos) << finding.out;

    // A name with no target is a usage error with a status of its own, 2, and the message lists
    // the names that would have worked.
    const RunnerResult unknown = runner(build, "gamma");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.out.find("no fuzz target 'gamma' in " + build.path().string() + "/tests (the targets: alpha beta)"),
              std::string::npos)
        << unknown.out;
}

} // namespace
