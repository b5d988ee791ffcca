// The save singleton.
//
// [SECTION] key and names
// [SECTION] singleton
// [SECTION] the file: scramble, save, load
// [SECTION] accessors

#include "data/GameFile.hpp"

#include "data/SupplyRewardTable.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// [SECTION] key and names ------------------------------------------------------

#ifndef GAME_SAVE_SECRET_KEY_SETTING
#error "GAME_SAVE_SECRET_KEY_SETTING (the 32-character save key) is a build setting of the game library"
#endif

namespace {

constexpr char kSaveKey[] = GAME_SAVE_SECRET_KEY_SETTING;
// sizeof counts the terminating NUL, hence 33 for 32 characters. The NUL never takes part in
// scrambling, because keyByte() wraps its index at 32.
static_assert(sizeof(kSaveKey) == 33, "the save key is exactly 32 single-byte characters");
constexpr std::size_t kKeyLength = 32;

constexpr const char* kLogTag = "GameFile";

} // namespace

const char* const GAME_NAME = "RIVOREVIVA";
const char* const GAME_SAVE_SECRET_KEY = kSaveKey;

// [SECTION] singleton ----------------------------------------------------------

GameFile* GameFile::callFile()
{
    // Deliberately never destroyed: a save during exit must still find it.
    static GameFile* const instance = new GameFile();
    return instance;
}

// Private, so callFile() is the way to get an instance. The image starts with SaveData's own
// defaults, and fileBuffer stays null until the first saveGame() builds it. Nothing is read from
// disk until loadGame() is called.
GameFile::GameFile()
    : data(std::make_unique<SaveData>())
    , writablePath(engine::Files::writablePath())
{
}

// The old image is destroyed here, so a reference obtained from getSaveData() before this call
// must not be used after it. fileBuffer can stay: its padding depends on the key alone, and its
// image part is rewritten by each save.
void GameFile::resetToDefaults()
{
    data = std::make_unique<SaveData>();
    writablePath = engine::Files::writablePath();
}

// Plain concatenation with no separator added, which is why writablePath has to end with '/'.
std::string GameFile::savePath() const { return writablePath + GAME_NAME; }

// [SECTION] the file -----------------------------------------------------------

