// The save file: first start, defaults, round trip, damaged and foreign
// files, and saves that fail.

#include "SaveTestSupport.hpp"

#include "data/StageInformation.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using savetest::Bytes;
using savetest::readBytes;
using savetest::writeBytes;

// Gives the file tests their own suite on the shared fixture. They work in its folder on three
// names: the save itself, the ".tmp" a save is written to first, and the ".bad" an unreadable save
// is moved to.
class SaveFile : public savetest::SaveFixture {};

TEST_F(SaveFile, FirstStartWritesTheDefaultsInAFileOfExactSize)
{
    ASSERT_FALSE(exists());
    save->loadGame();

    EXPECT_TRUE(logged("Not File!"));
    EXPECT_TRUE(logged("No save found at " + path() + ": starting a new game, saved there"));
    const Bytes raw = readBytes(path());
    ASSERT_EQ(raw.size(), kSaveFileSize);
    // The padding after the image is zero, so the file holds the key bytes there.
    for (std::size_t i = kSaveImageSize; i < kSaveFileSize; ++i)
        ASSERT_EQ(raw[i], static_cast<std::uint8_t>(GAME_SAVE_SECRET_KEY[i % 32])) << "at " << i;
    const Bytes plain = savetest::unscramble(raw);
    EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + kSaveImageSize,
                           savetest::imageBytes(save->getSaveData()).begin()));
    EXPECT_FALSE(exists("RIVOREVIVA.tmp"));
    EXPECT_FALSE(exists("RIVOREVIVA.bad"));
}

