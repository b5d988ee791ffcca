/*
 * Settles a won battle in one pass: settleWin turns the battle's values into stars and money,
 * draws rewards into RewardSlots, writes them to the save and returns a WinOutcome for display.
 * The draws share one slots object and fill only empty slots, so an earlier draw can leave a later
 * one without room. grant and addExperience save by themselves, while countProcurement and
 * recordBestStars rely on a later save. The saveGame at the end of settleWin therefore has to stay
 * behind the last change.
 */
#include "battle/BattleRewards.hpp"

#include "battle/BattleArith.hpp"
#include "battle/QuestProgress.hpp"
#include "data/DummyInfo.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"
#include "data/SaveData.hpp"
#include "data/StageInformation.hpp"
#include "media/GameUtil.hpp"

#include <algorithm>
#include <utility>

using battlearith::addSat;

namespace {

// Money by [mode][sub-mode]: per stage and per act (Defence, Attack).
constexpr int kMoneyPerStage[2][3] = {{50, 100, 100}, {60, 100, 100}};
constexpr int kMoneyPerAct[2][3] = {{100, 200, 250}, {100, 250, 300}};

// Kinds the draws hand out: battle items 10..13 and gifts 0..7.
constexpr int kBattleItemFirst = 10;
constexpr int kBattleItemLast = 13;
constexpr int kGiftFirst = 0;
constexpr int kGiftLast = 7;
constexpr int kCharacterKinds = 30;

/// A reward count: fixed (lo == hi) or U(lo, hi).
struct CountRule {
    int lo = 0;
    int hi = 0;
    // Equal bounds return without asking the generator, so a fixed count uses up no random output
    // and does not shift the draws after it.
    [[nodiscard]] int draw() const { return lo == hi ? lo : GameUtil::randomInt(lo, hi); }
};

/// One draw pass: `times` tries of t = U(0, threshold) against r = U(0, 99).
struct PassRule {
    int threshold = 0;
    CountRule count;
};

// Fills both pass rules for a mode; false means the mode has no rules and both are left as they
// were.
bool rulesFor(int main, int sub, int act, int stage, int rescueCnt, PassRule& items, PassRule& gifts)
{
    const int s = stage;
    const int a = act;
    // Rescue counts grow by one every 20 rescues.
    const CountRule rescueCount{1, static_cast<int>((static_cast<long long>(rescueCnt) + 1) / 20 + 1)};
    // The key is unique only while sub is 0..2: main 1 with sub 2 gives 5.
    switch (main * 3 + sub) {
    case 0: // Defence Normal: no gifts
        // Stage 5 of act 1 has s / 2 = 2, which makes the threshold 4 and the count 3 to 4.
        items = {s / 2 + 2 * a, {s / 2 + 1, a + s / 2 + 1}};
        // Threshold 0 keeps t at 0, which never exceeds r, so the gift pass runs without paying.
        gifts = {0, {0, 0}};
        return true;
    case 1: // Defence Emergency
        items = {s + 6 * a, {s / 2 + 2, a + s / 2 + 2}};
        gifts = {s + 2 * a, {s / 4 + 2, a + s / 4 + 2}};
        return true;
    case 2: // Defence Nucleus
        items = {50, {s / 2 + 2, s / 2 + 2}};
        gifts = {40, {s / 3 + 2, s / 3 + 2}};
        return true;
    case 3: // Attack Normal
        items = {s + 3 * a, {s / 2 + 1, a + s / 2 + 1}};
        gifts = {s + 3 * a, {s / 5 + 1, a + s / 5 + 1}};
        return true;
    case 4: // Attack Swoop
        items = {s + 7 * a, {s / 2 + 2, a + s / 2 + 2}};
        gifts = {s + 7 * a, {s / 4 + 2, a + s / 4 + 2}};
        return true;
    case 5: // Attack Nucleus
        items = {60, {s / 2 + 2, s / 2 + 2}};
        gifts = {60, {s / 3 + 2, s / 3 + 2}};
        return true;
    case 6: // Rescue, sub-mode 0
        items = {s / 30 + 5, rescueCount};
        gifts = {s / 30 + 10, rescueCount};
        return true;
    case 7: // Rescue, sub-mode 1
        items = {s / 30 + 10, rescueCount};
        gifts = {s / 30 + 15, rescueCount};
        return true;
    default:
        return false;
    }
}

void runPass(int times, const PassRule& rule, int firstKind, int lastKind, RewardSlots& slots)
{
    for (int n = 0; n < times; ++n) {
        const int t = GameUtil::randomInt(0, rule.threshold);
        const int r = GameUtil::randomInt(0, 99);
        // The test is strict. Threshold 50 gives t an average of 25, and t beats 25 of the 100
        // values of r on average, so a try hits one time in four.
        if (t <= r)
            continue;
        // Kind is drawn before count, and both before the slot search; changing this order would
        // hand the generator's outputs to different draws.
        const int kind = GameUtil::randomInt(firstKind, lastKind);
        const int count = rule.count.draw();
        const int k = slots.firstEmpty();
        if (k < 0)
            continue; // eight rewards at most; the draw is spent all the same
        slots.kind[k] = kind;
        slots.cnt[k] = count;
    }
}

void grantCharacter(GameFile& file, PublicValue& rules, int n)
{
    DummyInfo record = file.getDummyInfo(n);
    // copies of 0 or more marks a character that already has a record, so one copy is added and
    // the inventory is left alone.
    if (record.copies >= 0) {
        record.copies = addSat(record.copies, 1);
        file.setDummyInfo(n, record);
        return;
    }
    // A first copy starts from the record in StageInformation, because the save's own record has a
    // negative copies value at this point.
    record = StageInformation::callValue()->getDummyInfo(n);
    record.copies = addSat(record.copies, 1);
    file.setDummyInfo(n, record);
    for (int slot = 0; slot < kDummyRecords; ++slot) {
        // -1 marks an empty inventory place. The order is refreshed only when something was
        // placed.
        if (file.getDummyInven(slot) == -1) {
            file.setDummyInven(slot, n);
            rules.funcDummyOrder(file.getDummyOrder());
            return;
        }
    }
    // A full inventory: the character is owned but not placed.
}

} // namespace

