/*
 * Turns a won battle into changes of the save: quest flags and counters, newly opened stages and
 * acts, and the next selection. Stages are numbered from 1 in the parameters but stored from index
 * 0, so most accesses use stage - 1. Some methods write the save out themselves while recordWin
 * and advanceRescue only change it in memory, so their callers depend on a later save.
 */
#include "battle/QuestProgress.hpp"

#include "battle/BattleArith.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"
#include "data/QuestRepeatChk.hpp"
#include "data/QuestStageChk.hpp"

using battlearith::addSat;

namespace {

constexpr int kRepeatShotDown = 12;
constexpr int kRepeatBosses = 13;
constexpr int kCounterRescue = 6; // + rescue sub-mode
constexpr int kCounterAllWins = 9;
constexpr int kTrackEmergency = 1;

constexpr int kFlagActs = 9;
constexpr int kFlagStages = 16;

/// Unlocks of one (mode, sub-mode) at the last stage of an act.
struct UnlockRule {
    // Act a opens a + 1 when a is at most this value, so 3 lets acts 0 to 3 open acts 1 to 4.
    int lastActOpeningNext; //!< acts 0..this open the next act; -1 none
    int actOpeningNextSub;  //!< this act opens act 0 of sub + 1; -1 none
};

// By [mode][sub-mode].
constexpr UnlockRule kUnlocks[2][3] = {
    {{3, 0}, {2, 1}, {0, -1}},   // Defence Normal, Emergency, Nucleus
    {{1, 1}, {0, 2}, {-1, -1}},  // Attack Normal, Swoop, Nucleus
};

void openAct(GameFile& file, int main, int sub, int mag)
{
    // An act already open is left alone; otherwise winning its predecessor again would reset the
    // clear count of its first stage to 0.
    if (file.getMagOpenCnt(main, sub, mag) != 0)
        return;
    file.setMagOpenCnt(main, sub, mag, true);
    file.setStageClearCnt(main, sub, mag, 0, 0);
}

} // namespace

int QuestProgress::lastStageOfAct(int main, int sub)
{
    if (main == 2)
        return 5;
    return sub == 2 ? 12 : 10;
}

int QuestProgress::track(int main, int sub)
{
    if ((main != 0 && main != 1) || sub < 0 || sub > 2)
        return -1;
    return main * 3 + sub;
}

void QuestProgress::recordWin(GameFile& file, int main, int sub, int mag, int stage, int clearStar, int killCnt)
{
    // Both records are edited as local copies, and nothing reaches the file until the two setters
    // at the end.
    QuestRepeatChk repeat = file.getQuestRepeatSave();
    repeat.word[kRepeatShotDown] = addSat(repeat.word[kRepeatShotDown], killCnt);
    QuestStageChk quests = file.getQuestStageSave();

    const int t = track(main, sub);
    if (t >= 0) {
        const int s = stage - 1;
        if (mag >= 0 && mag < kFlagActs && s >= 0 && s < kFlagStages) {
            // Emergency stores its first clear in the three-star table, so there a win with fewer
            // than three stars sets the same byte.
            if (t == kTrackEmergency)
                quests.threeStar[t][mag][s] = 1;
            else
                quests.firstClear[t][mag][s] = 1;
            if (clearStar == 3)
                quests.threeStar[t][mag][s] = 1;
        }
        quests.counter[t] = addSat(quests.counter[t], 1);
        if (stage == lastStageOfAct(main, sub))
            repeat.word[kRepeatBosses] = addSat(repeat.word[kRepeatBosses], 1);
    } else if (main == 2 && (sub == 0 || sub == 1)) {
        quests.counter[kCounterRescue + sub] = addSat(quests.counter[kCounterRescue + sub], 1);
    }
    quests.counter[kCounterAllWins] = addSat(quests.counter[kCounterAllWins], 1);

    file.setQuestRepeatSave(repeat);
    file.setQuestStageSave(quests);
}

void QuestProgress::openAfterWin(GameFile& file, int main, int sub, int mag, int stage)
{
    if (track(main, sub) < 0)
        return;
    // A stage that reads as locked (-1) still counts its clear: one, not zero.
    const int cleared = file.getStageClearCnt(main, sub, mag, stage - 1);
    file.setStageClearCnt(main, sub, mag, stage - 1, addSat(cleared < 0 ? 0 : cleared, 1));

    const int last = lastStageOfAct(main, sub);
    if (stage < last) {
        // Index stage is the following stage. Only a locked one (negative) is set to 0, so
        // replaying an earlier stage keeps the clears already counted.
        if (file.getStageClearCnt(main, sub, mag, stage) < 0)
            file.setStageClearCnt(main, sub, mag, stage, 0);
    } else if (stage == last) {
        const UnlockRule rule = kUnlocks[main][sub];
        // Both rules can apply to one win: the last stage of Defence Normal act 0 opens act 1 and
        // also Emergency act 0.
        if (mag >= 0 && mag <= rule.lastActOpeningNext)
            openAct(file, main, sub, mag + 1);
        if (mag == rule.actOpeningNextSub)
            openAct(file, main, sub + 1, 0);
    }
    file.saveGame();
}

bool QuestProgress::advanceRescue(GameFile& file, int sub, int stage)
{
    if (sub != 0 && sub != 1)
        return false;
    const int r = file.getRescueStageCnt(sub);
    // With r = 7 the frontier is 7 % 5 + 1 = 3, so only a win on stage 3 moves the counter to 8;
    // replaying stage 1 or 2 changes nothing.
    if (r < 0 || stage != r % 5 + 1)
        return false;
    file.setRescueStageCnt(sub, addSat(r, 1));
    return true;
}

void QuestProgress::selectNextStage(GameFile& file, PublicValue& rules, int main, int sub, int mag, int stage)
{
    // On the last stage of an act the selection stays as it is, but the save below still happens.
    if (track(main, sub) >= 0 && stage < lastStageOfAct(main, sub))
        rules.setBettleStageInfo(main, sub, mag, stage + 1);
    file.saveGame();
}