TEST_F(SaveFile, FreshImageHoldsTheFirstStartValues)
{
    const GameFile& s = *save;
    EXPECT_EQ(s.getMoney(), 1000);
    EXPECT_EQ(s.getQel(), 0);
    EXPECT_EQ(s.getNowKey(), 0);
    EXPECT_EQ(s.getMaxKey(), 10);
    EXPECT_EQ(s.getUserLv(), 1);
    EXPECT_EQ(s.getUserExp(), 0);
    EXPECT_EQ(s.getTeamCnt(), 3);
    EXPECT_EQ(s.getSetup(0), 1);
    EXPECT_EQ(s.getSetup(1), 1);
    EXPECT_EQ(s.getSetup(2), 1);
    EXPECT_EQ(s.getGameVer(), 1);
    EXPECT_EQ(s.getTutoreal(), 0);
    EXPECT_EQ(s.getDummyOrder(), 9);
    EXPECT_EQ(s.getShootingUI(), 0);
    // The same three ids fill team 0 and the first inventory slots, and their records are the ones
    // taken from the stage table below.
    const int starting[3] = {0, 1, 25};
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(s.getTeam(0, m), starting[m]);
        EXPECT_EQ(s.getDummyInven(m), starting[m]);
    }
    for (int t = 1; t < 8; ++t)
        for (int m = 0; m < 3; ++m)
            EXPECT_EQ(s.getTeam(t, m), -1);
    EXPECT_EQ(s.getDummyInven(3), -1);
    EXPECT_EQ(s.getEquipmentInven(0), -1);

    // Only modes 0 and 1 are walked, as mode 2 keeps no stage results. Stage 0 of act 0 starts at
    // 0 in all three subs, but the open flag is set for sub 0 alone.
    for (int mode = 0; mode < 2; ++mode)
        for (int sub = 0; sub < 3; ++sub)
            for (int act = 0; act < 9; ++act) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " sub " << sub << " act " << act);
                EXPECT_EQ(s.getMagOpenCnt(mode, sub, act), (sub == 0 && act == 0) ? 1 : 0);
                for (int stage = 0; stage < 16; ++stage) {
                    EXPECT_EQ(s.getStageClearCnt(mode, sub, act, stage), (act == 0 && stage == 0) ? 0 : -1);
                    EXPECT_EQ(s.getStageClearStar(mode, sub, act, stage), 0);
                }
            }

    for (int id = 0; id < kDummyRecords; ++id) {
        SCOPED_TRACE(id);
        const DummyInfo d = s.getDummyInfo(id);
        EXPECT_EQ(s.getDummyObject(id, 0), 1);
        EXPECT_EQ(s.getDummyObject(id, 1), 0);
        if (id == 0 || id == 1 || id == 25) {
            // A starting dummy has its table record with copies set to 0, where the others have
            // -1. The comparison covers padding too, so the table's record must be copied whole.
            DummyInfo expected = StageInformation::callValue()->getDummyInfo(id);
            expected.copies = 0;
            EXPECT_EQ(std::memcmp(&d, &expected, sizeof d), 0);
        } else {
            EXPECT_EQ(d.copies, -1);
            EXPECT_EQ(d.level, 1);
            EXPECT_EQ(d.giftIdx, -1);
            EXPECT_STREQ(d.name, "null");
        }
    }
    const EquipmentInfo e = s.getEquipmentInfo(1023);
    EXPECT_EQ(e.stat[0], 0.1f);
    EXPECT_EQ(e.stat[1], 0.2f);
    EXPECT_EQ(e.stat[7], 0.5f);
    EXPECT_EQ(e.stat[8], 0.0f);
    EXPECT_EQ(e.copies, -1);
    EXPECT_EQ(e.level, 0);

    const AirInfo air = s.getAirInfo();
    EXPECT_EQ(air.level, 1);
    EXPECT_EQ(air.attack, 10.0f);
    EXPECT_EQ(air.hp, 50.0f);
    EXPECT_EQ(air.attackSpeed, 0.3f);
    EXPECT_EQ(air.critChance, 10.0f);
    EXPECT_EQ(air.critPower, 0.0f);

    for (int kind = 0; kind < 64; ++kind)
        EXPECT_EQ(s.getItemCnt(kind), (kind == 10 || kind == 11 || kind == 12 || kind == 14) ? 5 : 0) << kind;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(s.getProcureTeamIdx(k), -1);
        EXPECT_EQ(s.getProcureNowCnt(k), 0);
        EXPECT_EQ(s.getBettleProcureRefresh(k), 0);
    }

    const QuestRepeatChk goals = s.getQuestRepeatChk();
    const std::int32_t expectedGoals[14] = {100, 10000, 10000, 1000, 100, 100, 100, 100, 100, 100, 100, 5, 1000, 10};
    EXPECT_EQ(std::memcmp(goals.word, expectedGoals, sizeof expectedGoals), 0);
    const QuestRepeatChk progress = s.getQuestRepeatSave();
    for (int w = 0; w < 14; ++w)
        EXPECT_EQ(progress.word[w], w == 1 ? 1000 : 0) << w;
    const QuestStageChk stageGoals = s.getQuestStageChk();
    const std::int32_t expectedCounters[10] = {200, 250, 100, 250, 200, 100, 10, 10, 20, 1000};
    EXPECT_EQ(std::memcmp(stageGoals.counter, expectedCounters, sizeof expectedCounters), 0);
    const QuestSpecialChk specialGoals = s.getQuestSpecialChk();
    const std::int32_t expectedSpecial[5] = {1, 5, 30, 30, 100};
    EXPECT_EQ(std::memcmp(specialGoals.word, expectedSpecial, sizeof expectedSpecial), 0);
    EXPECT_EQ(s.getQuestNomalChk().goalLevel[0] + 9, 10) << "normal quest 3's first goal reads 10";
    EXPECT_EQ(s.getQuestNomalChk().goalLevel[1], 1);

    EXPECT_EQ(s.getTempValue(0), 0);
    EXPECT_EQ(s.getTempValue(127), 127);
    EXPECT_EQ(s.getTempValue1(0), 0);
    EXPECT_EQ(s.getTempValue1(1), 1);
    EXPECT_EQ(s.getTempValue1(127), 1);
    // These words are held apart from the AirInfo record and do not agree with it: hp is 50 there
    // and 100 here.
    EXPECT_EQ(s.getAirHP(), 100);
    EXPECT_EQ(s.getAirCirPer(), 1.0f);
    EXPECT_EQ(s.getAirCirDemiage(), 1.0f);
    EXPECT_EQ(s.getAirAttackSpeed(), 2.0f);
    EXPECT_EQ(s.getAirAttackSpeedLv(), 1);
    EXPECT_EQ(s.getAirAttack(), 1);
    EXPECT_EQ(s.getAirAttackLv(), 0);
}

