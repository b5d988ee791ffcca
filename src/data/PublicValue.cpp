// The battle selection and the game's rules of numbers.
//
// [SECTION] singleton and selection
// [SECTION] prices and chances
// [SECTION] enemy property lists
// [SECTION] inventory orders

#include "data/PublicValue.hpp"

#include "data/GameFile.hpp"
#include "data/GameRandom.hpp"
#include "data/PropertyRuleTable.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

std::int32_t clampToInt(std::int64_t v)
{
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

// [SECTION] singleton and selection ---------------------------------------------

PublicValue* PublicValue::callValue()
{
    // The rules read the save, so it must exist first. Never destroyed.
    static PublicValue* const instance = [] {
        static_cast<void>(GameFile::callFile());
        return new PublicValue();
    }();
    return instance;
}

PublicValue::PublicValue() = default;

void PublicValue::setBettleStageInfo(int main, int sub, int mag, int stage)
{
    bettleMain = main;
    bettleSub = sub;
    bettleMag = mag;
    bettleStage = stage;
}

// [SECTION] prices and chances ----------------------------------------------------

int PublicValue::getProcureMaxCnt(int i) const { return i >= 0 && i < 3 ? procureMax[i] : 0; }

int PublicValue::getBettleKeyCount(int main, int sub, int mag, int stage)
{
    // The last stage of the Emergency and Swoop sub-modes (the lobby lists
    // ten stages there) costs more.
    constexpr int kLastStageOfSub1 = 10;
    const std::int64_t a = mag;
    const std::int64_t s = stage;
    const bool fifthRescue = stage > 0 && (s + 1) % 5 == 0;
    std::int64_t keys = 0;
    if (main == 0 && sub == 0)
        keys = 0;
    else if (main == 0 && sub == 1)
        keys = (a + s / 4 + 1) * (stage == kLastStageOfSub1 ? 2 : 1);
    else if (main == 0 && sub == 2)
        keys = a + s / 3 + 1;
    else if (main == 1 && sub == 0)
        keys = 0;
    else if (main == 1 && sub == 1)
        keys = (a + s / 4 + 2) * (stage == kLastStageOfSub1 ? 3 : 1);
    else if (main == 1 && sub == 2)
        keys = a + s / 3 + 2;
    else if (main == 2 && sub == 0)
        keys = ((GameFile::callFile()->getRescueStageCnt(0) / 5) * std::int64_t{2} + 1) * (fifthRescue ? 2 : 1);
    else if (main == 2 && sub == 1)
        keys = ((GameFile::callFile()->getRescueStageCnt(1) / 5) * std::int64_t{3} + 2) * (fifthRescue ? 2 : 1);
    else
        return keyCount; // no rule: the price computed last
    keyCount = clampToInt(keys);
    return keyCount;
}

float PublicValue::getRescueDummyGetPer(int sub, int n)
{
    const int rescues = sub == 0 || sub == 1 ? GameFile::callFile()->getRescueStageCnt(sub) : 0;
    float chance = static_cast<float>(sub == 1 ? 5 : 1) + static_cast<float>(rescues / 5) * 0.1f;
    if (n > 3) {
        chance = chance * 2.0f;
        if (sub == 1)
            chance = std::min(chance, 95.0f);
        else if (sub == 0)
            chance = std::min(chance, 75.0f);
    } else if (sub == 1) {
        chance = std::min(chance, 90.0f);
    } else if (sub == 0) {
        chance = std::min(chance, 70.0f);
    }
    rescueChance = chance;
    return chance;
}

int PublicValue::getUserExpUP() const
{
    const std::int64_t l = GameFile::callFile()->getUserLv();
    const std::int64_t need = 12 * l + 30 * (l / 20) + 50 * (l / 30) + 70 * (l / 40) + 80 * (l / 50) + 90 * (l / 60) +
                              100 * (l / 70) + 10;
    // A level edited below 1 must not make every experience total a level-up.
    return std::max(1, clampToInt(need));
}

namespace {

/// The level an enhancement is priced at: a level edited below 1 would give
/// negative prices and needs, which a Yes would pay out instead of taking.
std::int64_t pricedLevel(int level) { return std::max(1, level); }

} // namespace

int PublicValue::getPlusDummyCnt(int level) const { return clampToInt(pricedLevel(level) / 10 + 1); }
int PublicValue::getPlusDummyMoney(int level) const { return clampToInt((pricedLevel(level) / 10) * 1000 + 1000); }
int PublicValue::getPlusEquipmentCnt(int level) const { return clampToInt(pricedLevel(level) / 5 + 1); }
int PublicValue::getPlusEquipmentMoney(int level) const { return clampToInt((pricedLevel(level) / 5) * 1500 + 1500); }

// [SECTION] enemy property lists --------------------------------------------------

namespace {

int drawProperty(const PropertyDraw& d, int stage)
{
    switch (d.kind) {
    case PropertyDraw::Kind::Fixed:
        return d.a;
    case PropertyDraw::Kind::StageMod3:
        return static_cast<int>(((std::int64_t{stage} + d.a) % 3 + 3) % 3);
    case PropertyDraw::Kind::Uniform:
        return GameRandom::randomInt(d.a, d.b);
    case PropertyDraw::Kind::Below:
        return GameRandom::randomInt(0, d.a) < d.b ? d.pass : drawProperty(*d.otherwise, stage);
    case PropertyDraw::Kind::Above:
        return GameRandom::randomInt(0, d.a) > d.b ? d.pass : drawProperty(*d.otherwise, stage);
    }
    return -1;
}

} // namespace

void PublicValue::getProperty(int main, int sub, int mag, int stage, int* out) const
{
    if (!out)
        return;
    for (const PropertyRule& rule : kPropertyRules) {
        if (rule.main != main || rule.sub != sub || mag < rule.magFirst || mag > rule.magLast)
            continue;
        const PropertyFill& fill = rule.hasStage10 && stage == 10 ? rule.atStage10 : rule.fill;
        for (int i = 0; i < kPropertyListSize; ++i)
            out[i] = !fill.all && i < 3 ? fill.head[i] : drawProperty(fill.draw, stage);
        return;
    }
}

// [SECTION] inventory orders ------------------------------------------------------

namespace {

struct OrderEntry {
    float stat;       //!< orders 0..8
    std::int32_t key; //!< orders 10..12
    std::int32_t id;
};

using OrderList = std::array<OrderEntry, kDummyRecords>;

// Descending by stat through a total order: NaN after every number, equal
// stats (also -0 and +0) by the higher id first.
bool statBefore(const OrderEntry& a, const OrderEntry& b)
{
    const bool aNan = std::isnan(a.stat);
    const bool bNan = std::isnan(b.stat);
    if (aNan != bNan)
        return bNan;
    if (!aNan && a.stat != b.stat)
        return a.stat > b.stat;
    return a.id > b.id;
}

bool keyBefore(const OrderEntry& a, const OrderEntry& b) { return a.key != b.key ? a.key < b.key : a.id < b.id; }

bool idBefore(const OrderEntry& a, const OrderEntry& b) { return a.id < b.id; }

// Collects the used slots (in slot order), sorts them and writes the ids
// back into the used slots, so empty slots keep their places. Then saves.
template <typename Fill, typename Before>
void sortDummyInventory(Fill fill, Before before)
{
    GameFile* save = GameFile::callFile();
    OrderList entries{};
    std::size_t count = 0;
    for (int slot = 0; slot < kDummyRecords; ++slot) {
        const int id = save->getDummyInven(slot);
        if (id < 0)
            continue;
        OrderEntry& e = entries[count++];
        e.id = id;
        fill(e, save->getDummyInfo(id));
    }
    std::sort(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count), before);
    std::size_t next = 0;
    for (int slot = 0; slot < kDummyRecords && next < count; ++slot)
        if (save->getDummyInven(slot) >= 0)
            save->setDummyInven(slot, entries[next++].id);
    save->saveGame();
}

} // namespace

