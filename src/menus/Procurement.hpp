#pragma once
// The save side of the lobby's procurement runs: wins needed, start, end,
// completion, quick finish, re-roll and reward payment. The lobby shows the
// panel and asks the player; this class reads and writes the save and saves
// after every change it makes.
//
// A warehouse w (0 small, 1 medium, 2 large) is idle (no team), running (a
// team and the run flag set) or ready (the battles counted reach the wins
// needed). The battle scene counts the wins; the lobby never does.
//
// Payment and the end of the run are one save: a run that has paid is
// already over on disk, so a crash while the completion popup is open can
// never pay it a second time.

class Procurement {
public:
    Procurement() = delete;

    static constexpr int kWarehouses = 3;
    static constexpr int kRewardSlots = 4;
    static constexpr int kQuickFinishItem = 8; //!< item kind spent by a quick finish

    /// Wins warehouse w's run needs with the members it has now (recomputed
    /// at every call: changing members during a run changes it at once).
    [[nodiscard]] static int neededWins(int w);
    /// Wins counted for warehouse w's run.
    [[nodiscard]] static int countedWins(int w);
    /// The team out on warehouse w, -1 for none.
    [[nodiscard]] static int runningTeam(int w);
    /// True while warehouse w's run flag is set.
    [[nodiscard]] static bool runFlag(int w);

    /// How team t stands to warehouse w: 1 it runs w, 2 it runs another
    /// warehouse, 0 it is free.
    [[nodiscard]] static int relation(int w, int t);
    /// The warehouse whose run team t is on (the last of 0..2), or -1.
    [[nodiscard]] static int warehouseOfTeam(int t);
    /// All three members of team t are set.
    [[nodiscard]] static bool teamFull(int t);
    /// The members' average level (integer) reaches warehouse w's minimum.
    [[nodiscard]] static bool teamLevelOk(int w, int t);

    enum class Start {
        Started,
        NotFull,     //!< lobby message 1
        LevelTooLow, //!< lobby message 2 + w
        Busy,        //!< the team or the warehouse is already on a run
    };
    /// Sends team t from warehouse w; saves when it starts.
    static Start start(int w, int t);

    /// The run is over (abandoned, or the completion acknowledged): no team,
    /// no wins counted, flag cleared; saves. The rewards on offer stay.
    static void end(int w);

    /// Completion through the button: pays the rewards, counts one completed
    /// run in the stage-quest progress and ends the run, in one save.
    static void complete(int w);

    enum class QuickFinish {
        Done,
        TooFewItems, //!< lobby message 11
    };
    /// Spends the quick-finish price in items of kind 8, pays and ends the
    /// run, in one save. Completed runs count only through complete().
    static QuickFinish quickFinish(int w);

    enum class Reroll {
        Done,
        TooFewQel, //!< lobby message 10
    };
    /// While idle: new rewards for the re-roll price in Qel; saves.
    static Reroll reroll(int w);

    /// Items of kind 8 a quick finish costs now (never negative).
    [[nodiscard]] static int quickFinishPrice(int w);
    /// Qel a re-roll costs.
    [[nodiscard]] static int rerollPrice(int w);

private:
    /// Pays warehouse w's four rewards and rolls new ones; does not save.
    static void payRewards(int w);
};

// Example: what the lobby's procurement button does for a free team.
//   switch (Procurement::start(w, shownTeam)) {
//   case Procurement::Start::Started: refreshPanel(); break;
//   case Procurement::Start::NotFull: hub->funcMsg(MainMenuBettleText::getMsg(1)); break;
//   ...
//   }
