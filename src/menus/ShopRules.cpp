/*
 * Carries out the shop's purchases on the save: each one hands over the goods, takes the price
 * where it is paid in game currency, raises the special-quest counters that apply and then saves.
 * The checks for balance and limits are separate queries that the screen asks first. A draw has
 * two steps, since payDraw() takes the toolboxes and draw() only gives out pieces, so the caller
 * needs both. The private helpers count() and addGifts() change the save but leave the saving to
 * their caller.
 */
#include "menus/ShopRules.hpp"

#include "menus/HubRules.hpp"
#include "data/DummyInfo.hpp"
#include "data/EquipmentInfo.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"
#include "data/QuestSpecialChk.hpp"
#include "data/SaveData.hpp"
#include "data/StageInformation.hpp"
#include "media/GameUtil.hpp"
#include "text/MainMenuShopDate.hpp"
#include "text/MainMenuShopText.hpp"
#include "text/MainUIDate.hpp"

#include <limits>

namespace {

constexpr int kMessages = 24;
constexpr int kGiftKinds = 8;
constexpr int kToolbox = 13;
constexpr int kFirstShopItem = 8;   //!< box 0 sells item 8
constexpr int kCostumeChance = 2;   //!< draws 0 and 1 of 0..99 give a costume
constexpr int kDummySlots = kDummyRecords;

GameFile* file() { return GameFile::callFile(); }

const char* korean(const char* const (&table)[TextTable::kLanguages][32], int i)
{
    // Language row 0 is read whatever language is set, and an index outside 0..23 gives an empty
    // text although a row has 32 entries.
    return i >= 0 && i < kMessages ? TextTable::text(table[0][i]) : "";
}

} // namespace

// --- texts -------------------------------------------------------------------

const char* ShopRules::message(int i) { return korean(MainMenuShopText::TXT_MSG, i); }

const char* ShopRules::itemTitle(int box)
{
    if (box < 0 || box >= MainMenuShopText::kItemBoxes) {
        return "";
    }
    return TextTable::text(MainMenuShopText::TXT_ITEM_ETC_TITLE[0][box]);
}

std::string ShopRules::packageItemName(int id)
{
    if (id >= 0 && id <= 9) {
        return "QEL";
    }
    if (id == 10) {
        return "Game Money";
    }
    if (id >= 11 && id <= 17) {
        // Package ids 11..17 are the item boxes 0..6 moved up by 11: id 17 gives the title of box
        // 6, the gift box.
        return itemTitle(id - 11);
    }
    return "";
}

// --- real money ------------------------------------------------------------------

int ShopRules::qelPackAmount(int pack)
{
    if (pack < 0 || pack >= MainMenuShopDate::kQelPacks) {
        return 0;
    }
    return MainMenuShopDate::getQelBuyGet(pack) + MainMenuShopDate::getQelBuyBonus(pack);
}

// A pack's sold-out flag sits at its product number, so pack 1 uses flag 11. For a pack without a
// limit the flag is not even read.
bool ShopRules::qelPackSoldOut(int pack) { return limitedPack(pack) && file()->getShopSolout(10 + pack) != 0; }

void ShopRules::grantQelPack(int pack)
{
    if (pack < 0 || pack >= MainMenuShopDate::kQelPacks) {
        return;
    }
    GameFile* save = file();
    if (limitedPack(pack)) {
        // count() does not save, so the counters, the sold-out flag and the Qel reach the disk
        // together in the saveGame() at the end.
        count(kCountLimitedPacks, kCountShopPurchases);
        save->setShopSolout(10 + pack, true);
    }
    save->addQel(qelPackAmount(pack));
    save->saveGame();
}

void ShopRules::grantPackage(int k)
{
    if (!isPackage(k)) {
        return;
    }
    GameFile* save = file();
    // One package can mix currencies, items and gifts. A slot whose id is outside 0..17 adds
    // nothing.
    for (int j = 0; j < MainMenuShopDate::kPackageSlots; ++j) {
        const int id = MainMenuShopDate::getItemIdx(k, j);
        const int n = MainMenuShopDate::getPackageItemCnt(k, j);
        if (id >= 0 && id <= 9) {
            save->addQel(n);
        } else if (id == 10) {
            save->addMoney(n);
        } else if (id >= 11 && id <= 16) {
            // Ids 11..16 become item kinds 8..13, so id 16 gives toolboxes (13).
            save->addItemCnt(id - 3, n);
        } else if (id == 17) {
            // Here n is the number of gifts, not of boxes, so it is not multiplied by
            // kGiftsPerBox.
            addGifts(n);
        }
    }
    count(kCountPackages, kCountShopPurchases);
    save->setShopPackageSolout(k, true);
    save->saveGame();
}

// --- other items -------------------------------------------------------------------

bool ShopRules::teamsFull() { return file()->getTeamCnt() >= kMaxTeams; }

