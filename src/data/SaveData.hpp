#pragma once
// The save image: the whole persistent state of the game, one block of
// 401,140 bytes that lives in memory for the whole run and is written byte
// for byte (then scrambled) into the save file by GameFile.
//
// The layout IS the file format. Every member has a fixed width, the block
// has natural alignment with the one gap made explicit (padding0), and the
// image is little-endian; tests pin every offset. Never reorder, resize or
// insert a member: files written by one build are read by every other.
//
// Indexes: modes 0 Defence, 1 Attack, 2 Rescue; sub-modes 0..2; acts 0..8
// ("mag"); stages 0..15 (the stage number minus one). -1 marks an empty slot
// wherever a member says so.

#include "data/AirInfo.hpp"
#include "data/DummyInfo.hpp"
#include "data/EquipmentInfo.hpp"
#include "data/QuestNomalChk.hpp"
#include "data/QuestRepeatChk.hpp"
#include "data/QuestSpecialChk.hpp"
#include "data/QuestStageChk.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "the save image is stored little-endian as it lies in memory");
static_assert(std::numeric_limits<float>::is_iec559, "the save image stores IEEE-754 singles");

// Array sizes of the image.
constexpr int kSaveModes = 2;          //!< Defence and Attack keep stage results
constexpr int kSubModes = 3;
constexpr int kActs = 9;
constexpr int kStages = 16;
constexpr int kTeams = 8;              //!< teams in the image (the game opens up to 5)
constexpr int kTeamMembers = 3;
constexpr int kDummyRecords = 512;     //!< character records and inventory slots
constexpr int kDummyKinds = 30;        //!< characters that exist: ids 0..29
constexpr int kEquipmentRecords = 1024; //!< equipment records and inventory slots
constexpr int kCostumes = 512;         //!< costume flags per character
constexpr int kGiftCodes = 512;
constexpr int kItemKinds = 64;
constexpr int kShopSolouts = 12;
constexpr int kShopPackageSolouts = 20;
constexpr int kSelectTeamRows = 6;
constexpr int kTempValues = 128;
constexpr int kDummyOrders = 13;       //!< inventory sort orders 0..12
constexpr int kDefaultDummyOrder = 9;  //!< by character id

struct SaveData {
    /// Fills a fresh image with every first-start default, in place, and rolls
    /// the three supply warehouses' rewards (kinds of 0, 1, 2, then amounts of
    /// 0, 1, 2) from the shared random engine. Large: allocate it on the heap.
    SaveData();

    /// Rolls the four reward kinds of warehouse k (0..2): each uniform in
    /// 0..14, a 9 or 14 drawn once more and the second draw kept. Other k: no-op.
    void setBettleGiftKind(int k);
    /// Rolls the four amounts of warehouse k (0..2) from the kinds stored for
    /// it, each uniform in [rewardMin, rewardMax] of its kind. Other k: no-op.
    void setBettleGiftNumber(int k);
    /// One amount of reward `kind` from warehouse k; changes nothing in the
    /// image (it takes random outputs). Out-of-range arguments give 0.
    [[nodiscard]] int funcGiftGive(int kind, int k) const;

    /// The record every character id holds before it is owned.
    [[nodiscard]] static DummyInfo freshDummyInfo();
    /// The record every equipment id holds before it is owned.
    [[nodiscard]] static EquipmentInfo freshEquipmentInfo();

