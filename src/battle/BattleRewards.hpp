#pragma once
// What a won battle pays and stores: stars, money, the random item, gift, key
// and character rewards, experience with level-ups, the supply-run count, the
// best-star record, quest progress and unlocks (through QuestProgress).
//
// Design. The battle layer owns the nodes of the result screen; everything it
// computes and writes to the save sits here, so the whole settlement can be
// run and checked against a save without a scene. settleWin() runs the steps
// in the order the game has always used, because that order fixes which
// generator output feeds which draw and which values a step reads (the
// rescue chance, for one, reads the rescue counter before the win advances it).
//
// Random draws: U(a, b) is GameUtil::randomInt (both ends included), u a
// float in [0, 1) from GameUtil::randomReal; both take their outputs from the
// engine's one shared generator, so a seed or a script fixes every reward.

#include <cstdint>

class GameFile;
class PublicValue;

/// Reward slots of one battle.
constexpr int kRewardSlots = 8;
/// Reward kind of keys; the count is the number of keys.
constexpr std::int32_t kRewardKeys = 10000;
/// Reward kinds 100 + n are character template n (0..29), one copy.
constexpr std::int32_t kRewardCharacterBase = 100;
/// Reward kinds below this are item kinds of the save's item stock.
constexpr std::int32_t kRewardItemLimit = 100;

/// The eight reward slots as the battle layer holds them (rewardKind, rewardCnt).
struct RewardSlots {
    std::int32_t kind[kRewardSlots] = {-1, -1, -1, -1, -1, -1, -1, -1}; //!< -1 empty
    std::int32_t cnt[kRewardSlots] = {};

    /// Lowest empty slot, or -1 when all eight are used.
    [[nodiscard]] int firstEmpty() const;
};

/// The battle values a win is settled from.
struct BattleWin {
    int main = 0;  //!< bettleMain: 0 Defence, 1 Attack, 2 Rescue
    int sub = 0;   //!< bettleSub
    int mag = 0;   //!< bettleMag, act from 0
    int stage = 1; //!< bettleStage, from 1
    int myHP = 0;
    int myMaxHP = 0;
    int combo = 0;    //!< the combo still running at the end
    int maxCombo = 0;
    int comboSum = 0; //!< ended combos so far
    int killCnt = 0;
};

/// What settleWin computed, for the result screen.
struct WinOutcome {
    int clearStar = 0;
    int moneyBase = 0;
    int moneyBonus = 0;
    int comboSum = 0;      //!< with the running combo added
    float expTarget = 0.0f;
    int levelUps = 0;
    int rescueCntBefore = 0; //!< the sub-mode's rescue counter before the win (Rescue header)
    RewardSlots rewards;
};

class BattleRewards {
public:
    BattleRewards() = delete;

    /// 3 at or above max - max/10, 2 at or above max - max/5, else 1.
    [[nodiscard]] static int clearStars(int myHP, int myMaxHP);

    /// Base money: per stage x stage + per act x (act + 1) for Defence and
    /// Attack; 10 (sub-mode 0) or 100 (sub-mode 1) for Rescue; 0 otherwise.
    [[nodiscard]] static int moneyBase(int main, int sub, int mag, int stage);
    /// base / (5 - stars) + comboSum (stars held to 1..3), saturating.
    [[nodiscard]] static int moneyBonus(int base, int stars, int comboSum);

    /// The battle-item pass and the gift pass, filling slots from the lowest
    /// empty one; rescueCnt is the sub-mode's rescue counter.
    static void drawItems(int main, int sub, int mag, int stage, int rescueCnt, RewardSlots& slots);
    /// The key draw of Defence and Attack Normal. Its lower bound can pass its
    /// upper one (50) in late acts; the bounds are then swapped, never dropped.
    static void drawKey(int main, int sub, int mag, int stage, RewardSlots& slots);
    /// The Rescue capture: each empty slot k in turn captures with chance
    /// chance / (100 + 50 k); the first capture takes a random template.
    static void drawCharacter(int main, float chance, RewardSlots& slots);
    /// The capture chance the lobby showed for this stage: the rescue chance
    /// at the stage's 0-based position (stage - 1).
    [[nodiscard]] static float captureChance(PublicValue& rules, int sub, int stage);

    /// Adds every filled slot to the save (items, keys up to the maximum, a
    /// character: one more copy, or a new record placed in the first empty
    /// inventory slot and the inventory re-sorted), then saves.
    static void grant(GameFile& file, PublicValue& rules, const RewardSlots& slots);

    /// Experience float(maxCombo / 2 + 10 x act) added to the save's; every
    /// level reached raises the level and the key maximum by one (keys are not
    /// refilled). Saves. Returns the experience gained; levelUps counts levels.
    static float addExperience(GameFile& file, const PublicValue& rules, int maxCombo, int mag, int& levelUps);

    /// One more win on the supply run of warehouse sub (Defence / Attack
    /// sub-modes 0 and 1) or 2 (Rescue) when a team is out on it. No save.
    static void countProcurement(GameFile& file, int main, int sub);

    /// Stores stars as the stage's best when higher (Defence and Attack). No save.
    static void recordBestStars(GameFile& file, int main, int sub, int mag, int stage, int stars);

    /// The whole win: procurement count, stars, money, draws, grants (saved),
    /// experience (saved), best stars, quest progress, unlocks or rescue
    /// progress, and the money credited (saved).
    static WinOutcome settleWin(GameFile& file, PublicValue& rules, const BattleWin& win);
};

// Example: the win path of the battle layer.
//   BattleWin w{bettleMain, bettleSub, bettleMag, bettleStage, myHP, myMaxHP, combo, maxCombo, comboSum, killCnt};
//   WinOutcome out = BattleRewards::settleWin(*GameFile::callFile(), *PublicValue::callValue(), w);
//   clearStar = out.clearStar; moneyBase = out.moneyBase; ...