namespace {

// The index is the absolute position in the file, so byte 33 uses key byte 1. The cast matters
// because char may be signed: a key character above 127 must count as 128..255, not as a negative
// number.
std::uint8_t keyByte(std::size_t i) { return static_cast<std::uint8_t>(kSaveKey[i % kKeyLength]); }

void logLine(engine::LogLevel level, const std::string& text) { engine::Log::write(level, kLogTag, text); }

// Appended to the full save path, so the temporary file lies in the same folder as the save and
// the rename stays within one file system. saveGame(), saveProblem() and removeLeftoverTemp() must
// all agree on this name.
constexpr const char* kTempSuffix = ".tmp";
constexpr int kBadKept = 5;

// The save's temporary file: never through a link someone left in its place,
// and never waiting for a reader should a FIFO sit there.
constexpr int kTempFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
// The process umask still takes bits away from this: with a umask of 022 the file is created as
// 0644.
constexpr mode_t kTempMode = 0666;

/// Writes all n bytes, through short writes and interrupted calls.
bool writeAll(int fd, const std::uint8_t* bytes, std::size_t n)
{
    // Each pass sends what is left. If the first call takes 4,096 of 409,600 bytes, the next
    // starts 4,096 bytes further on with 405,504 to go. With n == 0 nothing is written and the
    // result is true.
    while (n > 0) {
        const ssize_t w = ::write(fd, bytes, n);
        if (w < 0) {
            // An interrupted call has written nothing, so the same range is simply tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        // A return of 0 sets no errno and could repeat for ever. It is turned into an I/O error so
        // that the loop ends and the caller has a reason to log.
        if (w == 0) {
            errno = EIO;
            return false;
        }
        bytes += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

/// Makes a rename inside `folder` durable.
bool syncFolder(const std::string& folder)
{
    // An empty folder stands for a relative path, so the current directory is synced. fsync needs
    // a descriptor, and a directory can only be opened for reading.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // close() may change errno, while saveGame() logs errno after a false result, so the value
    // left by fsync is put back after closing.
    const int syncErrno = errno;
    ::close(fd);
    errno = syncErrno;
    return synced;
}

} // namespace

// A fuzzing build traces every comparison to steer its inputs. The key's
// loops compare only their own counters, and tracing those 400,000 times a
// load would take most of the fuzzer's time while telling it nothing.
// (Fuzzing builds are clang's; GCC knows no such sanitizer name.)
#if defined(__clang__)
#define DUNMARE_UNTRACED __attribute__((no_sanitize("coverage")))
#else
#define DUNMARE_UNTRACED
#endif

namespace {

/// out[i] = in[i] + key byte i (scramble) or - key byte i (unscramble), for
/// the n image bytes. Whole 32-byte blocks with the key in a local copy, so
/// the compiler neither reloads it nor fears aliasing, and vectorises the loop.
DUNMARE_UNTRACED void applyKey(const std::uint8_t* in, std::uint8_t* out, std::size_t n, bool scramble)
{
    std::uint8_t key[kKeyLength];
    // Unscrambling adds the negated key byte, so both directions share the same addition loops.
    // With a key byte of 65, a data byte of 10 is scrambled to 75; the negated key byte is 191,
    // and 75 + 191 = 266, which is 10 again modulo 256.
    for (std::size_t j = 0; j < kKeyLength; ++j)
        key[j] = scramble ? keyByte(j) : static_cast<std::uint8_t>(0u - keyByte(j));
    // The largest multiple of 32 that fits in n. For the 401,140-byte image this is 401,120, which
    // leaves 20 bytes to the last loop.
    const std::size_t whole = n - n % kKeyLength;
    for (std::size_t base = 0; base < whole; base += kKeyLength) {
        // The block is read completely before any of it is written out, so the loop also holds
        // when in and out are the same buffer.
        std::uint8_t block[kKeyLength];
        std::memcpy(block, in + base, kKeyLength);
        for (std::size_t j = 0; j < kKeyLength; ++j)
            block[j] = static_cast<std::uint8_t>(block[j] + key[j]);
        std::memcpy(out + base, block, kKeyLength);
    }
    // whole is a multiple of 32, so i % kKeyLength starts at key byte 0 here and the key runs on
    // without a jump. When n is below 32 this loop does all the work.
    for (std::size_t i = whole; i < n; ++i)
        out[i] = static_cast<std::uint8_t>(in[i] + key[i % kKeyLength]);
}

} // namespace

// The destination needs room for kSaveImageSize bytes. The bytes are taken as they lie in memory,
// so the layout of SaveData is the file format: moving or resizing a field changes what existing
// saves mean.
void GameFile::scrambleInto(std::uint8_t* out) const
{
    // The zero tail of the file is only key bytes and was written once already.
    applyKey(reinterpret_cast<const std::uint8_t*>(data.get()), out, kSaveImageSize, true);
}

bool GameFile::saveGame()
{
    // Done once, on the first save. A zero byte plus its key byte is just the key byte, so the
    // padding is filled from the key alone, and i is the file position, so the key continues where
    // the image ends. These 8,460 bytes never change afterwards.
    if (!fileBuffer) {
        fileBuffer = std::make_unique<std::uint8_t[]>(kSaveFileSize);
        for (std::size_t i = kSaveImageSize; i < kSaveFileSize; ++i)
            fileBuffer[i] = keyByte(i);
    }
    // The image may have changed since the last save, so its part of the buffer is rebuilt each
    // time.
    scrambleInto(fileBuffer.get());

    // Write beside the save, sync it, rename it over the save and sync the
    // folder: the old file stays whole until the new one is complete and on
    // the disk, and after a power loss the folder names one or the other.
    const std::string path = savePath();
    const std::string temp = path + kTempSuffix;
    const int fd = ::open(temp.c_str(), kTempFlags, kTempMode);
    if (fd < 0) {
        logLine(engine::LogLevel::Error, "Save failed: cannot create " + temp + ": " + std::strerror(errno));
        return false;
    }
    // Remembers the first step that failed, with its errno taken at once, because the close() and
    // unlink() that follow can overwrite it.
    const char* failed = nullptr;
    int failedErrno = 0;
    if (!writeAll(fd, fileBuffer.get(), kSaveFileSize)) {
        failed = "cannot write ";
        failedErrno = errno;
    } else if (::fsync(fd) != 0) {
        failed = "cannot sync ";
        failedErrno = errno;
    }
    // Runs after a failed write or sync too, so the descriptor is never leaked. close() can itself
    // report a late write error, but it is recorded only when no earlier step has failed.
    if (::close(fd) != 0 && failed == nullptr) {
        failed = "cannot close ";
        failedErrno = errno;
    }
    // The rename has not happened yet, so dropping the temporary file leaves the previous save
    // exactly as it was.
    if (failed != nullptr) {
        ::unlink(temp.c_str());
        logLine(engine::LogLevel::Error, std::string("Save failed: ") + failed + temp + ": " + std::strerror(failedErrno));
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        // Kept before unlink(), which could replace the reason the rename failed.
        const int renameErrno = errno;
        ::unlink(temp.c_str());
        logLine(engine::LogLevel::Error, "Save failed: cannot replace " + path + ": " + std::strerror(renameErrno));
        return false;
    }
    // The new file already bears the save's name here, so there is nothing to roll back. False
    // means that the rename might not survive a power loss.
    if (!syncFolder(writablePath)) {
        logLine(engine::LogLevel::Error, "Save failed: cannot sync the folder " + writablePath + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

// The bytes are returned still scrambled; loadImage() takes the key off. name is appended to
// writablePath as it is and must not be null.
std::optional<std::vector<std::uint8_t>> GameFile::readDataToFile(const char* name) const
{
    const std::string path = writablePath + name;
    // Opened without waiting: a FIFO (or a device) in the save's place would
    // otherwise block the start for ever. Only a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is the normal case on a first start and gets the bare message. Other
        // errors also name the path and the reason.
        if (errno == ENOENT) {
            logLine(engine::LogLevel::Warn, "Not File!");
        } else {
            logLine(engine::LogLevel::Warn, "Not File! (" + path + ": " + std::strerror(errno) + ")");
        }
        return std::nullopt;
    }
    struct stat st {};
    // Asks the open descriptor rather than the path, so the answer is about the very file that is
    // read below, even if the name is given to another file in between.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        logLine(engine::LogLevel::Warn, "Not ReadSize! (" + path + " is not a regular file)");
        return std::nullopt;
    }
    const std::size_t size = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    // A file of 1,000,000 bytes gives a 409,600-byte buffer. An empty file gives an empty vector,
    // which is returned as a successful read and is then refused by loadImage() as too short.
    std::vector<std::uint8_t> bytes(std::min(size, kSaveFileSize));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t r = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (r < 0 && errno == EINTR)
            continue;
        // 0 means the file ended before its reported size, a negative value a real read error.
        // Both leave got short, which the check after the loop turns into a failure.
        if (r <= 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    ::close(fd);
    if (got != bytes.size()) {
        logLine(engine::LogLevel::Warn, "Not ReadSize!");
        return std::nullopt;
    }
    return bytes;
}

// Static and independent of the singleton, so a folder can be tested before callFile() is ever
// used. It writes no save data and leaves an existing save alone.
std::string GameFile::saveProblem(const std::string& folder)
{
    // "saves" and "saves/" both become "saves/", and an empty folder becomes "./", so that the
    // file name can be appended directly.
    std::string dir = folder.empty() ? "./" : folder;
    if (dir.back() != '/')
        dir += '/';
    // What saveGame() opens first, with its flags; a leftover temporary file
    // of a save cut short goes, as the load would remove it anyway.
    const std::string temp = dir + GAME_NAME + kTempSuffix;
    const int fd = ::open(temp.c_str(), kTempFlags, kTempMode);
    if (fd < 0)
        return "cannot create '" + temp + "': " + std::strerror(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    // Creating a file needs write permission on the folder, but opening it for the sync needs read
    // permission. A folder with only the first would pass the test above and still make every save
    // fail in syncFolder().
    const int folderFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return "cannot open the folder to sync it: " + std::string(std::strerror(errno));
    ::close(folderFd);
    return {};
}

// On false the file at path has not been moved, and loadGame() relies on this to decide that it
// must not save.
bool GameFile::moveAside(const std::string& path) const
{
    // Up to kBadKept unreadable files are kept, newest as ".bad", older ones
    // numbered; the oldest goes when a new one comes.
    const auto kept = [&path](int n) { return path + ".bad" + (n == 0 ? std::string() : "." + std::to_string(n)); };
    std::error_code ec;
    const std::string oldest = kept(kBadKept - 1);
    // A step that fails stops the rotation: a later rename would replace
    // the file still in its way. ".bad" is then in the way, and refused below.
    bool rotating = true;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present. With the error_code overload a missing file is an ordinary result and not an
    // exception.
    if (std::filesystem::exists(std::filesystem::symlink_status(oldest, ec))) {
        rotating = std::remove(oldest.c_str()) == 0;
        if (rotating)
            logLine(engine::LogLevel::Warn, "Oldest unreadable save dropped: " + oldest);
    }
    // Runs from the second oldest down to the newest, so each target name has just been freed:
    // ".bad.3" becomes ".bad.4", then ".bad.2" becomes ".bad.3", and at last ".bad" becomes
    // ".bad.1". In the other order each rename would replace the next older file. Gaps in the
    // numbering are skipped.
    for (int n = kBadKept - 2; n >= 0 && rotating; --n) {
        const std::string from = kept(n);
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec)))
            continue;
        const std::string to = kept(n + 1);
        rotating = std::rename(from.c_str(), to.c_str()) == 0;
        if (rotating)
            logLine(engine::LogLevel::Warn, "Unreadable save " + from + " now kept as " + to);
    }
    const std::string bad = kept(0);
    if (std::filesystem::exists(std::filesystem::symlink_status(bad, ec))) {
        // Still there (it could not be moved on): never write over it.
        logLine(engine::LogLevel::Error, "Cannot move the unreadable save aside: " + bad + " is in the way");
        return false;
    }
    // A rename keeps the contents untouched and frees the save's own name for the fresh file that
    // loadGame() writes next.
    if (std::rename(path.c_str(), bad.c_str()) == 0) {
        logLine(engine::LogLevel::Warn, "Unreadable save kept as " + bad);
        return true;
    }
    logLine(engine::LogLevel::Error, "Cannot move the unreadable save to " + bad + ": " + std::strerror(errno));
    return false;
}

void GameFile::removeLeftoverTemp() const
{
    // A save cut short (the game killed mid-write) leaves its temporary file;
    // it is never the save, whatever it holds.
    const std::string temp = savePath() + kTempSuffix;
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::symlink_status(temp, ec);
    if (!std::filesystem::exists(st))
        return;
    // This has to come before std::remove, which would also delete an empty folder.
    if (std::filesystem::is_directory(st)) {
        // Not ours to delete, and every save would fail on it.
        logLine(engine::LogLevel::Error, "The folder " + temp + " is in the way: no save can be written");
        return;
    }
    // For a symbolic link this removes the link and leaves its target alone.
    if (std::remove(temp.c_str()) == 0)
        logLine(engine::LogLevel::Warn, "Removed " + temp + " left by an unfinished save");
    else
        logLine(engine::LogLevel::Warn, "Cannot remove " + temp + ": " + std::strerror(errno));
}

bool GameFile::loadImage(const std::uint8_t* bytes, std::size_t size)
{
    // Checked before the first byte is written, so the image is either replaced in full or not
    // touched at all. The null test also covers the data() of an empty vector.
    if (bytes == nullptr || size < kSaveImageSize)
        return false;
    // Overwrites the image in place, so references from getSaveData() stay valid and show the
    // loaded values. Stored ids and indexes are not examined here; the getters check them on each
    // read.
    applyKey(bytes, reinterpret_cast<std::uint8_t*>(data.get()), kSaveImageSize, false);
    return true;
}

void GameFile::loadGame()
{
    removeLeftoverTemp();
    const std::string path = savePath();
    const std::optional<std::vector<std::uint8_t>> bytes = readDataToFile(GAME_NAME);
    if (bytes.has_value() && loadImage(bytes->data(), bytes->size()))
        return;
    // readDataToFile() has already logged its own failures, so only a file that was read but is
    // too short is reported here.
    if (bytes.has_value())
        logLine(engine::LogLevel::Warn, "Not ReadSize!"); // shorter than the image
    // Whatever sits there and cannot be read is the player's only copy.
    std::error_code ec;
    // Tells a first start from a file that exists but could not be loaded. A link with a missing
    // target counts as existing too.
    const bool there = std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    // If the file could not be moved, the function ends without saving, since the rename in
    // saveGame() would replace it. The game goes on with the image in memory.
    if (there && !moveAside(path))
        return;
    if (!there)
        logLine(engine::LogLevel::Info, "No save found at " + path + ": starting a new game, saved there");
    // The result is not passed on; saveGame() logs its own failure, and the image stays usable in
    // memory.
    saveGame();
}

// [SECTION] accessors ----------------------------------------------------------

namespace {

// The upper end is excluded: within(2, 3) holds, within(3, 3) does not.
constexpr bool within(int i, int n) { return i >= 0 && i < n; }

// A stored value that indexes something: itself when in [lo, hi], else fallback.
constexpr int checked(std::int32_t v, int lo, int hi, int fallback) { return v >= lo && v <= hi ? v : fallback; }

// b is 64 bits wide so that callers can pass the negation of any int, including INT32_MIN, whose
// negation does not fit in 32 bits.
std::int32_t saturatingAdd(std::int32_t a, std::int64_t b)
{
    // For any b in the range of an int or its negation the 64-bit sum cannot overflow, so the
    // clamp sees the true value: 2,147,483,600 + 100 is stored as 2,147,483,647 and does not wrap
    // to a negative number.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// All four positions must be valid before stageClearStar or stageClearCnt is indexed; a single bad
// one rejects the whole access.
bool stageIn(int mode, int sub, int mag, int stage)
{
    return within(mode, kSaveModes) && within(sub, kSubModes) && within(mag, kActs) && within(stage, kStages);
}

} // namespace

void GameFile::setSetup(int i, int value)
{
    if (within(i, 3))
        data->setup[i] = value;
}
int GameFile::getSetup(int i) const { return within(i, 3) ? data->setup[i] : 0; }
void GameFile::setUserLv(int v) { data->userLv = v; }
int GameFile::getUserLv() const { return data->userLv; }
void GameFile::setUserExp(int v) { data->userExp = v; }
int GameFile::getUserExp() const { return data->userExp; }
// Replaces the balance without touching the spent counter. Spending that should count towards
// repeat progress has to go through addQel().
void GameFile::setQel(int v) { data->qel = v; }
int GameFile::getQel() const { return data->qel; }
// Stores the value as given, without comparing it with maxKey; only addNowKey() applies that
// limit.
void GameFile::setNowKey(int v) { data->nowKey = v; }
int GameFile::getNowKey() const { return data->nowKey; }
void GameFile::setMaxKey(int v) { data->maxKey = v; }
int GameFile::getMaxKey() const { return data->maxKey; }
int GameFile::getMoney() const { return data->money; }
void GameFile::setShootingUI(int v) { data->shootingUI = v; }
int GameFile::getShootingUI() const { return data->shootingUI; }

// With a balance of 500, addQel(-100) raises the counter by 100 and leaves 400. The balance is not
// compared with the amount, so the caller checks first that there is enough; otherwise the result
// goes below zero and the full amount is still counted.
void GameFile::addQel(int amount)
{
    if (amount < 0)
        data->questRepeatSave.word[kRepeatQelSpent] =
            saturatingAdd(data->questRepeatSave.word[kRepeatQelSpent], -static_cast<std::int64_t>(amount));
    data->qel = saturatingAdd(data->qel, amount);
}

void GameFile::addMoney(int amount)
{
    if (amount < 0)
        data->questRepeatSave.word[kRepeatMoneySpent] =
            saturatingAdd(data->questRepeatSave.word[kRepeatMoneySpent], -static_cast<std::int64_t>(amount));
    data->money = saturatingAdd(data->money, amount);
}

void GameFile::addNowKey(int amount)
{
    // Widened to 64 bits so that a large sum cannot wrap before the comparison. With 12 keys and a
    // maximum of 10, addNowKey(-1) gives 11, still above 10, so the keys become 10 and the spend
    // is not counted.
    if (static_cast<std::int64_t>(data->nowKey) + amount > data->maxKey) {
        data->nowKey = data->maxKey;
        return;
    }
    // Reached only when the result is within the maximum: with 5 keys of 10, addNowKey(-2) counts
    // 2 as spent and leaves 3.
    if (amount < 0)
        data->questRepeatSave.word[kRepeatKeysSpent] =
            saturatingAdd(data->questRepeatSave.word[kRepeatKeysSpent], -static_cast<std::int64_t>(amount));
    data->nowKey = saturatingAdd(data->nowKey, amount);
}

void GameFile::addItemCnt(int kind, int amount)
{
    if (within(kind, kItemKinds))
        data->itemCnt[kind] = saturatingAdd(data->itemCnt[kind], amount);
}

void GameFile::setStageClearStar(int mode, int sub, int mag, int stage, int value)
{
    if (stageIn(mode, sub, mag, stage))
        data->stageClearStar[mode][sub][mag][stage] = value;
}
int GameFile::getStageClearStar(int mode, int sub, int mag, int stage) const
{
    return stageIn(mode, sub, mag, stage) ? data->stageClearStar[mode][sub][mag][stage] : 0;
}
void GameFile::setStageClearCnt(int mode, int sub, int mag, int stage, int value)
{
    if (stageIn(mode, sub, mag, stage))
        data->stageClearCnt[mode][sub][mag][stage] = value;
}
// Returns -1, where getStageClearStar() returns 0, so a position outside the table can be told
// from a stored count of 0.
int GameFile::getStageClearCnt(int mode, int sub, int mag, int stage) const
{
    return stageIn(mode, sub, mag, stage) ? data->stageClearCnt[mode][sub][mag][stage] : -1;
}
void GameFile::setRescueStageCnt(int i, int value)
{
    if (within(i, 2))
        data->rescueStageCnt[i] = value;
}
int GameFile::getRescueStageCnt(int i) const { return within(i, 2) ? data->rescueStageCnt[i] : 0; }
void GameFile::setMagOpenCnt(int mode, int sub, int mag, bool open)
{
    if (within(mode, kSaveModes) && within(sub, kSubModes) && within(mag, kActs))
        data->magOpen[mode][sub][mag] = open ? 1 : 0;
}
std::uint8_t GameFile::getMagOpenCnt(int mode, int sub, int mag) const
{
    return within(mode, kSaveModes) && within(sub, kSubModes) && within(mag, kActs) ? data->magOpen[mode][sub][mag] : 0;
}

// Only the position is checked, not the id. An id of 30 is stored as given, and getTeam() then
// reads it as -1.
void GameFile::setTeam(int t, int m, int id)
{
    if (within(t, kTeams) && within(m, kTeamMembers))
        data->team[t][m] = id;
}
int GameFile::getTeam(int t, int m) const
{
    return within(t, kTeams) && within(m, kTeamMembers) ? checked(data->team[t][m], -1, kDummyKinds - 1, -1) : -1;
}
void GameFile::setDummyInven(int slot, int id)
{
    if (within(slot, kDummyRecords))
        data->dummyInven[slot] = id;
}
// The slot and the id in it have different limits: kDummyRecords for the slot, kDummyKinds for the
// id.
int GameFile::getDummyInven(int slot) const
{
    return within(slot, kDummyRecords) ? checked(data->dummyInven[slot], -1, kDummyKinds - 1, -1) : -1;
}
void GameFile::setEquipmentInven(int slot, int id)
{
    if (within(slot, kEquipmentRecords))
        data->equipmentInven[slot] = id;
}
int GameFile::getEquipmentInven(int slot) const
{
    return within(slot, kEquipmentRecords) ? checked(data->equipmentInven[slot], -1, kEquipmentRecords - 1, -1) : -1;
}
void GameFile::setDummyObject(int id, int costume, bool owned)
{
    if (within(id, kDummyRecords) && within(costume, kCostumes))
        data->dummyObject[id][costume] = owned ? 1 : 0;
}
std::uint8_t GameFile::getDummyObject(int id, int costume) const
{
    return within(id, kDummyRecords) && within(costume, kCostumes) ? data->dummyObject[id][costume] : 0;
}
void GameFile::setDummyObjectIdx(int id, int costume)
{
    if (within(id, kDummyRecords))
        data->dummyObjectIdx[id] = costume;
}
// The fallback is costume 0 and not -1, so for a valid id the result can always be used as the
// costume index of getDummyObject().
int GameFile::geDummyObjectIdx(int id) const
{
    return within(id, kDummyRecords) ? checked(data->dummyObjectIdx[id], 0, kCostumes - 1, 0) : 0;
}
void GameFile::setSelectTeam(int mode, int sub, int team)
{
    if (within(mode, kSelectTeamRows) && within(sub, kSubModes))
        data->selectTeam[mode][sub] = team;
}
int GameFile::getSelectTeam(int mode, int sub) const
{
    return within(mode, kSelectTeamRows) && within(sub, kSubModes) ? checked(data->selectTeam[mode][sub], 0, kTeams - 1, 0) : 0;
}
void GameFile::setTeamCnt(int v) { data->teamCnt = v; }
int GameFile::getTeamCnt() const
{
    // Used as a list length: a stored 10^6 would build a million rows, 0 a lobby without a team.
    return std::clamp(data->teamCnt, 1, kTeams);
}
void GameFile::setDummyOrder(int v) { data->dummyOrder = v; }
// Unlike getTeamCnt(), an invalid value is replaced and not pulled to the nearest limit: a stored
// 13 reads as the default 9, not 12.
int GameFile::getDummyOrder() const { return checked(data->dummyOrder, 0, kDummyOrders - 1, kDefaultDummyOrder); }

void GameFile::setBettleGiftKind(int k) { data->setBettleGiftKind(k); }
void GameFile::setBettleGiftNumber(int k) { data->setBettleGiftNumber(k); }
// Both positions are tested before the array is touched, and then the stored kind itself, because
// it serves as an index. The amount next to it does not, so getBettleGiftNumber() returns it as
// stored.
int GameFile::getBettleGiftKind(int k, int i) const
{
    return within(k, kSupplyWarehouseCount) && within(i, kSupplyRewardsPerWarehouse)
               ? checked(data->bettleGiftKind[k][i], 0, kSupplyRewardKindCount - 1, 0)
               : 0;
}
int GameFile::getBettleGiftNumber(int k, int i) const
{
    return within(k, kSupplyWarehouseCount) && within(i, kSupplyRewardsPerWarehouse) ? data->bettleGiftNumber[k][i] : 0;
}
void GameFile::setBettleProcureRefresh(int k, int value)
{
    if (within(k, kSupplyWarehouseCount))
        data->bettleProcureRefresh[k] = value;
}
int GameFile::getBettleProcureRefresh(int k) const { return within(k, kSupplyWarehouseCount) ? data->bettleProcureRefresh[k] : 0; }
void GameFile::setProcureTeamIdx(int k, int team)
{
    if (within(k, kSupplyWarehouseCount))
        data->procureTeamIdx[k] = team;
}
int GameFile::getProcureTeamIdx(int k) const
{
    return within(k, kSupplyWarehouseCount) ? checked(data->procureTeamIdx[k], -1, kTeams - 1, -1) : -1;
}
void GameFile::setProcureNowCnt(int k, int count)
{
    if (within(k, kSupplyWarehouseCount))
        data->procureNowCnt[k] = count;
}
int GameFile::getProcureNowCnt(int k) const { return within(k, kSupplyWarehouseCount) ? data->procureNowCnt[k] : 0; }

void GameFile::setGiftCode(int i, bool used)
{
    if (within(i, kGiftCodes))
        data->giftCodeUsed[i] = used ? 1 : 0;
}
std::uint8_t GameFile::getGiftCode(int i) const { return within(i, kGiftCodes) ? data->giftCodeUsed[i] : 0; }
void GameFile::setGameVer(int v) { data->gameVer = v; }
int GameFile::getGameVer() const { return data->gameVer; }
void GameFile::setShopSolout(int i, bool soldOut)
{
    if (within(i, kShopSolouts))
        data->shopSolout[i] = soldOut ? 1 : 0;
}
std::uint8_t GameFile::getShopSolout(int i) const { return within(i, kShopSolouts) ? data->shopSolout[i] : 0; }
void GameFile::setShopPackageSolout(int i, bool soldOut)
{
    if (within(i, kShopPackageSolouts))
        data->shopPackageSolout[i] = soldOut ? 1 : 0;
}
std::uint8_t GameFile::getShopPackageSolout(int i) const
{
    return within(i, kShopPackageSolouts) ? data->shopPackageSolout[i] : 0;
}
void GameFile::setTutoreal(int v) { data->tutoreal = v; }
int GameFile::getTutoreal() const { return data->tutoreal; }
void GameFile::setItemCnt(int kind, int count)
{
    if (within(kind, kItemKinds))
        data->itemCnt[kind] = count;
}
int GameFile::getItemCnt(int kind) const { return within(kind, kItemKinds) ? data->itemCnt[kind] : 0; }
void GameFile::setTempValue(int i, int value)
{
    if (within(i, kTempValues))
        data->tempValue[i] = value;
}
int GameFile::getTempValue(int i) const { return within(i, kTempValues) ? data->tempValue[i] : 0; }
void GameFile::setTempValue1(int i, bool value)
{
    if (within(i, kTempValues))
        data->tempValue1[i] = value ? 1 : 0;
}
std::uint8_t GameFile::getTempValue1(int i) const { return within(i, kTempValues) ? data->tempValue1[i] : 0; }

DummyInfo GameFile::getDummyInfo(int id) const
{
    if (!within(id, kDummyRecords))
        return SaveData::freshDummyInfo();
    // A copy is corrected, not the image. If the caller hands the record back through
    // setDummyInfo(), the correction becomes permanent: a stored giftIdx of 9 reads as -1, and -1
    // is then written.
    DummyInfo d = data->dummyInfo[id];
    d.giftIdx = checked(d.giftIdx, -1, 7, -1);
    d.skillIdx = checked(d.skillIdx, 0, 13, 0);
    // -1 is a valid stored value here, yet anything out of range reads as 0, unlike giftIdx, whose
    // fallback is -1.
    d.property = checked(d.property, -1, 2, 0);
    return d;
}
// Replaces the whole record, so a caller changing one field starts from getDummyInfo() and keeps
// the others.
void GameFile::setDummyInfo(int id, DummyInfo record)
{
    if (within(id, kDummyRecords))
        data->dummyInfo[id] = record;
}
EquipmentInfo GameFile::getEquipmentInfo(int id) const
{
    return within(id, kEquipmentRecords) ? data->equipmentInfo[id] : SaveData::freshEquipmentInfo();
}
void GameFile::setEquipmentInfo(int id, EquipmentInfo record)
{
    if (within(id, kEquipmentRecords))
        data->equipmentInfo[id] = record;
}
AirInfo GameFile::getAirInfo() const { return data->airInfo; }
void GameFile::setAirInfo(AirInfo record) { data->airInfo = record; }
QuestNomalChk GameFile::getQuestNomalChk() const { return data->questNomalChk; }
void GameFile::setQuestNomalChk(QuestNomalChk record) { data->questNomalChk = record; }
QuestRepeatChk GameFile::getQuestRepeatChk() const { return data->questRepeatChk; }
void GameFile::setQuestRepeatChk(QuestRepeatChk record) { data->questRepeatChk = record; }
QuestStageChk GameFile::getQuestStageChk() const { return data->questStageChk; }
void GameFile::setQuestStageChk(QuestStageChk record) { data->questStageChk = record; }
QuestSpecialChk GameFile::getQuestSpecialChk() const { return data->questSpecialChk; }
void GameFile::setQuestSpecialChk(QuestSpecialChk record) { data->questSpecialChk = record; }
QuestRepeatChk GameFile::getQuestRepeatSave() const { return data->questRepeatSave; }
// This is the record in which addQel(), addMoney() and addNowKey() count spending. A copy fetched
// before such a call and stored after it would wipe out that count, so read, change and store it
// without spending in between.
void GameFile::setQuestRepeatSave(QuestRepeatChk record) { data->questRepeatSave = record; }
QuestStageChk GameFile::getQuestStageSave() const { return data->questStageSave; }
void GameFile::setQuestStageSave(QuestStageChk record) { data->questStageSave = record; }
QuestSpecialChk GameFile::getQuestSpecialSave() const { return data->questSpecialSave; }
void GameFile::setQuestSpecialSave(QuestSpecialChk record) { data->questSpecialSave = record; }

void GameFile::setAirAttackLv(int v) { data->airAttackLv = v; }
int GameFile::getAirAttackLv() const { return data->airAttackLv; }
void GameFile::setAirHPLv(int v) { data->airHPLv = v; }
int GameFile::getAirHPLv() const { return data->airHPLv; }
void GameFile::setAirCirPerLv(int v) { data->airCirPerLv = v; }
int GameFile::getAirCirPerLv() const { return data->airCirPerLv; }
void GameFile::setAirCirDamageLv(int v) { data->airCirDamageLv = v; }
int GameFile::getAirCirDamageLv() const { return data->airCirDamageLv; }
void GameFile::setAirAttackSpeedLv(int v) { data->airAttackSpeedLv = v; }
int GameFile::getAirAttackSpeedLv() const { return data->airAttackSpeedLv; }
void GameFile::setAirAttack(int v) { data->airAttack = v; }
int GameFile::getAirAttack() const { return data->airAttack; }
void GameFile::setAirHP(int v) { data->airHP = v; }
int GameFile::getAirHP() const { return data->airHP; }
void GameFile::setAirCirPer(float v) { data->airCirPer = v; }
float GameFile::getAirCirPer() const { return data->airCirPer; }
void GameFile::setAirCirDemiage(float v)
{
    // A float outside the int range (or NaN) has no truncation: clamp it.
    constexpr float kTop = 2147483648.0f; // 2^31, the first float above INT32_MAX
    // NaN is tested first because its comparisons are all false and it would otherwise reach the
    // cast. The limits differ on purpose: 2^31 does not fit an int and is clamped, while -2^31
    // fits exactly and is converted. 3.9 becomes 3 and -3.9 becomes -3.
    std::int32_t stored = 0;
    if (std::isnan(v))
        stored = 0;
    else if (v >= kTop)
        stored = std::numeric_limits<std::int32_t>::max();
    else if (v < -kTop)
        stored = std::numeric_limits<std::int32_t>::min();
    else
        stored = static_cast<std::int32_t>(v);
    data->airCirDemiage = stored;
}
// The fraction was dropped when the value was stored, so 2.75 comes back as 2. Whole numbers
// beyond 2^24 may be rounded by the conversion to float.
float GameFile::getAirCirDemiage() const { return static_cast<float>(data->airCirDemiage); }
void GameFile::setAirAttackSpeed(float v) { data->airAttackSpeed = v; }
float GameFile::getAirAttackSpeed() const { return data->airAttackSpeed; }
