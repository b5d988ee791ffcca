/*
 * Decides when a mission row is complete and carries out its payment. The Chk records hold goals
 * and what has been paid, the Save records hold progress, and the normal tab measures characters
 * and levels directly. claim() passes through complete(), which compares progress() with goal(),
 * then updates one record, pays the reward and saves. The scans that count open characters or
 * stages also tell claim() which one to mark, so counting and marking must keep using the same
 * test.
 */
#include "menus/MissionRules.hpp"

#include "menus/HubRules.hpp"
#include "data/AirInfo.hpp"
#include "data/DummyInfo.hpp"
#include "data/GameFile.hpp"
#include "data/QuestNomalChk.hpp"
#include "data/QuestRepeatChk.hpp"
#include "data/QuestStageChk.hpp"
#include "text/MainMenuMissionDate.hpp"
#include "text/MainMenuMissionText.hpp"

#include <climits>

namespace {

using Date = MainMenuMissionDate;

constexpr int kFriendshipMax = 120;
constexpr int kLevelStep = 10;
constexpr int kActs = 9;
constexpr int kStages = 16;

// Repeat row r reads word kRepeatWord[r] of both repeat records.
constexpr int kRepeatWord[10] = {0, 2, 4, 6, 8, 9, 10, 11, 12, 13};

// Reward icons and what they pay.
constexpr int kIconQel = 0;
constexpr int kIconMoney = 10;
constexpr int kFirstItemIcon = 11; //!< icons 11..14 pay items 8..11
constexpr int kFirstItem = 8;
constexpr int kLastItemIcon = 14;

// --- the normal tab ---------------------------------------------------------------

bool characterQualifies(int row, int id, const QuestNomalChk& paid)
{
    // `id` also indexes the paid flags, so it must stay below kCharacters. A `copies` value of 0
    // still counts for row 0; only a negative one fails.
    const DummyInfo d = GameFile::callFile()->getDummyInfo(id);
    switch (row) {
    case 0: return d.copies >= 0 && paid.collectPaid[id] == 0;
    case 1: return d.nameOpen != 0 && paid.namePaid[id] == 0;
    case 2: return d.affection >= kFriendshipMax && paid.affectionPaid[id] == 0;
    default: return false;
    }
}

// Counts the characters still to be paid for a row and puts the lowest such id in `first`, which
// stays untouched if there is none. With ids 4 and 9 open it returns 2 and gives 4; once 4 is
// marked paid, the next call returns 1 and gives 9.
int qualifyingCharacters(int row, int* first)
{
    const QuestNomalChk paid = GameFile::callFile()->getQuestNomalChk();
    int n = 0;
    for (int id = 0; id < MissionRules::kCharacters; ++id) {
        if (characterQualifies(row, id, paid)) {
            if (n == 0 && first != nullptr) {
                *first = id;
            }
            ++n;
        }
    }
    return n;
}

// Meant for rows 3 and 4 only: any row other than 3 is answered with the aircraft level.
int levelOf(int row)
{
    GameFile* save = GameFile::callFile();
    return row == 3 ? save->getUserLv() : save->getAirInfo().level;
}

/// base + 9, kept inside int for a damaged base.
int levelGoal(int base) { return HubRules::addSat(base, 9); }

// --- the stage tab --------------------------------------------------------------------

bool flagRow(int row) { return (row >= 0 && row <= 5) || (row >= 16 && row <= 21); }

/// The flag array a stage flag row watches, in either copy of the record.
template <class Record>
auto& watched(Record& r, int row)
{
    // Rows 16..21 map to indices 0..5, so row 17 reads threeStar[1], the same array row 1 uses
    // below. The result is a reference, which lets claim() set a flag through it in its own copy
    // of the record.
    if (row >= 16) {
        return r.threeStar[row - 16];
    }
    // Defence Emergency clears are recorded as three-star flags only.
    return row == 1 ? r.threeStar[1] : r.firstClear[row];
}

// Counts stages that are done but not yet paid, act by act, and reports the first one found. The
// two out pointers go together: only firstAct is tested, so firstStage must be valid whenever
// firstAct is.
int qualifyingStages(int row, int* firstAct, int* firstStage)
{
    GameFile* save = GameFile::callFile();
    const QuestStageChk paid = save->getQuestStageChk();
    const QuestStageChk done = save->getQuestStageSave();
    const auto& paidFlags = watched(paid, row);
    const auto& doneFlags = watched(done, row);
    int n = 0;
    for (int act = 0; act < kActs; ++act) {
        for (int stage = 0; stage < kStages; ++stage) {
            if (doneFlags[act][stage] == 0 || paidFlags[act][stage] != 0) {
                continue;
            }
            if (n == 0 && firstAct != nullptr) {
                *firstAct = act;
                *firstStage = stage;
            }
            ++n;
        }
    }
    return n;
}

// --- rewards ------------------------------------------------------------------------------

void pay(int icon, int amount)
{
    GameFile* save = GameFile::callFile();
    // An icon outside the three cases, such as the -1 of an invalid row, pays nothing.
    if (icon == kIconQel) {
        save->addQel(amount);
    } else if (icon == kIconMoney) {
        save->addMoney(amount);
    } else if (icon >= kFirstItemIcon && icon <= kLastItemIcon) {
        // Icon 12, for example, gives 8 + 12 - 11 = item 9.
        const int item = kFirstItem + icon - kFirstItemIcon;
        save->addItemCnt(item, amount);
    }
}

} // namespace