int RewardSlots::firstEmpty() const
{
    for (int k = 0; k < kRewardSlots; ++k)
        if (kind[k] < 0)
            return k;
    return -1;
}

// Integer division drops the remainder: with a maximum of 105, three stars start at 105 - 10 = 95
// and two at 105 - 21 = 84.
int BattleRewards::clearStars(int myHP, int myMaxHP)
{
    const long long hp = myHP;
    const long long max = myMaxHP;
    if (hp >= max - max / 10)
        return 3;
    if (hp >= max - max / 5)
        return 2;
    return 1;
}

int BattleRewards::moneyBase(int main, int sub, int mag, int stage)
{
    // Attack sub-mode 1, act index 2, stage 4 pays 100 x 4 + 250 x 3 = 1150.
    if ((main == 0 || main == 1) && sub >= 0 && sub <= 2)
        return addSat(static_cast<long long>(kMoneyPerStage[main][sub]) * stage,
                      static_cast<long long>(kMoneyPerAct[main][sub]) * (static_cast<long long>(mag) + 1));
    if (main == 2)
        return sub == 0 ? 10 : (sub == 1 ? 100 : 0);
    return 0;
}

int BattleRewards::moneyBonus(int base, int stars, int comboSum)
{
    // The clamp keeps the divisor within 2..4, so it can't reach 0. A base of 1150 adds 575 at
    // three stars and 287 at one.
    const int s = std::clamp(stars, 1, 3);
    return addSat(base / (5 - s), comboSum);
}

void BattleRewards::drawItems(int main, int sub, int mag, int stage, int rescueCnt, RewardSlots& slots)
{
    PassRule items;
    PassRule gifts;
    if (!rulesFor(main, sub, mag, stage, rescueCnt, items, gifts))
        return;
    // Attack with sub-mode 1 gets three item tries and two gift tries. Items go first, so gifts
    // get only the slots they leave.
    runPass(main + sub + 1, items, kBattleItemFirst, kBattleItemLast, slots);
    runPass(main + 1, gifts, kGiftFirst, kGiftLast, slots);
}

void BattleRewards::drawKey(int main, int sub, int mag, int stage, RewardSlots& slots)
{
    if ((main != 0 && main != 1) || sub != 0)
        return;
    // Defence act 0, stage 1 gives a lower bound of 11.
    int lo = addSat(addSat(10LL * main + 5LL * mag, stage), 10);
    int hi = 50;
    if (lo > hi)
        std::swap(lo, hi);
    const int d = GameUtil::randomInt(lo, hi);
    const int r = GameUtil::randomInt(0, 99);
    // d + 50 acts as a percentage: d = 11 hits for r up to 60. After a swap d is at least 50, so
    // the sum reaches 100 and the draw can't miss.
    if (static_cast<long long>(d) + 50 <= r)
        return;
    const int k = slots.firstEmpty();
    if (k < 0)
        return;
    int count = 1;
    // From mag 3 on the upper bound is at least 3 + 0 - 2 = 1, so the range is valid. Attack with
    // mag 3 and stage 10 draws 1 to 3 and adds 1.
    if (mag >= 3)
        count = addSat(GameUtil::randomInt(1, addSat(mag + static_cast<long long>(stage / 4), -2)), main);
    slots.kind[k] = kRewardKeys;
    slots.cnt[k] = count;
}

