/*
 * Fills a panel with boxed icons and their stock counts, and names the box under a point in one
 * shared bubble. The build step reads the counts from the save and keeps the box, label and bubble
 * pointers that the other methods use, so it has to run before them. Gifts and items share one
 * numbering in the save, with the items following straight after the gifts. Afterwards the count
 * labels change only through writeGiftCounts, and the bubble is moved and renamed rather than
 * created anew.
 */
#include "menus/TroopsGarage.hpp"

#include "menus/MainUI.hpp"
#include "menus/MenuGraphics.hpp"
#include "menus/TroopsDraw.hpp"

#include "data/GameFile.hpp"
#include "text/MainMenuTroopsText.hpp"

#include "engine/Label.hpp"
#include "engine/Sprite.hpp"

#include <string>

using engine::Vec2;
using G = MenuGraphics;
using troops::kWhite;

namespace {

// Bottom-left corners inside the panel, 78 apart and five to a row, so gift 5 starts the second
// row at {5, 222}.
constexpr Vec2 kGiftAt[TroopsGarage::kGifts] = {{5, 298},   {83, 298},  {161, 298}, {239, 298},
                                                {317, 298}, {5, 222},   {83, 222},  {161, 222}};
constexpr Vec2 kItemAt[TroopsGarage::kItems] = {{5, 104},   {83, 104}, {161, 104}, {239, 104},
                                                {317, 104}, {5, 28},   {83, 28}};
// Indexed by j like kItemAt and the item names, so the three must keep the same order. The picture
// numbers do not follow j: entry 5 shows giftIcon/itemIcon2.
constexpr const char* kItemIcon[TroopsGarage::kItems] = {
    "mainUI/menuTroops/giftIcon/itemIcon0", "mainUI/menuTroops/giftIcon/itemIcon1", "mainUI/menuShop/itemIcon2",
    "mainUI/menuShop/itemIcon3",            "mainUI/menuShop/itemIcon4",            "mainUI/menuTroops/giftIcon/itemIcon2",
    "mainUI/menuShop/timeIcon"};
// Added to a box's corner to place the bubble: the box at {83, 298} puts it at {63, 388}.
constexpr Vec2 kBubbleShift{-20, 90};

std::string countText(int n)
{
    // The digits end up in the returned string, so this local buffer need not outlive the call.
    char buf[HubRules::kNumberChars];
    return std::string("x") + MainUI::funcNumber(n, buf);
}

engine::Label* title(const char* text, Vec2 at)
{
    engine::Label* l = G::label(text, at, 24, G::kBottomLeft, 2);
    l->setTextColor(kWhite);
    return l;
}

// The label is a child of its box, so {80, 12} is measured inside the box. The bottom-right anchor
// lets longer numbers grow to the left.
engine::Label* count(engine::Sprite* box, int n)
{
    engine::Label* l = box->addChild(G::label(countText(n), {80, 12}, 14, G::kBottomRight, 1));
    l->setTextColor(kWhite);
    return l;
}

} // namespace

void TroopsGarage::build(engine::Node* layer)
{
    GameFile* save = GameFile::callFile();
    m_panel = layer->addChild(G::sprite("popup/popupBox", {270, 400}));
    m_panel->addChild(title(MainMenuTroopsText::getGarageTitle(0), {24, 384}));
    for (int i = 0; i < kGifts; ++i) {
        engine::Sprite* box = m_panel->addChild(G::sprite("mainUI/menuTroops/iconBox", kGiftAt[i], G::kBottomLeft));
        const engine::Size s = box->contentSize();
        box->addChild(G::sprite("mainUI/menuTroops/giftIcon/gift" + std::to_string(i), {s.width * 0.5f, s.height * 0.5f}));
        m_giftCount[i] = count(box, save->getItemCnt(i));
        m_giftBox[i] = box;
    }
    m_panel->addChild(title(MainMenuTroopsText::getGarageTitle(1), {24, 190}));
    for (int j = 0; j < kItems; ++j) {
        engine::Sprite* box = m_panel->addChild(G::sprite("mainUI/menuTroops/iconBox", kItemAt[j], G::kBottomLeft));
        const engine::Size s = box->contentSize();
        engine::Sprite* icon = box->addChild(G::sprite(kItemIcon[j], {s.width * 0.5f, s.height * 0.5f}));
        if (j == kItems - 1) {
            icon->setScale(0.6f);
        }
        // Item j is stock kind 8 + j, so j = 0 reads kind 8 and j = 6 reads kind 14.
        m_itemCount[j] = count(box, save->getItemCnt(kGifts + j));
        m_itemBox[j] = box;
    }
    // Position and text are placeholders until tbGarageInfoBox sets them.
    m_bubble = m_panel->addChild(G::sprite("mainUI/menuTroops/iconBox1", {0, 0}, G::kBottomLeft, false), 10);
    const engine::Size b = m_bubble->contentSize();
    m_bubbleText = m_bubble->addChild(G::label("", {b.width * 0.5f, b.height * 0.5f}, 18, G::kCentre, 1));
}

// Neither loop stops at a hit, so a later box overwrites an earlier one. A miss changes nothing,
// so the caller has to use hideBubble to take the bubble away.
void TroopsGarage::tbGarageInfoBox(Vec2 p)
{
    for (int i = 0; i < kGifts; ++i) {
        if (G::contains(m_giftBox[i], p)) {
            m_bubble->setVisible(true);
            m_bubble->setPosition(m_giftBox[i]->position() + kBubbleShift);
            m_bubbleText->setString(MainMenuTroopsText::getGiftName(i));
        }
    }
    for (int j = 0; j < kItems; ++j) {
        if (G::contains(m_itemBox[j], p)) {
            m_bubble->setVisible(true);
            m_bubble->setPosition(m_itemBox[j]->position() + kBubbleShift);
            m_bubbleText->setString(MainMenuTroopsText::getItemName(j));
        }
    }
}

void TroopsGarage::hideBubble() { m_bubble->setVisible(false); }

void TroopsGarage::writeGiftCounts()
{
    GameFile* save = GameFile::callFile();
    for (int i = 0; i < kGifts; ++i) {
        m_giftCount[i]->setString(countText(save->getItemCnt(i)));
    }
}