int MissionRules::rows(int tab)
{
    // The range test comes first, so the mission table is never asked about a tab it does not
    // have.
    return tab >= 0 && tab < Date::kTabs ? Date::getCntMissioin(tab) : 0;
}

int MissionRules::goal(int tab, int row)
{
    if (!validRow(tab, row)) {
        return tab == Date::MS_NOMAL || tab == Date::MS_STAGE ? 1 : 0;
    }
    GameFile* save = GameFile::callFile();
    switch (tab) {
    case Date::MS_NOMAL:
        // One open character is enough for rows 0..2. For the level rows a base of 1 gives goal
        // 10; the claim lifts the base to 11 and so the next goal to 20.
        return row < 3 ? 1 : levelGoal(save->getQuestNomalChk().goalLevel[row - 3]);
    case Date::MS_REPEAT:
        // Row and word numbers differ: row 4 reads word 8 and row 5 reads word 9. progress() and
        // claim() must use the same table, or a row would be measured against another row's goal.
        return save->getQuestRepeatChk().word[kRepeatWord[row]];
    case Date::MS_STAGE:
        // Counter rows start at 6, so row 6 uses counter[0] and row 15 counter[9].
        return flagRow(row) ? 1 : save->getQuestStageChk().counter[row - 6];
    default:
        return 0;
    }
}

int MissionRules::progress(int tab, int row)
{
    if (!validRow(tab, row)) {
        return 0;
    }
    GameFile* save = GameFile::callFile();
    switch (tab) {
    case Date::MS_NOMAL:
        // For rows 0..2 this is the number of payments still open, so it can exceed the goal of 1;
        // each claim then takes one off.
        return row < 3 ? qualifyingCharacters(row, nullptr) : levelOf(row);
    case Date::MS_REPEAT:
        return save->getQuestRepeatSave().word[kRepeatWord[row]];
    case Date::MS_STAGE:
        return flagRow(row) ? qualifyingStages(row, nullptr, nullptr) : save->getQuestStageSave().counter[row - 6];
    default:
        return 0;
    }
}

bool MissionRules::complete(int tab, int row)
{
    if (!validRow(tab, row)) {
        return false;
    }
    const int g = goal(tab, row);
    // A goal below 1 (a counter or level base damaged in the save) would pay
    // on every tap; the rows' own goals start at 1.
    if (g < 1) {
        return false;
    }
    return progress(tab, row) >= g;
}

