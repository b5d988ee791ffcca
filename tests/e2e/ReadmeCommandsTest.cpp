// The README's commands, run as written: every indented line that starts
// the host (build/dunmare ..., or under xvfb-run), in the README's order, from
// a scratch tree that looks like the top of the source tree (build/dunmare,
// host/examples/), with a scratch home so no real save is touched. The
// example scripts must do what their comments say, and the README must name
// every one of them; every make target it names must be in `make help`.

#include "e2e/HostProcess.hpp"

#include "data/GameFile.hpp"
#include "engine/Files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

const std::string& readme()
{
    static const std::string text = slurp(fs::path(DUNMARE_SOURCE_DIR) / "README.md");
    return text;
}

/// The README's indented lines (its code blocks), without the indent.
std::vector<std::string> codeLines()
{
    std::vector<std::string> out;
    for (const std::string& line : lines(readme()))
        if (line.rfind("    ", 0) == 0)
            out.push_back(line.substr(4));
    return out;
}

/// The commands that start the host, in the README's order.
std::vector<std::string> hostCommands()
{
    std::vector<std::string> out;
    for (const std::string& line : codeLines())
        if (line.rfind("build/dunmare ", 0) == 0 ||
            (line.rfind("xvfb-run ", 0) == 0 && line.find(" build/dunmare ") != std::string::npos))
            out.push_back(line);
    return out;
}

