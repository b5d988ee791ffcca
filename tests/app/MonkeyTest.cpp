// The whole game under seeded random input: taps, drags, back-key presses and
// trips to the background, frame after frame, from three saves (none at all,
// one far into the game, and that one with random bytes changed). Nothing may
// crash or trip a sanitizer, no frame may take 100 ms, and the save must load
// after every run. An exit asked for by the game starts it again on the same
// save, as a player would.

#include "GameHostFixture.hpp"

#include "data/QuestStageChk.hpp"
#include "engine/Files.hpp"
#include "menus/MainUI.hpp"

#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kFramesPerRun = 34000; // three runs: 102,000 frames in all
constexpr double kFrameLimitSeconds = 0.1;

enum class Start { NoSave, FarIntoTheGame, Damaged };

double threadSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class Monkey : public apptest::GameHost {
protected:
    /// A save made by the game's own data code: tutorials done, money, keys,
    /// every character owned and on teams, stages won and acts open.
    void writeFarSave()
    {
        GameFile* save = GameFile::callFile();
        save->resetToDefaults();
        save->setTutoreal(-1);
        save->setUserLv(40);
        save->setQel(50000);
        save->addMoney(5000000);
        save->setMaxKey(60);
        save->setNowKey(60);
        save->setTeamCnt(5);
        for (int id = 0; id < 30; ++id) {
            save->setDummyInven(id, id);
            DummyInfo d = save->getDummyInfo(id);
            d.level = 10 + id;
            save->setDummyInfo(id, d);
        }
        for (int t = 0; t < 5; ++t) {
            for (int m = 0; m < 3; ++m) {
                save->setTeam(t, m, t * 3 + m);
            }
        }
        for (int mode = 0; mode < 2; ++mode) {
            for (int sub = 0; sub < 3; ++sub) {
                for (int mag = 0; mag < 4; ++mag) {
                    save->setMagOpenCnt(mode, sub, mag, true);
                    for (int stage = 0; stage < 10; ++stage) {
                        save->setStageClearStar(mode, sub, mag, stage, 3);
                        save->setStageClearCnt(mode, sub, mag, stage, 1);
                    }
                }
            }
        }
        for (int kind = 0; kind < 4; ++kind) {
            save->setItemCnt(kind, 20);
        }
        ASSERT_TRUE(save->saveGame());
    }

    /// Changes `count` random bytes of the save file.
    void damageSave(std::mt19937& rng, int count)
    {
        std::vector<char> bytes;
        {
            std::ifstream in(savePath(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        ASSERT_FALSE(bytes.empty());
        std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
        std::uniform_int_distribution<int> value(0, 255);
        for (int k = 0; k < count; ++k) {
            bytes[at(rng)] = static_cast<char>(value(rng));
        }
        std::ofstream out(savePath(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    /// Where the game is now, for the report.
    [[nodiscard]] static std::string screen()
    {
        switch (gameState) {
        case GS_LOGO: return "logo";
        case GS_TITLE: return "title";
        case GS_SHOOTING: return "battle";
        case GS_MAIN: break;
        default: return "state " + std::to_string(static_cast<int>(gameState));
        }
        const auto* hub = dynamic_cast<const MainUI*>(pLayer);
        if (hub == nullptr) {
            return "tutorial battle";
        }
        std::string menu = hub->bettle()    ? "lobby"
                           : hub->troops()  ? "troops"
                           : hub->factory() ? "factory"
                           : hub->shop()    ? "shop"
                           : hub->mission() ? "missions"
                           : hub->option()  ? "options"
                                            : "hub";
        const int state = hub->getMainMenuState();
        if (state == MainUIDate::MU_POPUP || state == MainUIDate::MU_POPUP_NEW) {
            menu += " + popup";
        }
        return menu;
    }

    /// The Java side's part: every request taken, purchases answered at
    /// random, as the desktop host does (a purchase left unanswered would
    /// keep the hub locked for the rest of the run).
    static void answerLikeJava(std::mt19937& rng)
    {
        if (sJniRet.oneIn.load(std::memory_order_acquire) != 1) {
            return;
        }
        if (sJniRet.appState.load(std::memory_order_acquire) == static_cast<int>(JniRequest::Purchase)) {
            sJniRet.cashResult.store(static_cast<int>(rng() % 2), std::memory_order_release);
        }
        sJniRet.oneIn.store(0, std::memory_order_release);
    }

    void run(Start start, std::uint32_t seed)
    {
        std::mt19937 rng(seed);
        if (start != Start::NoSave) {
            writeFarSave();
            if (start == Start::Damaged) {
                damageSave(rng, 64);
            }
        }
        ASSERT_TRUE(host->launch());

        std::uniform_real_distribution<float> x(-20.0f, 560.0f);
        std::uniform_real_distribution<float> y(-20.0f, 980.0f);
        std::uniform_int_distribution<int> pick(0, 99);
        std::uniform_int_distribution<int> gap(1, 20);
        std::set<std::string> reached;
        int restarts = 0;
        double slowest = 0.0;
        for (int frame = 0; frame < kFramesPerRun;) {
            const int roll = pick(rng);
            int frames = gap(rng);
            if (roll < 60) {
                host->tap({x(rng), y(rng)});
            } else if (roll < 85) {
                const int steps = 2 + gap(rng);
                host->drag({x(rng), y(rng)}, {x(rng), y(rng)}, steps);
                frame += steps;
            } else if (roll < 95) {
                host->keyPress(engine::KeyCode::Back);
                host->keyRelease(engine::KeyCode::Back);
            } else {
                host->background();
                host->step(frames);
                host->foreground();
            }
            for (int k = 0; k < frames; ++k, ++frame) {
                answerLikeJava(rng);
                // The frame's own work, on this thread's clock: a machine
                // busy with other builds must not fail the run.
                const double t0 = threadSeconds();
                host->step();
                const double took = threadSeconds() - t0;
                slowest = std::max(slowest, took);
                ASSERT_LT(took, kFrameLimitSeconds) << "frame " << frame << " on " << screen();
            }
            reached.insert(screen());
            if (host->exitRequested()) {
                // The player left through the exit popup: start the game again.
                host.reset();
                host = std::make_unique<engine::HeadlessHost>(DUNMARE_PACKAGE_DIR, dir.string());
                GameFile::callFile()->resetToDefaults();
                gameState = GS_LOGO;
                pLayer = nullptr;
                ASSERT_TRUE(host->launch());
                ++restarts;
            }
        }
        host.reset();

        // The save left behind loads as a whole file, and is not set aside.
        GameFile* save = GameFile::callFile();
        save->resetToDefaults();
        save->loadGame();
        EXPECT_FALSE(std::filesystem::exists(dir / "RIVOREVIVA.bad"));
        EXPECT_EQ(std::filesystem::file_size(savePath()), kSaveFileSize);

        std::string list;
        for (const std::string& s : reached) {
            list += (list.empty() ? "" : ", ") + s;
        }
        std::cout << "[ monkey   ] reached: " << list << "; restarts " << restarts << "; slowest frame "
                  << slowest * 1000.0 << " ms\n";
        RecordProperty("reached", list);
        EXPECT_GE(reached.size(), 2u) << "the input never left the first screen";
    }
};

TEST_F(Monkey, FromNoSave) { run(Start::NoSave, 1); }
TEST_F(Monkey, FromASaveFarIntoTheGame) { run(Start::FarIntoTheGame, 2); }
TEST_F(Monkey, FromADamagedSave) { run(Start::Damaged, 3); }

} // namespace