// The order of the tests decides the message: a player short of Qel who also has every team gets
// 0, not 19. A box outside the range answers 0 as well, so it counts as refused.
int ShopRules::etcRefusal(int box)
{
    GameFile* save = file();
    if (box < 0 || box >= MainMenuShopDate::kItemBoxes) {
        return 0;
    }
    if (save->getQel() < MainMenuShopDate::getQelEtcItemPrice(box)) {
        return 0;
    }
    if (box == 7 && teamsFull()) {
        return 19;
    }
    if (box == 8 && save->getNowKey() >= save->getMaxKey()) {
        return 20;
    }
    return -1;
}

void ShopRules::buyItems(int box, int n)
{
    // Boxes 6, 7 and 8 (gifts, team, keys) have methods of their own, because they do not simply
    // add to one item count.
    if (box < 0 || box > 5 || n <= 0) {
        return;
    }
    GameFile* save = file();
    save->addItemCnt(kFirstShopItem + box, n);
    save->addQel(-n * MainMenuShopDate::getQelEtcItemPrice(box));
    // The -1 leaves out the second counter. A purchase counts once whatever n is, so ten items
    // raise the counter by 1.
    count(kCountShopPurchases, -1);
    save->saveGame();
}

void ShopRules::buyGifts(int n)
{
    if (n <= 0) {
        return;
    }
    GameFile* save = file();
    count(kCountShopPurchases, -1);
    // Three boxes give 30 separate draws, while the price below is taken per box, three times.
    addGifts(kGiftsPerBox * n);
    save->addQel(-n * MainMenuShopDate::getQelEtcItemPrice(6));
    save->saveGame();
}

void ShopRules::buyTeam()
{
    if (teamsFull()) {
        return;
    }
    GameFile* save = file();
    count(kCountShopPurchases, -1);
    save->setTeamCnt(save->getTeamCnt() + 1);
    save->addQel(-MainMenuShopDate::getQelEtcItemPrice(7));
    save->saveGame();
}

// Unlike buyTeam(), this does not look for a full stock and takes the price in any case, so
// etcRefusal(8) has to be asked first.
void ShopRules::refillKeys()
{
    GameFile* save = file();
    // The save stops the keys at the maximum.
    save->addNowKey(save->getMaxKey());
    save->addQel(-MainMenuShopDate::getQelEtcItemPrice(8));
    count(kCountShopPurchases, -1);
    save->saveGame();
}

// --- dummies -----------------------------------------------------------------------------

bool ShopRules::dummyOwned(int d) { return d >= 0 && d < kDummyKinds && file()->getDummyInfo(d).copies >= 0; }

// Ownership is read from the copies field: 0 means owned without extra copies, and a negative
// number means not owned.
int ShopRules::dummyPrice(int d) { return dummyOwned(d) ? kDummyPriceCopy : kDummyPriceNew; }

void ShopRules::buyNewDummy(int d)
{
    if (d < 0 || d >= kDummyKinds || dummyOwned(d)) {
        return;
    }
    GameFile* save = file();
    // A slot holding -1 is free. The dummy goes into the first such slot, and the break keeps it
    // from filling the others too.
    for (int slot = 0; slot < kDummySlots; ++slot) {
        if (save->getDummyInven(slot) == -1) {
            save->setDummyInven(slot, d);
            break;
        }
    }
    count(kCountDummies, kCountShopPurchases);
    // The record starts from the dummy's template in StageInformation, and setting copies to 0 is
    // what makes dummyOwned() true from now on.
    DummyInfo record = StageInformation::callValue()->getDummyInfo(d);
    record.copies = 0;
    save->setDummyInfo(d, record);
    save->addQel(-kDummyPriceNew);
    PublicValue::callValue()->funcDummyOrder(save->getDummyOrder());
    save->saveGame();
}

void ShopRules::buyDummyCopies(int d, int n)
{
    // A dummy must be owned before copies are added, otherwise a negative count would be raised
    // instead of a template record being created.
    if (!dummyOwned(d) || n <= 0) {
        return;
    }
    GameFile* save = file();
    DummyInfo record = save->getDummyInfo(d);
    record.copies = HubRules::addSat(record.copies, n);
    count(kCountDummies, kCountShopPurchases);
    save->setDummyInfo(d, record);
    save->addQel(-kDummyPriceCopy * n);
    save->saveGame();
}

// --- exchange -------------------------------------------------------------------------------

bool ShopRules::exchangeAffordable(int box)
{
    // The range test comes first, so the price is never looked up for a box outside the table.
    return box >= 0 && box < MainMenuShopDate::kExchangeBoxes &&
           file()->getQel() >= MainMenuShopDate::getExchangeQel(box);
}

void ShopRules::exchange(int box)
{
    if (box < 0 || box >= MainMenuShopDate::kExchangeBoxes) {
        return;
    }
    GameFile* save = file();
    save->addQel(-MainMenuShopDate::getExchangeQel(box));
    save->addMoney(MainMenuShopDate::getExchangeMoney(box));
    save->saveGame();
}

