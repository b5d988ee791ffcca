/*
 * Runs the procurement jobs, in which a team is assigned to a warehouse and collects wins towards
 * a reward. All state is in the save: per warehouse a team index (-1 when idle), a win count, a
 * run flag and the reward slots. start() fills in the team and the flag; end() clears the run
 * without paying, while complete() and quickFinish() both go through payRewards(), which pays and
 * clears it. payRewards() does not save, so its callers do that afterwards.
 */
#include "menus/Procurement.hpp"

#include "menus/LobbyRules.hpp"

#include "data/DummyInfo.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"
#include "data/QuestStageChk.hpp"
#include "text/MainMenuBettleDate.hpp"

namespace {

constexpr int kMembers = 3;
constexpr int kCompletedRunsCounter = 8; //!< stage-quest counter of completed runs

bool warehouseIn(int w) { return w >= 0 && w < Procurement::kWarehouses; }

} // namespace

// Adds up the `obtain` values of the assigned team and lets LobbyRules turn the sum and the
// warehouse's maximum into the number of wins. Empty seats add nothing, and with no team the sum
// stays 0.
int Procurement::neededWins(int w)
{
    GameFile* save = GameFile::callFile();
    const int max = PublicValue::callValue()->getProcureMaxCnt(w);
    float obtain = 0.0f;
    const int team = save->getProcureTeamIdx(w);
    if (team >= 0) {
        for (int m = 0; m < kMembers; ++m) {
            const int id = save->getTeam(team, m);
            if (id >= 0) {
                obtain += save->getDummyInfo(id).obtain;
            }
        }
    }
    return LobbyRules::neededWins(max, obtain);
}

int Procurement::countedWins(int w) { return GameFile::callFile()->getProcureNowCnt(w); }

int Procurement::runningTeam(int w) { return GameFile::callFile()->getProcureTeamIdx(w); }

bool Procurement::runFlag(int w) { return GameFile::callFile()->getBettleProcureRefresh(w) != 0; }

// Returns 1 if team t runs in warehouse w, 2 if it runs in another one, and 0 if it runs in none.
int Procurement::relation(int w, int t)
{
    // Idle warehouses hold -1, so without this test a negative t would match one of them and look
    // like a running team.
    if (t < 0) {
        return 0;
    }
    if (runningTeam(w) == t) {
        return 1;
    }
    for (int other = 0; other < kWarehouses; ++other) {
        if (other != w && runningTeam(other) == t) {
            return 2;
        }
    }
    return 0;
}

int Procurement::warehouseOfTeam(int t)
{
    if (t < 0) {
        return -1;
    }
    int found = -1;
    for (int w = 0; w < kWarehouses; ++w) {
        if (runningTeam(w) == t) {
            // The loop goes on after a match, so the highest warehouse would win if a team were
            // listed twice; start() prevents that by refusing a team that is already running.
            found = w;
        }
    }
    return found;
}

bool Procurement::teamFull(int t)
{
    GameFile* save = GameFile::callFile();
    for (int m = 0; m < kMembers; ++m) {
        if (save->getTeam(t, m) < 0) {
            return false;
        }
    }
    return true;
}

// Compares the whole-number average with the warehouse's requirement: levels 10, 10 and 9 give 29
// / 3 = 9 and miss a minimum of 10. The divisor is 3 even with empty seats, which start() has
// already ruled out through teamFull().
bool Procurement::teamLevelOk(int w, int t)
{
    GameFile* save = GameFile::callFile();
    long long sum = 0;
    for (int m = 0; m < kMembers; ++m) {
        const int id = save->getTeam(t, m);
        if (id >= 0) {
            sum += save->getDummyInfo(id).level;
        }
    }
    return sum / kMembers >= MainMenuBettleDate::getLvProcureTeamLvAverage(w);
}

Procurement::Start Procurement::start(int w, int t)
{
    // The index tests stand first, so a bad warehouse or team number never reaches the save. Such
    // numbers are also reported as Busy.
    if (!warehouseIn(w) || t < 0 || runningTeam(w) >= 0 || warehouseOfTeam(t) >= 0) {
        return Start::Busy;
    }
    if (!teamFull(t)) {
        return Start::NotFull;
    }
    if (!teamLevelOk(w, t)) {
        return Start::LevelTooLow;
    }
    GameFile* save = GameFile::callFile();
    save->setProcureTeamIdx(w, t);
    save->setBettleProcureRefresh(w, 1);
    save->saveGame();
    return Start::Started;
}