// The image is changed in scattered places, saved, replaced by a different one and loaded again,
// so a match can come from nowhere but the file.
TEST_F(SaveFile, SaveThenLoadReproducesTheImageByteForByte)
{
    save->addQel(500);
    save->addMoney(-250);
    save->setTutoreal(100);
    save->setTeam(3, 1, 7);
    save->setGiftCode(400, true);
    DummyInfo d = save->getDummyInfo(7);
    d.copies = 2;
    d.padding0[1] = 0xAB; // padding travels too
    save->setDummyInfo(7, d);
    ASSERT_TRUE(save->saveGame());
    const Bytes saved = savetest::imageBytes(save->getSaveData());
    const Bytes fileBefore = readBytes(path());

    // A different first-start image, with other rolled rewards, then the load.
    engine::Random::reseed(99);
    save->resetToDefaults();
    // Without a real difference here, a load that did nothing would still pass.
    ASSERT_TRUE(savetest::imageBytes(save->getSaveData()) != saved);
    logs.clear();
    save->loadGame();

    EXPECT_TRUE(savetest::imageBytes(save->getSaveData()) == saved);
    EXPECT_TRUE(logs.empty());
    EXPECT_TRUE(readBytes(path()) == fileBefore) << "loading never changes the file";
    EXPECT_EQ(save->getQel(), 500);
    EXPECT_EQ(save->getDummyInfo(7).padding0[1], 0xAB);
}