void PublicValue::funcDummyOrder(int order)
{
    GameFile::callFile()->setDummyOrder(order);
    if (order >= 0 && order < kDummyStatCount)
        funcOrderState(order);
    else if (order == 9)
        funcOrderNo();
    else if (order == 10)
        funcOrderLv();
    else if (order == 11)
        funcOrderProperty();
    else if (order == 12)
        funcOrderType();
}

void PublicValue::funcOrderState(int stat)
{
    if (stat < 0 || stat >= kDummyStatCount)
        return;
    sortDummyInventory([stat](OrderEntry& e, const DummyInfo& d) { e.stat = dummyInfoStat(d, stat); }, statBefore);
}

void PublicValue::funcOrderNo()
{
    sortDummyInventory([](OrderEntry&, const DummyInfo&) {}, idBefore);
}

void PublicValue::funcOrderLv()
{
    sortDummyInventory([](OrderEntry& e, const DummyInfo& d) { e.key = d.level; }, keyBefore);
}

void PublicValue::funcOrderProperty()
{
    sortDummyInventory([](OrderEntry& e, const DummyInfo& d) { e.key = d.property; }, keyBefore);
}

void PublicValue::funcOrderType()
{
    // The menu labels this order "type", but it has always sorted by element.
    sortDummyInventory([](OrderEntry& e, const DummyInfo& d) { e.key = d.property; }, keyBefore);
}

void PublicValue::funcEqOrder()
{
    constexpr int kSortedSlots = 512;
    GameFile* save = GameFile::callFile();
    std::array<std::int32_t, kSortedSlots> ids{};
    std::size_t count = 0;
    for (int slot = 0; slot < kSortedSlots; ++slot) {
        const int id = save->getEquipmentInven(slot);
        if (id >= 0)
            ids[count++] = id;
    }
    std::sort(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(count));
    std::size_t next = 0;
    for (int slot = 0; slot < kSortedSlots && next < count; ++slot)
        if (save->getEquipmentInven(slot) >= 0)
            save->setEquipmentInven(slot, ids[next++]);
}