std::string shellQuoted(const std::string& s)
{
    std::string q = "'";
    for (const char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::vector<fs::path> examples()
{
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(fs::path(DUNMARE_SOURCE_DIR) / "host/examples"))
        if (e.path().extension() == ".txt")
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

/// What a run of an example shows on stdout, by the script it plays.
const std::map<std::string, std::vector<std::string>> kShows = {
    {"hub-screens.txt", {"name=MainUI", "name=MainMenuBettle"}},
    {"gift-code.txt", {"Label text=\"사전예약 : 2000QEL, 지원사격 20, 연사 20\" pos=(270,480)"}},
    {"demo.txt", {"DigitLabel name=counter tex=res/number/demo_digits.png text=\"1\"",
                  "Sprite name=gun tex=res/sprite/demo/gun.png pos=(470,120)"}},
};

GameFile& saveIn(const fs::path& dir)
{
    engine::Files::setWritablePath(dir.string() + "/");
    GameFile* save = GameFile::callFile();
    save->resetToDefaults();
    save->loadGame();
    return *save;
}

TEST(Readme, EveryHostCommandRunsAsWritten)
{
    const std::vector<std::string> commands = hostCommands();
    ASSERT_GE(commands.size(), 6u) << "the README's host commands were not found";
    const bool xvfb = std::system("command -v xvfb-run > /dev/null 2>&1") == 0;

    e2e::HostProcess p;
    const fs::path root = p.dir();
    fs::create_directories(root / "build");
    fs::create_directories(root / "home");
    fs::create_symlink(DUNMARE_HOST_BIN, root / "build/dunmare");
    fs::create_directory_symlink(fs::path(DUNMARE_SOURCE_DIR) / "host", root / "host");

    int skipped = 0;
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        if (command.rfind("xvfb-run ", 0) == 0 && !xvfb) {
            ++skipped;
            continue;
        }
        // No desktop of whoever runs the tests, no real sound, no real save.
        const std::string shell =
            "cd " + shellQuoted(root.string()) + " && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME=" +
            shellQuoted((root / "home").string()) +
            " SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" DUNMARE_SOURCE_DIR "/tests/display/lsan.supp sh -c " +
            shellQuoted(command) + " > stdout 2> stderr < /dev/null";
        const int raw = std::system(shell.c_str());
        const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        const std::string out = slurp(root / "stdout");
        const std::string err = slurp(root / "stderr");
        ASSERT_EQ(status, 0) << err;
        EXPECT_EQ(err.find("missing"), std::string::npos) << err;
        EXPECT_EQ(err.find("\nE/"), std::string::npos) << err;
        for (const auto& [script, shows] : kShows) {
            if (command.find("host/examples/" + script) == std::string::npos)
                continue;
            for (const std::string& s : shows)
                EXPECT_NE(out.find(s), std::string::npos) << s;
        }
        if (command == "build/dunmare --version") {
            EXPECT_TRUE(std::regex_match(out, std::regex("dunmare \\d+\\.\\d+\\.\\d+\n"))) << out;
        }
        const std::smatch shot = [&] {
            std::smatch m;
            std::regex_search(command, m, std::regex("--screenshot (\\S+)"));
            return m;
        }();
        if (!shot.empty()) {
            EXPECT_EQ(slurp(root / shot[1].str()).substr(0, 4), "\x89PNG") << shot[1];
        }
    }
    // The first start's save, after the hub and the gift code: tutorials
    // done, the code used once.
    GameFile& save = saveIn(root / "build/example-save");
    EXPECT_EQ(save.getTutoreal(), -1);
    EXPECT_EQ(save.getGiftCode(4), 1);
    if (skipped > 0)
        std::cout << "left out " << skipped << " window command(s): xvfb-run is not installed\n";
}

TEST(Readme, NamesEveryExampleScriptAndItsOwnCommand)
{
    const std::vector<std::string> commands = hostCommands();
    const std::set<std::string> known(commands.begin(), commands.end());
    const std::vector<fs::path> scripts = examples();
    ASSERT_GE(scripts.size(), 4u);
    for (const fs::path& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        const std::string name = "host/examples/" + script.filename().string();
        int named = 0;
        for (const std::string& c : commands)
            named += c.find(" --script " + name + " ") != std::string::npos ? 1 : 0;
        EXPECT_EQ(named, 1) << "run once in the README";
        // The command a script's comment shows is the README's.
        int own = 0;
        for (const std::string& line : lines(slurp(script))) {
            if (line.rfind("#   build/dunmare ", 0) != 0)
                continue;
            ++own;
            EXPECT_EQ(known.count(line.substr(4)), 1u) << line;
        }
        EXPECT_EQ(own, 1) << "one command in its comment";
    }
    // The grammar's example is the demo's script, event for event.
    const std::vector<std::string> code = codeLines();
    for (const std::string& line : lines(slurp(fs::path(DUNMARE_SOURCE_DIR) / "host/examples/demo.txt"))) {
        if (line.empty() || line[0] == '#')
            continue;
        EXPECT_NE(std::find(code.begin(), code.end(), line), code.end()) << line;
    }
}

TEST(Readme, EveryMakeTargetItNamesIsInMakeHelp)
{
    e2e::HostProcess p;
    const std::string out = (fs::path(p.dir()) / "help").string();
    const std::string shell = "make -s -C " + shellQuoted(DUNMARE_SOURCE_DIR) + " help > " + shellQuoted(out) + " 2>&1";
    ASSERT_EQ(std::system(shell.c_str()), 0) << slurp(out);
    const std::string help = slurp(out);
    std::string bare = out + ".bare";
    ASSERT_EQ(std::system(("make -s -C " + shellQuoted(DUNMARE_SOURCE_DIR) + " > " + shellQuoted(bare) + " 2>&1").c_str()), 0);
    EXPECT_EQ(slurp(bare), help) << "a bare make shows the help";

    std::set<std::string> targets;
    const std::regex make("(^|`|    )make ([a-z][a-z-]*)");
    for (std::sregex_iterator m(readme().begin(), readme().end(), make), end; m != end; ++m)
        targets.insert((*m)[2].str());
    EXPECT_GE(targets.size(), 6u);
    for (const std::string& t : targets) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(std::regex_search(help, std::regex("\n  " + t + " +[a-z]"))) << help;
    }
}

} // namespace
