#pragma once
// The gift-code exchange of the options screen, without its nodes: cleaning
// the typed text, matching it against the two code tables, granting rewards
// and recording used codes in the save.
//
// Table A (512 codes) gives code i its own used flag i and its own reward;
// table B (3,000 shared codes) grants one reward under flag 19, which code 19
// of table A uses too. Matching is exact and case-sensitive: the player's text
// is compared byte by byte and never logged or used as a pattern.

#include <string>
#include <string_view>

class GiftCodeRules {
public:
    GiftCodeRules() = delete;

    static constexpr std::size_t kMaxBytes = 9; //!< every typable code is nine characters
    static constexpr int kSharedFlag = 19;      //!< the used flag of table B and of code 19

    /// What one press of OK did; the caller shows it.
    struct Answer {
        const char* toast = "";  //!< a table text, never the typed code
        bool emptyBox = false;   //!< the box is emptied
        bool readySound = false; //!< the accepted sound plays
        bool topBar = false;     //!< balances changed: refresh the hub's top bar
    };

    /// The typed text as the box keeps it: every CR and LF removed, then its
    /// first nine bytes, cut only between characters. A malformed byte stays
    /// (one byte each), so such a text is never a code.
    [[nodiscard]] static std::string cleanTyped(std::string_view text);

    /// One press of OK with `text` in the box: grants, records and saves as
    /// the code asks; nothing is saved on a refusal.
    [[nodiscard]] static Answer redeem(std::string_view text);

    /// Table B: the state of flag 19 (0 free, 1 used) for the first equal
    /// code, -1 when no code of table B equals `text`.
    [[nodiscard]] static int funcTop10Code(std::string_view text);
    /// Grants the reward of table A code `index`; nothing for 20..501.
    /// Saves nothing: redeem() saves the reward with the code's used flag in
    /// one write, so a stop between the two can never keep both the reward
    /// and a code still free.
    static void getServiceItem(int index);
    /// Grants reward kind `kind` (0, 1, 3, 6, 12..17); saves nothing.
    static void funcCodeGetItem(int kind);
    /// The reward kind of table A code 0..19, -1 for any other index.
    [[nodiscard]] static int rewardKind(int index);
};