MissionRules::Claim MissionRules::claim(int tab, int row)
{
    // The steps below rely on this test: the row is valid, the goal is at least 1 and progress has
    // reached it. That means the scans will find an entry and the subtractions cannot go below
    // zero.
    if (!complete(tab, row)) {
        return Claim::Refused;
    }
    GameFile* save = GameFile::callFile();
    if (tab == Date::MS_NOMAL) {
        QuestNomalChk paid = save->getQuestNomalChk();
        if (row < 3) {
            // The 0 is only a starting value. complete() has just counted at least one open
            // character, so the scan overwrites it.
            int id = 0;
            qualifyingCharacters(row, &id);
            std::uint8_t* flags = row == 0 ? paid.collectPaid : row == 1 ? paid.namePaid : paid.affectionPaid;
            flags[id] = 1;
        } else {
            std::int32_t& base = paid.goalLevel[row - 3];
            // The saturating add keeps a very large base at the int limit instead of overflowing.
            base = HubRules::addSat(base, kLevelStep);
        }
        save->setQuestNomalChk(paid);
    } else if (tab == Date::MS_REPEAT) {
        QuestRepeatChk done = save->getQuestRepeatSave();
        // Only the goal is taken off, so surplus progress counts towards the next claim: 7 against
        // a goal of 5 leaves 2.
        done.word[kRepeatWord[row]] -= save->getQuestRepeatChk().word[kRepeatWord[row]];
        save->setQuestRepeatSave(done);
    } else if (flagRow(row)) {
        int act = 0;
        int stage = 0;
        qualifyingStages(row, &act, &stage);
        QuestStageChk paid = save->getQuestStageChk();
        // Marks a single stage, so several open stages take several claims. A flag set through row
        // 1 is also seen as paid by row 17, and the reverse.
        watched(paid, row)[act][stage] = 1;
        save->setQuestStageChk(paid);
    } else {
        QuestStageChk done = save->getQuestStageSave();
        done.counter[row - 6] -= save->getQuestStageChk().counter[row - 6];
        save->setQuestStageSave(done);
    }
    pay(rewardIcon(tab, row), rewardAmount(tab, row));
    // Saving comes last, after both the record and the reward have been changed.
    save->saveGame();
    return Claim::Paid;
}

bool MissionRules::paysBalance(int tab, int row)
{
    const int icon = rewardIcon(tab, row);
    // The -1 of an invalid row matches neither icon, so the answer is false.
    return icon == kIconQel || icon == kIconMoney;
}

int MissionRules::rewardIcon(int tab, int row) { return validRow(tab, row) ? Date::getItemIcon(tab, row) : -1; }

int MissionRules::rewardAmount(int tab, int row) { return validRow(tab, row) ? Date::getItemCnt(tab, row) : 0; }

const char* MissionRules::title(int tab, int row)
{
    if (!validRow(tab, row)) {
        return "";
    }
    switch (tab) {
    case Date::MS_NOMAL: return MainMenuMissionText::getTextNomalQuest(row);
    case Date::MS_REPEAT: return MainMenuMissionText::getTextRepeatQuest(row);
    case Date::MS_STAGE: return MainMenuMissionText::getTextStageQuest(row);
    default: return "";
    }
}

const char* MissionRules::pattern(int tab, int row)
{
    if (!validRow(tab, row)) {
        return "";
    }
    switch (tab) {
    case Date::MS_NOMAL: return MainMenuMissionText::getTextNomalInfoQuest(row);
    case Date::MS_REPEAT: return MainMenuMissionText::getTextRepeatInfoQuest(row);
    case Date::MS_STAGE: return MainMenuMissionText::getTextStageInfoQuest(row);
    default: return "";
    }
}

// An invalid row has an empty pattern and therefore an empty description.
std::string MissionRules::description(int tab, int row) { return formatGoal(pattern(tab, row), goal(tab, row)); }

// Fills the pattern by hand instead of passing it to printf, so a conversion it does not know
// cannot read an argument that was never given. "Reach %d" with goal 20 becomes "Reach 20".
std::string MissionRules::formatGoal(std::string_view pattern, int goal, bool* known)
{
    if (known != nullptr) {
        *known = true;
    }
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        // If the percent sign is the last character, i + 1 equals the size, which substr() allows;
        // the empty rest then falls through to the unknown case.
        const std::string_view rest = pattern.substr(i + 1);
        if (rest.starts_with('%')) {
            out += '%';
            // Both signs are consumed together, so "%%d" gives "%d" and the second sign does not
            // start a conversion.
            i += 2;
        } else if (rest.starts_with('d') || rest.starts_with('i')) {
            out += std::to_string(goal);
            i += 2;
        } else if (rest.starts_with("ld") || rest.starts_with("li")) {
            out += std::to_string(static_cast<long>(goal));
            i += 3;
        } else if (rest.starts_with('u')) {
            // The inner cast wraps a negative goal at the width of unsigned before widening, as %u
            // would; the %lu case below widens directly.
            out += std::to_string(static_cast<unsigned long>(static_cast<unsigned>(goal)));
            i += 2;
        } else if (rest.starts_with("lu")) {
            out += std::to_string(static_cast<unsigned long>(goal));
            i += 3;
        } else {
            if (known != nullptr) {
                *known = false;
            }
            // Only the percent sign is copied here; the characters after it follow as plain text
            // in later rounds, so "%5d" comes out unchanged.
            out += c;
            ++i;
        }
    }
    return out;
}
