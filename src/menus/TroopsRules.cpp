/*
 * Answers questions about teams, gifts and character records from the save, and makes the two
 * changes the troops screen needs. The functions keep no state of their own: they work on the
 * GameFile or record passed in. A negative id stands for an empty slot throughout, so lookups
 * reject it before comparing. putIntoTeam() and giveGift() alter the GameFile in place and leave
 * saving to the caller.
 */
#include "menus/TroopsRules.hpp"

#include "menus/HubRules.hpp"
#include "data/GameFile.hpp"
#include "data/QuestRepeatChk.hpp"
#include "media/GameUtil.hpp"
#include "text/MainMenuTroopsText.hpp"
#include "text/MainUIDate.hpp"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

// The division is whole-numbered, so the count rises in steps of five: 47 gives 2 + 2 * 9 = 20. At
// 100 the base is 42 and the extra tenth rounds down to 4, which makes 46.
int TroopsRules::giftCount(int affection)
{
    const int a = std::max(affection, 0);
    const int c = 2 + 2 * (a / 5);
    return a >= kNameAffection ? c + c / 10 : c;
}

float TroopsRules::gaugeWidth(int affection)
{
    return static_cast<float>(std::clamp(affection, 0, kMaxAffection)) * kGaugeFactor;
}

TroopsRules::Talk TroopsRules::drawTalk(int affection)
{
    Talk t;
    // At exactly 120 the first draw is skipped altogether and a chat line always follows;
    // otherwise the gift line comes up on one value out of ten.
    if (affection != kMaxAffection && GameUtil::randomInt(0, 9) == 9) {
        t.gift = GameUtil::randomInt(0, kGiftKinds - 1);
        t.line = 5;
        return t;
    }
    t.line = GameUtil::randomInt(2, 4);
    return t;
}

int TroopsRules::drawGreeting() { return GameUtil::randomInt(0, 1); }

int TroopsRules::openTeams(const GameFile& save) { return std::clamp(save.getTeamCnt(), 0, kTeamButtons); }

bool TroopsRules::teamOnRun(const GameFile& save, int team)
{
    // An unused procurement slot holds a negative index, so without this test team -1 would count
    // as being on a run.
    if (team < 0) {
        return false;
    }
    for (int w = 0; w < 3; ++w) {
        if (save.getProcureTeamIdx(w) == team) {
            return true;
        }
    }
    return false;
}

int TroopsRules::dummyTeam(const GameFile& save, int d)
{
    int found = -1;
    if (d < 0) {
        return found;
    }
    // The search goes on after a hit, so the highest team wins: a character stored in teams 1 and
    // 4 gives 4.
    for (int t = 0; t < kTeamsScanned; ++t) {
        for (int m = 0; m < kMembers; ++m) {
            if (save.getTeam(t, m) == d) {
                found = t;
            }
        }
    }
    return found;
}

bool TroopsRules::dummyOnRun(const GameFile& save, int d)
{
    if (d < 0) {
        return false;
    }
    for (int w = 0; w < 3; ++w) {
        const int t = save.getProcureTeamIdx(w);
        if (t < 0) {
            continue;
        }
        for (int m = 0; m < kMembers; ++m) {
            if (save.getTeam(t, m) == d) {
                return true;
            }
        }
    }
    return false;
}

void TroopsRules::putIntoTeam(GameFile& save, int team, int slot, int d)
{
    // The sweep must come before the final write, or it would wipe the slot just filled. Whoever
    // sat in the target slot is overwritten. With d = -1 the sweep changes nothing and the target
    // slot is simply emptied.
    for (int t = 0; t < kTeamsScanned; ++t) {
        for (int m = 0; m < kMembers; ++m) {
            if (save.getTeam(t, m) == d) {
                save.setTeam(t, m, -1);
            }
        }
    }
    save.setTeam(team, slot, d);
}

int TroopsRules::inventoryCount(const GameFile& save)
{
    int n = 0;
    for (int i = 0; i < kListSlots; ++i) {
        if (save.getDummyInven(i) >= 0) {
            ++n;
        }
    }
    return n;
}

int TroopsRules::columnAt(float x) { return HubRules::listColumnAt(x); }

std::string TroopsRules::sortValueText(int order, const DummyInfo& d)
{
    if (order < 0 || order >= kDummyStatCount) {
        return {};
    }
    // The sign is part of the pattern, not of the value: 3.5 prints as "-3.5" for kinds 5 and 7
    // and as "+3.5" for the rest.
    const char* pattern = order == 5 || order == 7 ? "%s : -%.1f" : "%s : +%.1f";
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, MainMenuTroopsText::getDummyTeamInfoText(order),
                  static_cast<double>(dummyInfoStat(d, order)));
    return buf;
}

int TroopsRules::costumeCount(int d)
{
    return d >= 0 && d < MainUIDate::kCharacters ? std::max(MainUIDate::getIdxDummyObject(d), 0) : 0;
}

int TroopsRules::wornCostume(const GameFile& save, int d)
{
    const int k = save.geDummyObjectIdx(d);
    return k < costumeCount(d) ? k : 0;
}

// A name that fills the whole array has no terminator, so the length is bounded by the array size.
std::string TroopsRules::name(const DummyInfo& d) { return std::string(d.name, ::strnlen(d.name, sizeof d.name)); }

int TroopsRules::property(const DummyInfo& d) { return d.property >= 0 && d.property < kProperties ? d.property : -1; }

int TroopsRules::type(const DummyInfo& d) { return d.type >= 0 && d.type < kTypes ? d.type : -1; }

TroopsRules::Gift TroopsRules::giveGift(GameFile& save, int d, int& count)
{
    DummyInfo info = save.getDummyInfo(d);
    const int g = info.giftIdx;
    // The price is set before the check, so the caller gets it for Short as well. It follows the
    // affection before the gift: at 99 it is 40, though the gift raises the affection to 100.
    // Nothing is written until the check has passed.
    count = giftCount(info.affection);
    if (g < 0 || g >= kGiftKinds || save.getItemCnt(g) < count) {
        return Gift::Short;
    }
    info.affection = HubRules::addSat(info.affection, 1);
    info.giftIdx = -1;
    if (info.affection == kNameAffection) {
        info.nameOpen = 1;
    }
    save.setDummyInfo(d, info);
    save.addItemCnt(g, -count);
    QuestRepeatChk q = save.getQuestRepeatSave();
    q.word[0] = HubRules::addSat(q.word[0], 1);
    save.setQuestRepeatSave(q);
    return Gift::Given;
}