void BattleRewards::drawCharacter(int main, float chance, RewardSlots& slots)
{
    if (main != 2)
        return;
    for (int k = 0; k < kRewardSlots; ++k) {
        if (slots.kind[k] >= 0)
            continue;
        const float u = GameUtil::randomReal(0.0f, 1.0f);
        // The divisor follows the slot's index, not the number of tries. A chance of 20 is 20 % in
        // slot 0, but when items already fill slots 0 and 1 the first try is made at 20 / 200 = 10
        // %.
        if (chance > static_cast<float>(100 + 50 * k) * u) {
            slots.kind[k] = kRewardCharacterBase + GameUtil::randomInt(0, kCharacterKinds - 1);
            slots.cnt[k] = 1;
            return;
        }
    }
}

float BattleRewards::captureChance(PublicValue& rules, int sub, int stage)
{
    return rules.getRescueDummyGetPer(sub, stage - 1);
}

void BattleRewards::grant(GameFile& file, PublicValue& rules, const RewardSlots& slots)
{
    for (int k = 0; k < kRewardSlots; ++k) {
        const std::int32_t kind = slots.kind[k];
        if (kind < 0)
            continue;
        // Kinds 0..99, 100..129 and 10000 are the ranges handled; a kind outside them adds
        // nothing.
        if (kind < kRewardItemLimit)
            file.addItemCnt(kind, slots.cnt[k]);
        else if (kind == kRewardKeys)
            file.addNowKey(slots.cnt[k]);
        else if (kind >= kRewardCharacterBase && kind < kRewardCharacterBase + kCharacterKinds)
            grantCharacter(file, rules, kind - kRewardCharacterBase);
    }
    file.saveGame();
}

float BattleRewards::addExperience(GameFile& file, const PublicValue& rules, int maxCombo, int mag, int& levelUps)
{
    levelUps = 0;
    const float gained = static_cast<float>(addSat(maxCombo / 2, 10LL * mag));
    int total = battlearith::truncSat(static_cast<float>(file.getUserExp()) + gained);
    // getUserExpUP is at least 1, so the loop ends.
    for (int need = rules.getUserExpUP(); total >= need; need = rules.getUserExpUP()) {
        file.setUserLv(addSat(file.getUserLv(), 1));
        file.setMaxKey(addSat(file.getMaxKey(), 1));
        total -= need;
        ++levelUps;
    }
    file.setUserExp(total);
    file.saveGame();
    return gained;
}

void BattleRewards::countProcurement(GameFile& file, int main, int sub)
{
    // -1 stands for no matching supply run; sub-mode 2 of Defence and Attack keeps it.
    int warehouse = -1;
    if (main == 2)
        warehouse = 2;
    else if ((main == 0 || main == 1) && (sub == 0 || sub == 1))
        warehouse = sub;
    if (warehouse < 0 || file.getProcureTeamIdx(warehouse) < 0)
        return;
    file.setProcureNowCnt(warehouse, addSat(file.getProcureNowCnt(warehouse), 1));
}

void BattleRewards::recordBestStars(GameFile& file, int main, int sub, int mag, int stage, int stars)
{
    if (main != 0 && main != 1)
        return;
    // Stars are stored by 0-based stage, and a replay with fewer stars leaves the record as it is.
    if (stars > file.getStageClearStar(main, sub, mag, stage - 1))
        file.setStageClearStar(main, sub, mag, stage - 1, stars);
}

WinOutcome BattleRewards::settleWin(GameFile& file, PublicValue& rules, const BattleWin& win)
{
    WinOutcome out;
    // The running combo is added first because the money bonus below reads the full sum.
    out.comboSum = addSat(win.comboSum, win.combo);
    const bool rescue = win.main == 2;
    // Read before advanceRescue runs below: the item draw and the screen's header both need the
    // counter as it stood during the battle.
    out.rescueCntBefore = rescue ? file.getRescueStageCnt(win.sub) : 0;

    countProcurement(file, win.main, win.sub);
    out.clearStar = clearStars(win.myHP, win.myMaxHP);
    out.moneyBase = moneyBase(win.main, win.sub, win.mag, win.stage);
    out.moneyBonus = moneyBonus(out.moneyBase, out.clearStar, out.comboSum);

    // Items and gifts, then the key, then the character: this order decides who gets the free
    // slots as well as the random outputs.
    drawItems(win.main, win.sub, win.mag, win.stage, out.rescueCntBefore, out.rewards);
    drawKey(win.main, win.sub, win.mag, win.stage, out.rewards);
    if (rescue)
        drawCharacter(win.main, captureChance(rules, win.sub, win.stage), out.rewards);
    grant(file, rules, out.rewards);

    out.expTarget = addExperience(file, rules, win.maxCombo, win.mag, out.levelUps);
    recordBestStars(file, win.main, win.sub, win.mag, win.stage, out.clearStar);
    QuestProgress::recordWin(file, win.main, win.sub, win.mag, win.stage, out.clearStar, win.killCnt);
    if (rescue)
        QuestProgress::advanceRescue(file, win.sub, win.stage);
    else
        QuestProgress::openAfterWin(file, win.main, win.sub, win.mag, win.stage);

    file.addMoney(addSat(out.moneyBase, out.moneyBonus));
    file.saveGame();
    return out;
}
