#pragma once
// The quest rules of the missions screen, without its nodes: every row's goal
// and progress, its completion test, what a claim records and what it pays.
//
// All state lives in the save's quest records, read fresh on every call.
//
//   tab 0 normal   rows 0..2 once per character (ids 0..29) owned, named,
//                  at friendship maximum; rows 3, 4 commander and aircraft
//                  level against a base + 9 that a claim raises by 10
//   tab 1 repeat   a progress word against its goal word; a claim subtracts
//   tab 2 stage    rows 0..5 and 16..21 once per stage first cleared or
//                  three-starred; rows 6..15 a counter against its goal
//   tab 3 special  no rows
//
// Stage rows 1 and 17 watch the same flags (the battle records Defence
// Emergency clears as three-star flags), so each such stage pays one of them.

#include <string>
#include <string_view>

class MissionRules {
public:
    MissionRules() = delete;

    static constexpr int kCharacters = 30; //!< character ids the normal rows look at

    enum class Claim {
        Refused, //!< not complete: nothing changed
        Paid,    //!< recorded, rewarded and saved
    };

    /// Rows of a tab (5, 10, 22, 0); 0 for any other tab.
    [[nodiscard]] static int rows(int tab);
    [[nodiscard]] static bool validRow(int tab, int row) { return row >= 0 && row < rows(tab); }

    /// The goal value shown and tested; outside the tab 1 for the normal and
    /// stage tabs, 0 otherwise.
    [[nodiscard]] static int goal(int tab, int row);
    /// The progress value shown and tested; 0 outside the tab.
    [[nodiscard]] static int progress(int tab, int row);
    /// Whether a tap pays. A goal below 1 never completes.
    [[nodiscard]] static bool complete(int tab, int row);
    /// A tap on a row: records the payment, pays the reward and saves when
    /// complete.
    static Claim claim(int tab, int row);

    /// Whether the reward is Qel or money (the top bar shows them).
    [[nodiscard]] static bool paysBalance(int tab, int row);
    /// Reward icon id (-1 outside the tab) and amount (0 outside the tab).
    [[nodiscard]] static int rewardIcon(int tab, int row);
    [[nodiscard]] static int rewardAmount(int tab, int row);

    /// Title and description of a row in the current language.
    [[nodiscard]] static const char* title(int tab, int row);
    [[nodiscard]] static std::string description(int tab, int row);
    /// The raw description pattern of a row.
    [[nodiscard]] static const char* pattern(int tab, int row);

    /// Every conversion of `pattern` (%d, %i, %u, %ld, %lu; %% is a percent
    /// sign) filled with `goal` (%u as unsigned, %lu as unsigned long). An unknown
    /// conversion is copied as text and makes `known` false.
    [[nodiscard]] static std::string formatGoal(std::string_view pattern, int goal, bool* known = nullptr);
};
