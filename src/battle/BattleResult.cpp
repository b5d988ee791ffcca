/*
 * Prices and carries out the ways on from a finished battle. retry and next both end in pay, which
 * takes keys and saves, while payContinue checks and takes Qel on its own. next moves the
 * selection before it pays, because the price belongs to the new stage, and puts the selection
 * back when the keys fall short.
 */
#include "battle/BattleResult.hpp"

#include "battle/BattleArith.hpp"
#include "battle/QuestProgress.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"

namespace {

constexpr int kRescue = 2;

// Checks before it takes, so a refusal leaves keys and save untouched; a balance equal to the cost
// is enough.
StageStart pay(GameFile& file, int cost)
{
    if (file.getNowKey() < cost)
        return StageStart::NotEnoughKeys;
    file.addNowKey(-cost);
    file.saveGame();
    return StageStart::Started;
}

} // namespace

bool BattleResult::hasNextButton(int main, int sub, int stage)
{
    return stage < QuestProgress::lastStageOfAct(main, sub);
}

int BattleResult::stageCost(PublicValue& rules, int main, int sub, int mag, int stage)
{
    if (main == kRescue)
        return rules.getBettleKeyCount(main, sub, mag, stage - 1);
    return rules.getBettleKeyCount(main, sub, mag, stage);
}

StageStart BattleResult::retry(GameFile& file, PublicValue& rules, int main, int sub, int mag, int stage)
{
    return pay(file, stageCost(rules, main, sub, mag, stage));
}

StageStart BattleResult::next(GameFile& file, PublicValue& rules, int main, int sub, int mag, int stage)
{
    int cost = 0;
    if (main == kRescue) {
        if (QuestProgress::advanceRescue(file, sub, stage))
            file.saveGame();
        rules.setBettleStageInfo(kRescue, sub, 0, stage + 1);
        cost = stageCost(rules, kRescue, sub, 0, stage + 1);
    } else {
        QuestProgress::selectNextStage(file, rules, main, sub, mag, stage);
        cost = stageCost(rules, rules.getBettleMain(), rules.getBettleSub(), rules.getBettleMag(),
                         rules.getBettleStage());
    }
    const StageStart started = pay(file, cost);
    // Only the selection is put back; a rescue counter advanced above stays advanced and saved.
    if (started == StageStart::NotEnoughKeys)
        rules.setBettleStageInfo(main, sub, mag, stage);
    return started;
}

int BattleResult::continuePrice(int continueCnt)
{
    return battlearith::mulSat(10, continueCnt);
}

bool BattleResult::payContinue(GameFile& file, int continueCnt)
{
    const int price = continuePrice(continueCnt);
    // The 64-bit difference keeps a negative balance minus a large price from wrapping round to a
    // positive number.
    if (static_cast<long long>(file.getQel()) - price < 0)
        return false;
    file.addQel(-price);
    file.saveGame();
    return true;
}

void BattleResult::stageLabel(int main, int mag, int stage, int rescueCntBefore, int& first, int& second)
{
    // A rescue counter of 7 gives group 7 / 5 + 1 = 2.
    first = main == kRescue ? rescueCntBefore / 5 + 1 : battlearith::addSat(mag, 1);
    second = stage;
}

