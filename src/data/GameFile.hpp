#pragma once
// The save singleton: owns the save image (SaveData) for the whole run and
// its file "RIVOREVIVA" in the writable directory.
//
// Design. The image in memory is the truth; the file is a copy, rewritten in
// full by every saveGame(). There is no autosave: every change made through
// the accessors below is followed, by the caller, by saveGame().
//
// The file is exactly 409,600 bytes: the 401,140-byte image, then zeros,
// each byte i raised by byte i % 32 of GAME_SAVE_SECRET_KEY (mod 256). A save
// writes "RIVOREVIVA.tmp" next to it, syncs it, renames it over the old one
// and syncs the folder, so a crash, a kill, a power loss or a full disk never
// leaves a half-written save; a load removes a temporary file left by a save
// cut short. A file that cannot be read (or is shorter than the image) is
// moved aside to "RIVOREVIVA.bad" before a fresh one is written; the five
// newest such files are kept (".bad", then ".bad.1" .. ".bad.4").
//
// The file can be edited by the player, so every value used as an index is
// range-checked here: an index argument out of range reads as the empty slot
// or default and makes a setter a no-op; stored ids, team numbers, costume,
// gift, skill, element and sort values out of range read as empty or default
// (the raw bytes stay as they are). A valid file behaves exactly as stored.
//
// Main thread only; no locks. No accessor saves.

#include "data/SaveData.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// File name of the save in the writable directory: "RIVOREVIVA".
extern const char* const GAME_NAME;
/// The 32-byte scrambling key, a build setting of the game. Never log it.
extern const char* const GAME_SAVE_SECRET_KEY;

/// Bytes of the save file: the image, then zero padding.
constexpr std::size_t kSaveFileSize = 409600;

class GameFile {
public:
    /// The single instance, built on the first call with the first-start
    /// defaults and the engine's writable directory. Reads no file; never null.
    [[nodiscard]] static GameFile* callFile();

    GameFile(const GameFile&) = delete;
    GameFile& operator=(const GameFile&) = delete;

    // --- the file ------------------------------------------------------------

    /// Writes the whole file atomically and durably (temporary file synced,
    /// rename, folder synced). On failure one line is logged and false
    /// returned, and the previous file stays as it was (unless only the
    /// folder's sync failed, after the rename); the image is unchanged and the
    /// next save tries again.
    bool saveGame();
    /// Reads the file into the image. A missing file logs "Not File!" and a
    /// plain line that a new game starts, saved at the file's path; an
    /// unreadable or short one "Not ReadSize!" (and is moved aside to
    /// "RIVOREVIVA.bad"); either way the image as it stands is then saved.
    /// A readable file of another key loads without complaint (as garbage).
    void loadGame();
    /// Takes the image from the bytes of a save file (the key taken off; the
    /// padding after the image is never needed): false, the image untouched,
    /// when they are shorter than the image. Reads and writes no file; the
    /// part of loadGame() that depends on the file's contents.
    bool loadImage(const std::uint8_t* bytes, std::size_t size);
    /// The first kSaveFileSize bytes of writable directory + name (a longer
    /// file's tail is never needed), or nothing when it cannot be opened or
    /// read ("Not File!" / "Not ReadSize!" logged). Only a regular file is
    /// read: a FIFO, device or folder of that name is refused at once.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> readDataToFile(const char* name) const;
    /// Why no save could be written into `folder`, naming what is in the
    /// way, or "": tries the very temporary file a save creates first
    /// (removing it again) and the folder's sync. For a start check.
    [[nodiscard]] static std::string saveProblem(const std::string& folder);

    /// Full path of the save file.
    [[nodiscard]] std::string savePath() const;
    /// The image as it lies in memory (read-only; change it through the accessors).
    [[nodiscard]] const SaveData& getSaveData() const { return *data; }

    /// Test seam: a fresh first-start image (rolling new rewards) and the
    /// engine's current writable directory. Touches no file.
    void resetToDefaults();

    // --- settings and balances ----------------------------------------------