// Size is what marks a file as unreadable: anything shorter than the image is moved to ".bad" and
// a new save is written in its place.
TEST_F(SaveFile, ShortOrEmptyFilesAreKeptAsideAndReplacedByDefaults)
{
    struct Case {
        const char* name;
        std::size_t size;
    };
    const Case cases[] = {{"empty", 0}, {"a few bytes", 1000}, {"one byte short of the image", kSaveImageSize - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the file kept by the previous row would be pushed on to ".bad.1".
        std::filesystem::remove(path("RIVOREVIVA.bad"));
        Bytes damaged(c.size);
        for (std::size_t i = 0; i < damaged.size(); ++i)
            damaged[i] = static_cast<std::uint8_t>(i * 7 + 3);
        writeBytes(path(), damaged);
        save->resetToDefaults();
        // Taken before the load, as the replacement file must hold this very image, rolled rewards
        // included.
        const Bytes defaults = savetest::imageBytes(save->getSaveData());
        logs.clear();

        save->loadGame();

        EXPECT_TRUE(logged("Not ReadSize!"));
        EXPECT_TRUE(readBytes(path("RIVOREVIVA.bad")) == damaged) << "the player's file is kept";
        const Bytes file = readBytes(path());
        ASSERT_EQ(file.size(), kSaveFileSize);
        const Bytes plain = savetest::unscramble(file);
        EXPECT_TRUE(std::equal(defaults.begin(), defaults.end(), plain.begin()));
        EXPECT_TRUE(savetest::imageBytes(save->getSaveData()) == defaults);
    }
}

// The other side of the size limit: exactly kSaveImageSize bytes is enough, as the padding carries
// no data.
TEST_F(SaveFile, AFileHoldingTheWholeImageLoadsWithoutItsPadding)
{
    save->setUserLv(42);
    ASSERT_TRUE(save->saveGame());
    Bytes file = readBytes(path());
    file.resize(kSaveImageSize);
    writeBytes(path(), file);
    save->resetToDefaults();
    logs.clear();

    save->loadGame();

    EXPECT_EQ(save->getUserLv(), 42);
    EXPECT_TRUE(logs.empty());
    EXPECT_EQ(readBytes(path()).size(), kSaveImageSize) << "a readable file is never rewritten by loading";
}

// The key is not verified, so a foreign file passes the size check and its contents are taken as
// they come out. The getters' range checks are what keep such values usable as indexes.
TEST_F(SaveFile, AFileOfAnotherKeyLoadsAsGarbageWithoutComplaint)
{
    const char* otherKey = "ZYXWVUTSRQPONMLKJIHGFEDCBA987654";
    ASSERT_NE(std::string(otherKey), std::string(GAME_SAVE_SECRET_KEY));
    const Bytes foreign = savetest::scramble(save->getSaveData(), otherKey);
    writeBytes(path(), foreign);
    logs.clear();

    save->loadGame();

    EXPECT_TRUE(logs.empty());
    EXPECT_FALSE(exists("RIVOREVIVA.bad"));
    EXPECT_TRUE(readBytes(path()) == foreign);
    // 1000 would come through only if both keys agreed on the bytes lying over the money field.
    EXPECT_NE(save->getMoney(), 1000);
}

// Random bytes of full size load without complaint, so the getters used here must bring whatever
// they find into range before the value serves as an index.
TEST_F(SaveFile, GarbageLoadsAndStoredIndexesStayInRange)
{
    Bytes garbage(kSaveFileSize);
    // A fixed seed makes the bytes the same in every run; it must not be zero, as xorshift would
    // then yield zeros forever.
    std::uint32_t x = 2463534242u;
    for (std::uint8_t& b : garbage) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    writeBytes(path(), garbage);
    save->loadGame();
    EXPECT_FALSE(exists("RIVOREVIVA.bad"));

    for (int t = 0; t < 8; ++t)
        for (int m = 0; m < 3; ++m) {
            const int id = save->getTeam(t, m);
            EXPECT_TRUE(id >= -1 && id < 30) << id;
        }
    for (int slot = 0; slot < 512; ++slot) {
        const int id = save->getDummyInven(slot);
        ASSERT_TRUE(id >= -1 && id < 30) << id;
        const DummyInfo d = save->getDummyInfo(id);
        EXPECT_TRUE(d.giftIdx >= -1 && d.giftIdx <= 7);
        EXPECT_TRUE(d.skillIdx >= 0 && d.skillIdx <= 13);
        EXPECT_TRUE(d.property >= -1 && d.property <= 2);
    }
    for (int mode = 0; mode < 6; ++mode)
        for (int sub = 0; sub < 3; ++sub) {
            const int team = save->getSelectTeam(mode, sub);
            EXPECT_TRUE(team >= 0 && team < 8);
        }
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(save->getProcureTeamIdx(k) >= -1 && save->getProcureTeamIdx(k) < 8);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(save->getBettleGiftKind(k, i) >= 0 && save->getBettleGiftKind(k, i) <= 14);
        // The call is made for its own sake: with the stored kinds held to 0..14 it has to get
        // through garbage without a crash.
        save->setBettleGiftNumber(k); // rolls from the stored kinds
    }
    for (int id = 0; id < 512; ++id) {
        const int costume = save->geDummyObjectIdx(id);
        EXPECT_TRUE(costume >= 0 && costume < 512);
    }
    const int order = save->getDummyOrder();
    EXPECT_TRUE(order >= 0 && order <= 12);
}

