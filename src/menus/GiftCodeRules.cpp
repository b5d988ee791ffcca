/*
 * Turns typed text into an answer for the screen and, on a match, into rewards in the save. The
 * text is tried against the shared table first, then against the table of numbered codes, where
 * the index of the match decides both the reward and the used flag. Rewards come from two sets of
 * values: low indices go through a reward kind, 502 to 511 have their own amounts. The granting
 * functions leave the used flag and the writing of the save to redeem().
 */
#include "menus/GiftCodeRules.hpp"

#include "data/GameFile.hpp"
#include "text/MainMenuOptionDate.hpp"
#include "text/MainMenuOptionText.hpp"

#include "engine/Utf8.hpp"

namespace {

constexpr int kItemBattleDown = 8;
constexpr int kItemSupportFire = 10;
constexpr int kItemRapidFire = 11;
constexpr int kItemTools = 13;

constexpr int kMsgUsed = 0;
constexpr int kMsgEnterCode = 1;
constexpr int kMsgWrongCode = 35;

struct Reward {
    int kind;
    int qel;
    int battleDown;
    int supportFire;
    int rapidFire;
    int tools;
    int money;
};

// A row is found by its first value, not by its position, so the rows may stand in any order.
// Kinds without a row (2, 4, 5 and 7 to 11) grant nothing.
constexpr Reward kRewards[] = {
    {0, 2000, 0, 20, 20, 0, 0},
    {1, 4000, 0, 40, 40, 0, 50000},
    {3, 2000, 0, 10, 10, 0, 20000},
    {6, 1000, 5, 5, 5, 0, 0},
    {12, 20000, 0, 200, 200, 500, 200000},
    {13, 6000, 50, 40, 40, 0, 0},
    {14, 3000, 40, 20, 20, 0, 0},
    {15, 4000, 0, 40, 40, 0, 50000},
    {16, 1500, 0, 20, 20, 0, 0},
    {17, 7000, 0, 100, 100, 0, 50000},
};

// Reward kind of table A codes 0..19.
constexpr int kKindOfCode[20] = {0, 1, 0, 13, 0, 13, 14, 1, 12, 6, 6, 6, 6, 6, 6, 6, 3, 3, 16, 17};

// Codes 502..511: Qel, and as many of each of the two fire items.
constexpr int kLateFirst = 502;
// Entry 0 belongs to code 502: it gives 4000 Qel and 10 of each fire item, while code 503 gives
// 150000 and 100. Both arrays need the same ten entries.
constexpr int kLateQel[10] = {4000, 150000, 1100, 3300, 11100, 22300, 44700, 56000, 78500, 101000};
constexpr int kLateItems[10] = {10, 100, 10, 15, 20, 25, 30, 35, 40, 45};

} // namespace

std::string GiftCodeRules::cleanTyped(std::string_view text)
{
    std::string joined;
    joined.reserve(text.size());
    for (const char c : text) {
        if (c != '\n' && c != '\r') {
            joined += c;
        }
    }
    // A break typed inside a character joins its bytes again above. A byte
    // that is still no whole character stays as it is: the code is compared
    // byte for byte, and dropping it would turn "\xFF" + a code into the code.
    std::string out;
    std::size_t pos = 0;
    while (pos < joined.size()) {
        const std::size_t start = pos;
        (void)engine::utf8::next(joined, pos); // a malformed byte is one step
        const std::size_t bytes = pos - start;
        // Stops at the first character that does not fit: with eight bytes kept, a two-byte
        // character would make ten, so the result stays at eight and the text after it is dropped
        // too.
        if (out.size() + bytes > kMaxBytes) {
            break;
        }
        out.append(joined, start, bytes);
    }
    return out;
}

int GiftCodeRules::funcTop10Code(std::string_view text)
{
    for (int i = 0; i < MainMenuOptionDate::kSharedCodes; ++i) {
        if (text == MainMenuOptionDate::getTop20Code(i)) {
            // One flag serves the whole table, so once it is set every shared code reports 1.
            return GameFile::callFile()->getGiftCode(kSharedFlag) != 0 ? 1 : 0;
        }
    }
    return -1;
}

int GiftCodeRules::rewardKind(int index) { return index >= 0 && index < 20 ? kKindOfCode[index] : -1; }

void GiftCodeRules::funcCodeGetItem(int kind)
{
    GameFile* save = GameFile::callFile();
    for (const Reward& r : kRewards) {
        if (r.kind != kind) {
            continue;
        }
        save->addQel(r.qel);
        save->addItemCnt(kItemBattleDown, r.battleDown);
        save->addItemCnt(kItemSupportFire, r.supportFire);
        save->addItemCnt(kItemRapidFire, r.rapidFire);
        save->addItemCnt(kItemTools, r.tools);
        save->addMoney(r.money);
        break;
    }
}

void GiftCodeRules::getServiceItem(int index)
{
    if (const int kind = rewardKind(index); kind >= 0) {
        funcCodeGetItem(kind);
        return;
    }
    const int late = index - kLateFirst;
    if (late < 0 || late >= 10) {
        return; // 20..501: the code is taken, nothing is granted
    }
    GameFile* save = GameFile::callFile();
    save->addQel(kLateQel[late]);
    save->addItemCnt(kItemSupportFire, kLateItems[late]);
    save->addItemCnt(kItemRapidFire, kLateItems[late]);
}

GiftCodeRules::Answer GiftCodeRules::redeem(std::string_view text)
{
    Answer a;
    const int shared = funcTop10Code(text);
    // An empty text and a shared code whose flag is set get the same answer, and the box is not
    // emptied.
    if (text.empty() || shared == 1) {
        a.toast = MainMenuOptionText::getLineMsg(kMsgEnterCode);
        return a;
    }
    GameFile* save = GameFile::callFile();
    if (shared == 0) {
        a.toast = MainMenuOptionText::getLineMsg1(kSharedFlag);
        // Index 19 of the other table maps to kind 17 as well, so the flag they share stands for
        // one reward: 7000 Qel, 100 of each fire item and 50000 money.
        funcCodeGetItem(17);
        save->setGiftCode(kSharedFlag, true);
        save->saveGame();
        a.topBar = true;
        a.emptyBox = true;
        a.readySound = true;
        return a;
    }
    for (int i = 0; i < MainMenuOptionDate::kCodes; ++i) {
        if (text != MainMenuOptionDate::getCode(i)) {
            continue;
        }
        a.emptyBox = true;
        if (save->getGiftCode(i) != 0) {
            a.toast = MainMenuOptionText::getLineMsg(kMsgUsed);
            return a;
        }
        a.toast = MainMenuOptionText::getLineMsg1(i);
        getServiceItem(i);
        save->setGiftCode(i, true);
        save->saveGame();
        a.topBar = true;
        return a;
    }
    a.toast = MainMenuOptionText::getLineMsg(kMsgWrongCode);
    return a;
}
