#pragma once
// Quest progress and stage unlocking after a won battle, and the stage the
// result screen's next button selects.
//
// The stage quests are read by the missions screen and the lobby, so the
// bytes written here are the ones those screens test: flags per track
// (3 x mode + sub-mode), act and stage index, counters per track, per rescue
// sub-mode and for all wins. Defence Emergency keeps its first clears in its
// three-star byte (threeStar[1]); its firstClear row is never written. A
// selection outside the flag tables writes no flag (the counters still count).

class GameFile;
class PublicValue;

class QuestProgress {
public:
    QuestProgress() = delete;

    /// Last stage of an act: 5 in Rescue, 12 in the Nucleus sub-mode, else 10.
    [[nodiscard]] static int lastStageOfAct(int main, int sub);

    /// Stage-quest track of Defence and Attack (3 x main + sub), -1 otherwise.
    [[nodiscard]] static int track(int main, int sub);

    /// Quest progress of a won battle: shot-down count (repeat word 12),
    /// won boss stages (word 13), first-clear and three-star flags, the
    /// track, rescue and all-wins counters. Does not save.
    static void recordWin(GameFile& file, int main, int sub, int mag, int stage, int clearStar, int killCnt);

    /// Defence and Attack: counts the clear and opens the next stage, or at
    /// the last stage of an act the next act and at fixed acts the next
    /// sub-mode's first act. Saves.
    static void openAfterWin(GameFile& file, int main, int sub, int mag, int stage);

    /// Rescue: when stage is the frontier of its group (counter % 5 + 1) the
    /// counter advances by one. Returns whether it did. Does not save.
    static bool advanceRescue(GameFile& file, int sub, int stage);

    /// Defence and Attack: selects the next stage of the act when there is
    /// one (Rescue selections are set by the next button). Saves.
    static void selectNextStage(GameFile& file, PublicValue& rules, int main, int sub, int mag, int stage);
};

// Example: the unlock step of a Defence or Attack win.
//   QuestProgress::recordWin(*file, bettleMain, bettleSub, bettleMag, bettleStage, clearStar, killCnt);
//   QuestProgress::openAfterWin(*file, bettleMain, bettleSub, bettleMag, bettleStage);