// A save goes to the temporary name first and replaces the old file by a rename, so a write that
// fails leaves the old one untouched.
TEST_F(SaveFile, AFailedWriteLeavesThePreviousFileLoadable)
{
    save->setUserLv(7);
    ASSERT_TRUE(save->saveGame());
    const Bytes good = readBytes(path());

    // A directory in the temporary file's place makes the write fail.
    std::filesystem::create_directory(path("RIVOREVIVA.tmp"));
    save->setUserLv(8);
    logs.clear();
    EXPECT_FALSE(save->saveGame());

    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].level, engine::LogLevel::Error);
    EXPECT_EQ(logs[0].text.find(GAME_SAVE_SECRET_KEY), std::string::npos) << "the key is never logged";
    EXPECT_TRUE(readBytes(path()) == good);
    EXPECT_EQ(save->getUserLv(), 8) << "the image keeps the change for the next save";

    // Clears level 8 from memory, so the 7 read next must come from the file.
    save->resetToDefaults();
    save->loadGame();
    EXPECT_EQ(save->getUserLv(), 7);

    // Once the obstacle is gone, the next save goes through.
    std::filesystem::remove(path("RIVOREVIVA.tmp"));
    save->setUserLv(9);
    EXPECT_TRUE(save->saveGame());
    save->resetToDefaults();
    save->loadGame();
    EXPECT_EQ(save->getUserLv(), 9);
}

// Here the write succeeds and the step after it fails, so the finished temporary file has to be
// cleaned up by the save itself.
TEST_F(SaveFile, AFailedRenameRemovesTheTemporaryFile)
{
    // A non-empty directory named like the save cannot be replaced by a file.
    std::filesystem::create_directories(path("RIVOREVIVA/inside"));
    logs.clear();
    EXPECT_FALSE(save->saveGame());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_FALSE(exists("RIVOREVIVA.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(path("RIVOREVIVA")));
}

// Triggers messages on both paths: a ten-byte file makes the load complain and a folder at the
// temporary name makes the save fail.
TEST_F(SaveFile, NoLogLineEverCarriesTheKey)
{
    writeBytes(path(), Bytes(10, 1));
    save->loadGame();
    std::filesystem::create_directory(path("RIVOREVIVA.tmp"));
    static_cast<void>(save->saveGame());
    // The loop below would pass on an empty list without checking anything.
    ASSERT_FALSE(logs.empty());
    for (const savetest::LogLine& line : logs)
        EXPECT_EQ(line.text.find(GAME_SAVE_SECRET_KEY), std::string::npos) << line.text;
}

TEST_F(SaveFile, UnreadableFilesAreKeptFiveDeepNewestFirst)
{
    // Seven unreadable saves in a row: the five newest are kept, the newest
    // as ".bad", and none is ever written over by a later one.
    for (int k = 1; k <= 7; ++k) {
        // Save k is k bytes of value k, so a kept file tells which round it came from. It also
        // overwrites the fresh default save left by the round before.
        writeBytes(path(), Bytes(static_cast<std::size_t>(k), static_cast<std::uint8_t>(k)));
        logs.clear();
        save->loadGame();
        EXPECT_TRUE(logged("Unreadable save kept as " + path("RIVOREVIVA.bad"))) << k;
    }
    const char* const kept[] = {"RIVOREVIVA.bad", "RIVOREVIVA.bad.1", "RIVOREVIVA.bad.2", "RIVOREVIVA.bad.3",
                                "RIVOREVIVA.bad.4"};
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(kept[n]);
        // Place n holds save 7 - n: ".bad" has save 7 and ".bad.4" save 3. Save 1 was dropped in
        // round 6 and save 2 in round 7.
        const std::size_t k = static_cast<std::size_t>(7 - n);
        EXPECT_TRUE(readBytes(path(kept[n])) == Bytes(k, static_cast<std::uint8_t>(k)));
    }
    EXPECT_FALSE(exists("RIVOREVIVA.bad.5"));
    EXPECT_TRUE(logged("Oldest unreadable save dropped: " + path("RIVOREVIVA.bad.4"))) << "the oldest goes, logged";
    EXPECT_EQ(readBytes(path()).size(), kSaveFileSize) << "a fresh save stands in the player's place";
}

// Room has to be made at the oldest place first, so when that one cannot be freed the load gives
// up the whole move. A save that cannot be kept aside must not be replaced, since that would lose
// it.
TEST_F(SaveFile, AKeptFileThatCannotMoveOnStopsTheRotation)
{
    // The oldest place is taken by something that cannot be removed (a
    // folder with a file in it): nothing kept is renamed over another.
    std::filesystem::create_directories(path("RIVOREVIVA.bad.4/inside"));
    const char* const kept[] = {"RIVOREVIVA.bad", "RIVOREVIVA.bad.1", "RIVOREVIVA.bad.2", "RIVOREVIVA.bad.3"};
    for (int n = 0; n < 4; ++n) {
        writeBytes(path(kept[n]), Bytes(static_cast<std::size_t>(n + 1), static_cast<std::uint8_t>(n + 1)));
    }
    const Bytes damaged(7, 9);
    writeBytes(path(), damaged);
    save->loadGame();
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(kept[n]);
        EXPECT_TRUE(readBytes(path(kept[n])) == Bytes(static_cast<std::size_t>(n + 1), static_cast<std::uint8_t>(n + 1)));
    }
    EXPECT_TRUE(readBytes(path()) == damaged) << "the unreadable save stays where it is, not replaced by defaults";
}