    std::int32_t setup[3]{};          //!< [0] sound, [1] vibration (1 on, 0 off), [2] unused
    std::int32_t userLv{};            //!< player level
    std::int32_t userExp{};           //!< player experience
    std::int32_t qel{};               //!< premium currency
    std::int32_t nowKey{};            //!< keys held
    std::int32_t maxKey{};            //!< key maximum
    std::int32_t money{};             //!< game money
    std::int32_t shootingUI{};        //!< battle interface side, 0 or 1
    std::int32_t airAttackLv{};       //!< legacy aircraft word
    std::int32_t airHPLv{};           //!< legacy aircraft word
    std::int32_t airCirPerLv{};       //!< legacy aircraft word
    std::int32_t airCirDamageLv{};    //!< legacy aircraft word
    std::int32_t stageClearStar[kSaveModes][kSubModes][kActs][kStages]{}; //!< stars 0..3
    std::int32_t stageClearCnt[kSaveModes][kSubModes][kActs][kStages]{};  //!< clears; -1 not open
    std::int32_t rescueStageCnt[2]{}; //!< Rescue sub-mode 0 and 1 progress
    std::uint8_t magOpen[kSaveModes][kSubModes][kActs]{}; //!< act open flags
    std::uint8_t padding0[2]{};
    std::int32_t team[kTeams][kTeamMembers]{};   //!< character ids, -1 empty
    std::int32_t dummyInven[kDummyRecords]{};    //!< character id per slot, -1 empty
    std::int32_t equipmentInven[kEquipmentRecords]{}; //!< equipment id per slot, -1 empty
    std::uint8_t dummyObject[kDummyRecords][kCostumes]{}; //!< costume j owned by character i
    std::int32_t dummyObjectIdx[kDummyRecords]{}; //!< costume worn by character i
    std::uint8_t giftCodeUsed[kGiftCodes]{};      //!< gift code i redeemed
    std::int32_t gameVer{};           //!< data version of the image
    std::int32_t airAttackSpeedLv{};  //!< legacy aircraft word
    std::int32_t airAttack{};         //!< legacy aircraft word
    std::int32_t airHP{};             //!< legacy aircraft word
    float airCirPer{};                //!< legacy aircraft word
    std::int32_t airCirDemiage{};     //!< legacy aircraft word (a float stored truncated)
    float airAttackSpeed{};           //!< legacy aircraft word
    std::int32_t bettleGiftKind[3][4]{};   //!< reward kind 0..14 per warehouse and reward
    std::int32_t bettleGiftNumber[3][4]{}; //!< reward amount
    std::int32_t bettleProcureRefresh[3]{}; //!< warehouse run state
    std::int32_t procureTeamIdx[3]{}; //!< team out on a supply run, -1 none
    std::int32_t procureNowCnt[3]{};  //!< wins counted on the run
    std::int32_t teamCnt{};           //!< teams unlocked
    std::uint8_t shopSolout[kShopSolouts]{};
    std::uint8_t shopPackageSolout[kShopPackageSolouts]{};
    std::int32_t selectTeam[kSelectTeamRows][kSubModes]{}; //!< team last chosen per [mode][sub]
    std::int32_t tutoreal{};          //!< 0 tutorial battle pending, 100 battle done, -1 all done
    std::int32_t itemCnt[kItemKinds]{};
    QuestNomalChk questNomalChk{};
    QuestRepeatChk questRepeatChk{};  //!< repeat-quest goals
    QuestStageChk questStageChk{};    //!< stage-quest credited flags and goals
    QuestSpecialChk questSpecialChk{}; //!< special-quest goals
    QuestRepeatChk questRepeatSave{}; //!< repeat-quest progress
    QuestStageChk questStageSave{};   //!< stage-quest progress
    QuestSpecialChk questSpecialSave{}; //!< special-quest progress
    DummyInfo dummyInfo[kDummyRecords]{};
    EquipmentInfo equipmentInfo[kEquipmentRecords]{};
    AirInfo airInfo{};
    std::int32_t dummyOrder{};        //!< inventory sort order 0..12
    std::int32_t tempValue[kTempValues]{}; //!< spare words, read by nothing
    std::uint8_t tempValue1[kTempValues]{}; //!< one-shot flags (lobby review requests: 1..18)
};

/// Bytes of the image; the file adds zero padding up to kSaveFileSize.
constexpr std::size_t kSaveImageSize = 401140;

static_assert(sizeof(SaveData) == kSaveImageSize, "the save image is exactly 401,140 bytes");
static_assert(std::is_standard_layout_v<SaveData> && std::is_trivially_copyable_v<SaveData>,
              "the image is copied to and from the file as raw bytes");
static_assert(offsetof(SaveData, team) == 0x01B78 && offsetof(SaveData, dummyInfo) == 0x45458 &&
              offsetof(SaveData, tempValue1) == 0x61E74);