// Drops the run without paying and leaves the reward slots as they are. `w` is not checked here,
// so the caller must pass a valid warehouse.
void Procurement::end(int w)
{
    GameFile* save = GameFile::callFile();
    save->setProcureNowCnt(w, 0);
    save->setProcureTeamIdx(w, -1);
    save->setBettleProcureRefresh(w, 0);
    save->saveGame();
}

void Procurement::payRewards(int w)
{
    GameFile* save = GameFile::callFile();
    for (int j = 0; j < kRewardSlots; ++j) {
        const int kind = save->getBettleGiftKind(w, j);
        const int n = save->getBettleGiftNumber(w, j);
        // Kinds 0..7 and 9..12 are used directly as item numbers, while 8, 13, 14 and 15 have
        // targets of their own. Any other kind, including a negative one, pays nothing.
        if (kind >= 0 && kind <= 7) {
            save->addItemCnt(kind, n); // gifts
        } else if (kind == 8) {
            save->addNowKey(n); // stops at the key maximum
        } else if (kind >= 9 && kind <= 12) {
            save->addItemCnt(kind, n);
        } else if (kind == 13) {
            save->addMoney(n);
        } else if (kind == 14) {
            save->addQel(n);
        } else if (kind == 15) {
            save->addItemCnt(13, n); // toolboxes; never rolled
        }
    }
    // These calls must stay after the loop, which needs the kinds and amounts of the finished run.
    save->setBettleGiftKind(w);
    save->setBettleGiftNumber(w);
    // The run ends with its payment (see the header).
    save->setBettleProcureRefresh(w, 0);
    save->setProcureTeamIdx(w, -1);
    save->setProcureNowCnt(w, 0);
}

// Does not compare the wins with neededWins(); the caller decides when the run is done.
void Procurement::complete(int w)
{
    if (!warehouseIn(w)) {
        return;
    }
    GameFile* save = GameFile::callFile();
    QuestStageChk progress = save->getQuestStageSave();
    payRewards(w);
    // Stage row 14 of MissionRules reads this counter (14 - 6 = 8). quickFinish() does not raise
    // it.
    progress.counter[kCompletedRunsCounter] += 1;
    save->setQuestStageSave(progress);
    save->saveGame();
}

Procurement::QuickFinish Procurement::quickFinish(int w)
{
    if (!warehouseIn(w)) {
        return QuickFinish::TooFewItems;
    }
    GameFile* save = GameFile::callFile();
    // The price depends on the team and the win count, so it must be worked out before
    // payRewards() clears both.
    const int price = quickFinishPrice(w);
    const int stock = save->getItemCnt(kQuickFinishItem);
    if (stock < price) {
        return QuickFinish::TooFewItems;
    }
    // This writes an absolute count, so it must come before payRewards(). With 5 in stock and a
    // price of 3 it stores 2, and a reward of the same item is then added to that; in the other
    // order the reward would be overwritten.
    save->setItemCnt(kQuickFinishItem, stock - price);
    payRewards(w);
    save->saveGame();
    return QuickFinish::Done;
}

// Pays Qel to renew the reward slots and sets the wins back to 0, while the team and the run flag
// stay. Owning exactly the price is enough, and an invalid warehouse is reported as TooFewQel.
Procurement::Reroll Procurement::reroll(int w)
{
    if (!warehouseIn(w)) {
        return Reroll::TooFewQel;
    }
    GameFile* save = GameFile::callFile();
    const int price = rerollPrice(w);
    if (save->getQel() < price) {
        return Reroll::TooFewQel;
    }
    save->setProcureNowCnt(w, 0);
    save->setBettleGiftKind(w);
    save->setBettleGiftNumber(w);
    save->addQel(-price);
    save->saveGame();
    return Reroll::Done;
}

int Procurement::quickFinishPrice(int w) { return LobbyRules::quickFinishPrice(w, neededWins(w), countedWins(w)); }

int Procurement::rerollPrice(int w) { return LobbyRules::rerollPrice(w); }