// A temporary file is discarded even when it looks complete, because a save counts only once it
// has been renamed into place.
TEST_F(SaveFile, ATemporaryFileLeftByAKillIsRemovedAndNeverRead)
{
    save->setUserLv(7);
    ASSERT_TRUE(save->saveGame());
    // What a save cut short leaves: a complete-looking image of another state.
    save->setUserLv(99);
    // Holds level 99 while the save holds 7, so the level read after the load tells which file was
    // used.
    writeBytes(path("RIVOREVIVA.tmp"), savetest::scramble(save->getSaveData(), GAME_SAVE_SECRET_KEY));
    save->resetToDefaults();
    logs.clear();
    save->loadGame();
    EXPECT_EQ(save->getUserLv(), 7);
    EXPECT_FALSE(exists("RIVOREVIVA.tmp"));
    EXPECT_TRUE(logged("Removed " + path("RIVOREVIVA.tmp") + " left by an unfinished save"));

    // Without a save at all, the leftover is not taken for one either.
    std::filesystem::remove(path());
    // This leftover holds level 7, loaded above; reading 1 afterwards shows that a new game was
    // started instead.
    writeBytes(path("RIVOREVIVA.tmp"), savetest::scramble(save->getSaveData(), GAME_SAVE_SECRET_KEY));
    save->resetToDefaults();
    save->loadGame();
    EXPECT_EQ(save->getUserLv(), 1);
    EXPECT_FALSE(exists("RIVOREVIVA.tmp"));
}

// loadImage takes the scrambled bytes from memory and applies the same size rule as a file load:
// kSaveImageSize is enough, one byte less is refused.
TEST_F(SaveFile, TheImageLoadsFromBytesWithoutAnyFile)
{
    save->setUserLv(42);
    const Bytes file = savetest::scramble(save->getSaveData(), GAME_SAVE_SECRET_KEY);
    save->resetToDefaults();
    const Bytes defaults = savetest::imageBytes(save->getSaveData());

    EXPECT_FALSE(save->loadImage(file.data(), kSaveImageSize - 1));
    EXPECT_FALSE(save->loadImage(nullptr, 0));
    EXPECT_TRUE(savetest::imageBytes(save->getSaveData()) == defaults) << "a short one changes nothing";
    EXPECT_TRUE(save->loadImage(file.data(), kSaveImageSize)) << "the padding is not needed";
    EXPECT_EQ(save->getUserLv(), 42);
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "no file read or written";
}