// --- draw ----------------------------------------------------------------------------------

int ShopRules::drawCost(bool single) { return MainMenuShopDate::getEqBuyMoney(single ? 1 : 0); }

bool ShopRules::drawAffordable(bool single) { return file()->getItemCnt(kToolbox) >= drawCost(single); }

void ShopRules::payDraw(bool single)
{
    file()->addItemCnt(kToolbox, -drawCost(single));
    file()->saveGame();
}

// Stops at the first costume flag that is 0. drawOne() relies on this answer, as its search loop
// ends only if such a costume exists.
bool ShopRules::costumeLeft()
{
    GameFile* save = file();
    for (int d = 0; d < kDummyKinds; ++d) {
        for (int c = 0; c < MainUIDate::getIdxDummyObject(d); ++c) {
            if (save->getDummyObject(d, c) == 0) {
                return true;
            }
        }
    }
    return false;
}

ShopRules::DrawResult ShopRules::drawOne()
{
    GameFile* save = file();
    const int r = GameUtil::randomNumber(100);
    // Once every costume is owned, draws 0 and 1 fall through to equipment, so a paid draw still
    // gives a piece.
    if (r < kCostumeChance && costumeLeft()) {
        // Two draws a try, until a costume not owned comes up; one is left,
        // so this ends.
        for (;;) {
            const int d = GameUtil::randomNumber(kDummyKinds);
            const int c = GameUtil::randomNumber(MainUIDate::getIdxDummyObject(d));
            if (save->getDummyObject(d, c) == 0) {
                save->setDummyObject(d, c, true);
                save->saveGame();
                return {d, c};
            }
        }
    }
    // The upper bound is kEquipmentKinds - 1 because randomInt() takes its last value as included:
    // 0..59.
    const int e = GameUtil::randomInt(0, kEquipmentKinds - 1);
    EquipmentInfo record = save->getEquipmentInfo(e);
    if (record.copies < 0) {
        // Not owned (any negative count of an edited save reads so): a new
        // piece with no extra copies.
        record.copies = 0;
        for (int slot = 0; slot < kEquipmentRecords; ++slot) {
            if (save->getEquipmentInven(slot) == -1) {
                save->setEquipmentInven(slot, e);
                PublicValue::callValue()->funcEqOrder();
                break;
            }
        }
    } else {
        // A duplicate takes no new inventory slot; it only raises the copies of the piece already
        // there.
        record.copies = HubRules::addSat(record.copies, 1);
    }
    save->setEquipmentInfo(e, record);
    count(kCountDrawnEquipment, kCountShopPurchases);
    save->saveGame();
    return {e, -1};
}

void ShopRules::draw(bool single, DrawResult (&out)[kDrawSlots])
{
    const int n = single ? 1 : kDrawSlots;
    // All eleven entries are written each time, so results of an earlier draw cannot linger: a
    // single draw fills out[0] and empties out[1] to out[10].
    for (int i = 0; i < kDrawSlots; ++i) {
        out[i] = i < n ? drawOne() : DrawResult{};
    }
}

// --- layout --------------------------------------------------------------------------------------

engine::Vec2 ShopRules::gridPoint(int i)
{
    // Two columns, filled row by row downwards. Box 3 is column 1 of row 1: x = 135 + 270 = 405, y
    // = 590 - 100 = 490.
    return {135.0f + 270.0f * static_cast<float>(i % 2), 590.0f - 100.0f * static_cast<float>(i / 2)};
}

int ShopRules::dummyColumn(float x) { return HubRules::listColumnAt(x); }

bool ShopRules::inPackageBuyArea(engine::Vec2 p)
{
    // With kPackageTableY at 67 the area runs from y 157 to 247, edges not included.
    return p.x > 200.0f && p.x < 350.0f && p.y > kPackageTableY + 90.0f && p.y < kPackageTableY + 180.0f;
}

// --- private -------------------------------------------------------------------------------------

void ShopRules::count(int a, int b)
{
    GameFile* save = file();
    // The record is copied out, changed and written back, so without the set call at the end the
    // counts would be lost. A negative b skips the second counter, but a must be a valid index.
    QuestSpecialChk q = save->getQuestSpecialSave();
    q.word[a] = HubRules::addSat(q.word[a], 1);
    if (b >= 0) {
        q.word[b] = HubRules::addSat(q.word[b], 1);
    }
    save->setQuestSpecialSave(q);
}

void ShopRules::addGifts(int n)
{
    GameFile* save = file();
    // Each gift is drawn on its own, so one batch usually mixes several kinds.
    for (int i = 0; i < n; ++i) {
        save->addItemCnt(GameUtil::randomInt(0, kGiftKinds - 1), 1);
    }
}
