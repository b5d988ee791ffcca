#pragma once
// The battle lobby's rules of numbers: which stage rows are open, which team
// page a list shows, the wins a procurement run needs and the prices of its
// quick finish and re-roll, and the acts that trigger a review request. Kept
// apart from the lobby's nodes so that they can be checked alone.

class LobbyRules {
public:
    LobbyRules() = delete;

    static constexpr int kWarehouses = 3;
    static constexpr int kReviewFlags = 19; //!< one-shot flags 0..18 of the review request

    /// Wins a run of `maxWins` needs when the team's members add up `obtainSum`
    /// percent of procurement reduction: max - max x S / 100, in single
    /// precision as the game always computed it, truncated toward zero;
    /// never below 0.
    [[nodiscard]] static int neededWins(int maxWins, float obtainSum);

    /// Items of kind 8 a quick finish of warehouse w costs: the wins still
    /// missing, three times that for the large warehouse; 0 once the run has
    /// counted enough (the price is never negative).
    [[nodiscard]] static int quickFinishPrice(int w, int needed, int counted);
    /// Wins a run still needs, 0..INT_MAX whatever the save's counter holds.
    [[nodiscard]] static int winsLeft(int needed, int counted);

    /// Qel a re-roll of warehouse w's rewards costs: 5, 10, 15.
    [[nodiscard]] static int rerollPrice(int w) { return 5 * (w + 1); }

    /// Rescue row r (1-based) is open when the sub-mode's rescue counter,
    /// counted within its cycle of five, has reached it.
    [[nodiscard]] static bool rescueRowOpen(int rescueCount, int row);

    /// Whether stage row `row` (1-based; row 0 is the spacer) of a stage list
    /// is open: Defence and Attack once the stage was reached (its clear
    /// count is not -1), Rescue by the cycle of five. Reads the save.
    [[nodiscard]] static bool stageRowOpen(int mode, int sub, int act, int row);

    /// Keys the row costs, as shown on it and paid at the start: Defence and
    /// Attack by the 1-based stage, Rescue by its 0-based place in the cycle.
    [[nodiscard]] static int stageRowKeyCost(int mode, int sub, int act, int row);

    /// The page a horizontal list shows at content x `offsetX` with pages of
    /// `pageWidth`: page k covers (-w (k + 1), -w k]. A list dragged past
    /// either end reads as its first or last page, so the result always lies
    /// in 0 .. pages - 1 (0 for an empty list).
    [[nodiscard]] static int shownPage(float offsetX, float pageWidth, int pages);

    /// The act whose opening triggers review flag k (1..18): false when flag
    /// k watches no act.
    struct Milestone {
        int mode = 0;
        int sub = 0;
        int act = 0;
    };
    [[nodiscard]] static bool reviewMilestone(int flag, Milestone& out);
};