// Opening a FIFO for reading normally blocks until a writer appears, so the load must recognise it
// without waiting for one.
TEST_F(SaveFile, AFifoInTheSavesPlaceIsRefusedAtOnceAndKeptAside)
{
    ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0);
    // Should the load wait for a writer, this one comes after five seconds
    // and lets it go on, so that the failure is a verdict, not a hang.
    std::mutex m;
    std::condition_variable cv;
    bool loaded = false;
    std::atomic<bool> rescued{false};
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(m);
        // Returns false only when five seconds pass with `loaded` still false. The predicate also
        // covers a load that finishes before this thread starts waiting, when the notification
        // would be missed.
        if (!cv.wait_for(lock, std::chrono::seconds(5), [&] { return loaded; })) {
            rescued = true;
            // Opening for writing lets a blocked reader go on. O_NONBLOCK makes the open fail at
            // once when there is no reader, so the watchdog cannot hang in turn.
            const int fd = ::open(path().c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });
    save->loadGame();
    {
        // Set under the lock so the watchdog cannot test the flag and then miss the wake-up before
        // it sleeps.
        std::lock_guard<std::mutex> lock(m);
        loaded = true;
    }
    cv.notify_one();
    // Joined before `rescued` is read, and because destroying a joinable thread ends the program.
    watchdog.join();

    EXPECT_FALSE(rescued) << "the load waited for a writer to the FIFO";
    EXPECT_TRUE(logged("Not ReadSize! (" + path() + " is not a regular file)"));
    EXPECT_TRUE(std::filesystem::is_fifo(path("RIVOREVIVA.bad"))) << "kept aside like any unreadable save";
    EXPECT_TRUE(std::filesystem::is_regular_file(path()));
    EXPECT_EQ(std::filesystem::file_size(path()), kSaveFileSize);
}

// saveProblem returns an empty string when a save could be written, otherwise the reason. It tries
// the same temporary name as saveGame, so the two must agree on each obstacle.
TEST_F(SaveFile, TheStartCheckTriesTheSavesOwnTemporaryFile)
{
    const std::string temp = path("RIVOREVIVA.tmp");
    EXPECT_EQ(GameFile::saveProblem(dir), "");
    EXPECT_FALSE(exists("RIVOREVIVA.tmp")) << "the probe leaves nothing behind";

    writeBytes(temp, Bytes(10, 1)); // a save cut short: no problem, and gone
    EXPECT_EQ(GameFile::saveProblem(dir), "");
    EXPECT_FALSE(exists("RIVOREVIVA.tmp"));

    struct Case {
        const char* what;
        // Deferred in a function because the three obstacles share one name and can exist only one
        // at a time.
        std::function<void()> make;
        // The system's own texts for EISDIR, ELOOP and ENXIO. A link gives ELOOP when opened with
        // O_NOFOLLOW, and a FIFO without a reader gives ENXIO when opened for writing with
        // O_NONBLOCK.
        const char* reason;
    };
    const std::string elsewhere = path("elsewhere");
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(temp); }, "Is a directory"},
        {"a link", [&] { std::filesystem::create_symlink(elsewhere, temp); }, "Too many levels of symbolic links"},
        {"a FIFO", [&] { ::mkfifo(temp.c_str(), 0600); }, "No such device or address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        EXPECT_EQ(GameFile::saveProblem(dir), "cannot create '" + temp + "': " + c.reason);
        EXPECT_FALSE(save->saveGame()) << "the save fails on the very same name";
        EXPECT_FALSE(std::filesystem::exists(elsewhere)) << "nothing is written through a link";
        std::filesystem::remove(temp);
    }
    EXPECT_EQ(GameFile::saveProblem(dir.substr(0, dir.size() - 1)), "") << "the folder given without its slash";
}

// Unlike a leftover file, a folder at this name is not removed by the load; it is reported, since
// saving stays impossible until it is gone.
TEST_F(SaveFile, AFolderWhereTheTemporaryFileGoesIsLoggedAndLeft)
{
    std::filesystem::create_directory(path("RIVOREVIVA.tmp"));
    save->loadGame();
    EXPECT_TRUE(logged("The folder " + path("RIVOREVIVA.tmp") + " is in the way: no save can be written"));
    EXPECT_TRUE(std::filesystem::is_directory(path("RIVOREVIVA.tmp")));
}

} // namespace