    void setSetup(int i, int value);
    [[nodiscard]] int getSetup(int i) const;
    void setUserLv(int v);
    [[nodiscard]] int getUserLv() const;
    void setUserExp(int v);
    [[nodiscard]] int getUserExp() const;
    void setQel(int v);
    [[nodiscard]] int getQel() const;
    void setNowKey(int v);
    [[nodiscard]] int getNowKey() const;
    void setMaxKey(int v);
    [[nodiscard]] int getMaxKey() const;
    [[nodiscard]] int getMoney() const;
    void setShootingUI(int v);
    [[nodiscard]] int getShootingUI() const;

    /// Adds amount (negative to spend); a spend first adds -amount to the
    /// Qel-spent counter (repeat progress word 4). Saturates at the int limits.
    void addQel(int amount);
    /// The same for money, counting into word 2.
    void addMoney(int amount);
    /// If keys + amount would exceed maxKey the keys become maxKey and nothing
    /// is counted (also for a negative amount); otherwise a spend adds
    /// -amount to word 6 and the keys change by amount. Saturates.
    void addNowKey(int amount);
    /// itemCnt[kind] += amount (no floor at 0, saturating); no counting.
    void addItemCnt(int kind, int amount);
    /// Always 1: a neutral multiplier of the battle.
    [[nodiscard]] int getPlus(int) const { return 1; }

    // --- stages --------------------------------------------------------------

    void setStageClearStar(int mode, int sub, int mag, int stage, int value);
    [[nodiscard]] int getStageClearStar(int mode, int sub, int mag, int stage) const; //!< 0 out of range
    void setStageClearCnt(int mode, int sub, int mag, int stage, int value);
    [[nodiscard]] int getStageClearCnt(int mode, int sub, int mag, int stage) const;  //!< -1 out of range
    void setRescueStageCnt(int i, int value);
    [[nodiscard]] int getRescueStageCnt(int i) const;
    void setMagOpenCnt(int mode, int sub, int mag, bool open);
    [[nodiscard]] std::uint8_t getMagOpenCnt(int mode, int sub, int mag) const;

    // --- teams, inventories, costumes ---------------------------------------

    void setTeam(int t, int m, int id);
    [[nodiscard]] int getTeam(int t, int m) const;            //!< id 0..29 or -1
    void setDummyInven(int slot, int id);
    [[nodiscard]] int getDummyInven(int slot) const;          //!< id 0..29 or -1
    void setEquipmentInven(int slot, int id);
    [[nodiscard]] int getEquipmentInven(int slot) const;      //!< id 0..1023 or -1
    void setDummyObject(int id, int costume, bool owned);
    [[nodiscard]] std::uint8_t getDummyObject(int id, int costume) const;
    void setDummyObjectIdx(int id, int costume);
    [[nodiscard]] int geDummyObjectIdx(int id) const;         //!< costume 0..511, else 0
    void setSelectTeam(int mode, int sub, int team);
    [[nodiscard]] int getSelectTeam(int mode, int sub) const; //!< team 0..7, else 0
    void setTeamCnt(int v);
    [[nodiscard]] int getTeamCnt() const;                     //!< 1..8, whatever is stored
    void setDummyOrder(int v);
    [[nodiscard]] int getDummyOrder() const;                  //!< 0..12, else 9

    // --- supply warehouses ----------------------------------------------------

    /// Re-rolls the four reward kinds, then (separately) amounts of warehouse
    /// k; callers roll kinds first. Neither saves.
    void setBettleGiftKind(int k);
    void setBettleGiftNumber(int k);
    [[nodiscard]] int getBettleGiftKind(int k, int i) const;  //!< kind 0..14, else 0
    [[nodiscard]] int getBettleGiftNumber(int k, int i) const;
    void setBettleProcureRefresh(int k, int value);
    [[nodiscard]] int getBettleProcureRefresh(int k) const;
    void setProcureTeamIdx(int k, int team);
    [[nodiscard]] int getProcureTeamIdx(int k) const;         //!< team 0..7 or -1
    void setProcureNowCnt(int k, int count);
    [[nodiscard]] int getProcureNowCnt(int k) const;

    // --- shop, gifts, tutorial, items, spare values ---------------------------

