#pragma once
// The troops screen's rules, apart from its nodes so that they can be checked
// alone: who sits in which team and who is away on a procurement run, how
// many gifts a character wants, how wide the affection gauge is, what a talk
// draws, and how each saved value is read where it is used.
//
// The save can be edited, so every stored value used as an index reads as
// empty or the default here (the bytes stay as they are): a worn costume
// beyond the character's count reads as costume 0, a type outside 0..5 or a
// property outside 0..2 as none, a name as at most 64 bytes.

#include "data/DummyInfo.hpp"
#include "menus/HubRules.hpp"

#include <string>

class GameFile;

class TroopsRules {
public:
    TroopsRules() = delete;

    static constexpr int kTeamButtons = 5;   //!< teams the organizing page can show
    static constexpr int kTeamsScanned = 6;  //!< teams searched for a member (the lobby's team pages)
    static constexpr int kMembers = 3;
    static constexpr int kListSlots = 30;    //!< inventory slots the list shows
    static constexpr int kColumns = 5;
    static constexpr int kMaxAffection = 120;
    static constexpr int kNameAffection = 100; //!< from here the name is known and the number pulses
    static constexpr int kGiftKinds = 8;
    static constexpr int kTypes = 6;
    static constexpr int kProperties = 3;
    static constexpr float kGaugeFactor = 4.0333333f; //!< points of gauge per affection (121 / 30)

    // --- gifts, gauge, talk ---------------------------------------------------------

    /// Gifts a character of `affection` wants: 2 + 2 (a / 5), a tenth more
    /// from 100 on. An affection below 0 (an edited save) counts as 0, so
    /// the count is never below 2.
    [[nodiscard]] static int giftCount(int affection);
    /// Width of the affection gauge: affection x 121/30 points, the
    /// affection taken within 0..120.
    [[nodiscard]] static float gaugeWidth(int affection);

    /// What one press of the talk button draws.
    struct Talk {
        int gift = -1; //!< the wanted gift 0..7, or -1 for a chat line
        int line = 0;  //!< talk line 2..4, or 5 for the wanted-gift line
    };
    /// Below or above 120 one draw of 0..9 picks the wanted-gift line on 9
    /// (then the gift is drawn, 0..7); otherwise a chat line 2..4 is drawn.
    [[nodiscard]] static Talk drawTalk(int affection);
    /// The greeting line shown when a character is opened: 0 or 1.
    [[nodiscard]] static int drawGreeting();

    // --- teams ----------------------------------------------------------------------

    /// Teams the buttons open: the stored team count within 0..5.
    [[nodiscard]] static int openTeams(const GameFile& save);
    /// True when one of the three procurement slots holds team t (t >= 0).
    [[nodiscard]] static bool teamOnRun(const GameFile& save, int team);
    /// The last of teams 0..5 holding character d, or -1.
    [[nodiscard]] static int dummyTeam(const GameFile& save, int d);
    /// True when d sits in a team that is on a procurement run.
    [[nodiscard]] static bool dummyOnRun(const GameFile& save, int d);
    /// Clears every slot of teams 0..5 holding d, then puts d into `slot` of
    /// `team`: a character belongs to one team at most. Does not save.
    static void putIntoTeam(GameFile& save, int team, int slot, int d);

    // --- inventory --------------------------------------------------------------------

    /// Inventory slots 0..29 holding a character.
    [[nodiscard]] static int inventoryCount(const GameFile& save);
    /// Rows of five the list shows for `count` characters.
    [[nodiscard]] static int rows(int count) { return HubRules::listRows(count); }
    /// Column 0..4 of a list row at x (the row's own space): 107c < x < 107c + 102; -1 between.
    [[nodiscard]] static int columnAt(float x);
    /// The sort value line of a list box for stored sort kind `order`:
    /// "label : +v" for stats 0..8 ("-v" for 5 and 7), empty for 9..12.
    [[nodiscard]] static std::string sortValueText(int order, const DummyInfo& d);

    // --- records ------------------------------------------------------------------------

    /// Costumes character d has (0 for an id outside 0..29).
    [[nodiscard]] static int costumeCount(int d);
    /// The costume d wears, costume 0 when the stored one is beyond its count.
    [[nodiscard]] static int wornCostume(const GameFile& save, int d);
    /// The record's name, at most its 64 bytes, whatever the file holds.
    [[nodiscard]] static std::string name(const DummyInfo& d);
    /// The property 0..2 of the record, or -1 (never owned, or edited).
    [[nodiscard]] static int property(const DummyInfo& d);
    /// The type 0..5 of the record, or -1.
    [[nodiscard]] static int type(const DummyInfo& d);

    /// What a confirmed gift did.
    enum class Gift { Given, Short };
    /// Gives character d its wanted gift: only a wanted gift 0..7 with
    /// enough stock is given; then affection + 1, the wish cleared, the stock
    /// less the count, one more gift in the repeat-quest progress, and the
    /// name known on reaching 100. `count` is the number the gift took.
    /// Does not save.
    static Gift giveGift(GameFile& save, int d, int& count);
};
