#pragma once
// The save side of the team-select start button: remember the team shown,
// check it and the keys, pay the stage's key cost. The lobby then switches
// to the battle; on a refusal it shows the toast the result names.
//
// The shown team is stored for the mode and sub-mode before any check, so a
// refused start still comes back to the same team next time.

class BattleStart {
public:
    BattleStart() = delete;

    enum class Result {
        Start,      //!< keys paid and saved: enter the battle
        EmptyTeam,  //!< lobby message 12
        TeamOnRun,  //!< lobby message 8: the team is out on a procurement run
        TooFewKeys, //!< lobby message 9
    };

    /// True when all three members of team t are empty.
    [[nodiscard]] static bool teamEmpty(int t);

    /// Keys the stored battle selection costs: the cost its stage row showed.
    [[nodiscard]] static int cost();

    /// The start with team t (0 .. team count - 1) for the stored selection.
    static Result start(int t);
};