    void setGiftCode(int i, bool used);
    [[nodiscard]] std::uint8_t getGiftCode(int i) const;
    void setGameVer(int v);
    [[nodiscard]] int getGameVer() const;
    void setShopSolout(int i, bool soldOut);
    [[nodiscard]] std::uint8_t getShopSolout(int i) const;
    void setShopPackageSolout(int i, bool soldOut);
    [[nodiscard]] std::uint8_t getShopPackageSolout(int i) const;
    void setTutoreal(int v);
    [[nodiscard]] int getTutoreal() const;
    void setItemCnt(int kind, int count);
    [[nodiscard]] int getItemCnt(int kind) const;
    void setTempValue(int i, int value);
    [[nodiscard]] int getTempValue(int i) const;
    void setTempValue1(int i, bool value);
    [[nodiscard]] std::uint8_t getTempValue1(int i) const;

    // --- records (whole copies) ---------------------------------------------

    /// Out of range: a never-owned record. Stored giftIdx outside -1..7 reads
    /// -1, skillIdx outside 0..13 reads 0, property outside -1..2 reads 0.
    [[nodiscard]] DummyInfo getDummyInfo(int id) const;
    void setDummyInfo(int id, DummyInfo record);
    [[nodiscard]] EquipmentInfo getEquipmentInfo(int id) const; //!< out of range: never owned
    void setEquipmentInfo(int id, EquipmentInfo record);
    [[nodiscard]] AirInfo getAirInfo() const;
    void setAirInfo(AirInfo record);
    [[nodiscard]] QuestNomalChk getQuestNomalChk() const;
    void setQuestNomalChk(QuestNomalChk record);
    [[nodiscard]] QuestRepeatChk getQuestRepeatChk() const;   //!< repeat goals
    void setQuestRepeatChk(QuestRepeatChk record);
    [[nodiscard]] QuestStageChk getQuestStageChk() const;     //!< stage credited flags and goals
    void setQuestStageChk(QuestStageChk record);
    [[nodiscard]] QuestSpecialChk getQuestSpecialChk() const; //!< special goals
    void setQuestSpecialChk(QuestSpecialChk record);
    [[nodiscard]] QuestRepeatChk getQuestRepeatSave() const;  //!< repeat progress
    void setQuestRepeatSave(QuestRepeatChk record);
    [[nodiscard]] QuestStageChk getQuestStageSave() const;    //!< stage progress
    void setQuestStageSave(QuestStageChk record);
    [[nodiscard]] QuestSpecialChk getQuestSpecialSave() const; //!< special progress
    void setQuestSpecialSave(QuestSpecialChk record);

    // --- legacy aircraft words (read by nothing; the aircraft is AirInfo) -----

    void setAirAttackLv(int v);
    [[nodiscard]] int getAirAttackLv() const;
    void setAirHPLv(int v);
    [[nodiscard]] int getAirHPLv() const;
    void setAirCirPerLv(int v);
    [[nodiscard]] int getAirCirPerLv() const;
    void setAirCirDamageLv(int v);
    [[nodiscard]] int getAirCirDamageLv() const;
    void setAirAttackSpeedLv(int v);
    [[nodiscard]] int getAirAttackSpeedLv() const;
    void setAirAttack(int v);
    [[nodiscard]] int getAirAttack() const;
    void setAirHP(int v);
    [[nodiscard]] int getAirHP() const;
    void setAirCirPer(float v);
    [[nodiscard]] float getAirCirPer() const;
    /// Stores v truncated toward zero (clamped to the int range, NaN as 0).
    void setAirCirDemiage(float v);
    [[nodiscard]] float getAirCirDemiage() const;
    void setAirAttackSpeed(float v);
    [[nodiscard]] float getAirAttackSpeed() const;

private:
    GameFile();
    ~GameFile() = default;

    void scrambleInto(std::uint8_t* out) const;
    bool moveAside(const std::string& path) const;
    /// Removes the temporary file of a save that never finished.
    void removeLeftoverTemp() const;

    std::unique_ptr<SaveData> data;          //!< the image, for the whole run
    std::string writablePath;                //!< ends with '/'
    std::unique_ptr<std::uint8_t[]> fileBuffer; //!< scrambled file bytes, reused by every save
};

// Example: spend 100 Qel and keep it.
//   GameFile* save = GameFile::callFile();
//   if (save->getQel() >= 100) {
//       save->addQel(-100);
//       save->saveGame();
//   }
