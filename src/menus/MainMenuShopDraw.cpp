// The shop's draw page: paying toolboxes for one or ten plus one pieces, the
// white flash, the result cards and their fan-out.
//
//   single  flash and one card, busy and hub locked for 1.4 s; a tap puts
//           the boxes back
//   10+1    flash and eleven stacked cards; busy for 1.4 s, the hub locked
//           until the fan-out ends; a tap fans them out (up to 1.2 s,
//           busy), the next tap puts the boxes back
#include "menus/MainMenuShop.hpp"

#include "menus/MainMenuShop_local.hpp"

#include "data/GameFile.hpp"
#include "media/GameUtil.hpp"
#include "text/MainMenuShopDate.hpp"

#include "engine/Actions.hpp"
#include "engine/ColorLayer.hpp"
#include "engine/Sprite.hpp"

#include <string>

using engine::Vec2;
using G = MenuGraphics;
using namespace shoplocal;

namespace {

constexpr float kFlashSeconds = 1.4f;
constexpr float kFanStep = 0.1f;
constexpr int kCardZ = 20;
constexpr int kFlashZ = 100;

/// Where card i of the 10+1 draw ends up after the fan-out: two rows of
/// five and one in the middle.
constexpr Vec2 kFanTarget[MainMenuShop::kCards] = {{50, 500},  {160, 535}, {270, 570}, {380, 535},
                                                   {490, 500}, {50, 270},  {160, 235}, {270, 200},
                                                   {380, 235}, {490, 270}, {270, 385}};

} // namespace

void MainMenuShop::teDraw(Vec2 p)
{
    if (m_drawBox[0]->isVisible() && m_drawBox[1]->isVisible()) {
        for (int b = 0; b < 2; ++b) {
            if (!G::inBox(m_drawBox[b], p)) {
                continue;
            }
            const bool single = b == 1;
            if (!ShopRules::drawAffordable(single)) {
                refusal(22);
                return;
            }
            m_drawBox[0]->setVisible(false);
            m_drawBox[1]->setVisible(false);
            ShopRules::payDraw(single);
            m_toolCount->setString(G::number(GameFile::callFile()->getItemCnt(kToolboxItem)));
            ShopRules::draw(single, m_results);
            initEqAni(single);
            G::effect(Sound::ItemGet);
            return;
        }
        return;
    }
    if (!m_results[1].empty()) {
        fanOut();
    } else if (m_results[0].empty()) {
        nodeRem3();
    } else {
        m_drawBox[0]->setVisible(true);
        m_drawBox[1]->setVisible(true);
        m_results[0] = {};
        removeCard(0);
    }
    G::effect(Sound::Click);
}

void MainMenuShop::initEqAni(bool single)
{
    m_busy = true;
    m_hub->setMainMenuState(MainUIDate::MU_LOCK);
    engine::Layer* layer = m_pageLayer[MainMenuShopDate::MS_EQUIPMENT];

    engine::ColorLayer* flash = layer->addChild(G::rect({0, 0}, GameUtil::getFullSize(), kWhite), kFlashZ);
    flash->run(engine::sequence(engine::fadeOut(kFlashSeconds), engine::callN([this, single](engine::Node* n) {
                                    // After the 10+1 draw the cards may be tapped now; the
                                    // hub stays locked until they are fanned out.
                                    if (!single) {
                                        m_busy = false;
                                    }
                                    n->setVisible(false);
                                    n->removeFromParent();
                                })));

    if (single) {
        m_card[0] = layer->addChild(makeCard(m_results[0], {270, 500}), kCardZ);
        m_card[0]->run(engine::sequence(engine::delay(kFlashSeconds), engine::call([this] { funcTouchON(); })));
        return;
    }
    for (int i = 0; i < kCards; ++i) {
        m_card[i] = layer->addChild(makeCard(m_results[i], {270, 500 - 20.0f * static_cast<float>(i)}), kCardZ + i);
    }
}

engine::Sprite* MainMenuShop::makeCard(const ShopRules::DrawResult& r, Vec2 at)
{
    if (r.equipment()) {
        engine::Sprite* card = G::sprite("mainUI/menuShop/shopEquipmentBuy", at);
        card->addChild(G::sprite("eq/b" + std::to_string(r.id / 2) + "_" + std::to_string(r.id % 2 + 1), {0, 0},
                                 G::kBottomLeft));
        card->addChild(G::label(G::format("No.%d", r.id / 2 + 1), {60, 175}, 14, G::kCentre, 1));
        return card;
    }
    engine::Sprite* card = G::sprite("mainUI/menuShop/dormitiryDummyBox", at);
    const std::string costume = "cos/cos" + std::to_string(r.id) + "_" + std::to_string(r.costume);
    card->addChild(G::sprite(costume, {56, 49}, G::kMiddleBottom, true, 100, true))->setScale(0.12f);
    card->addChild(G::label(G::format("No.%d", r.id + 1), {60, 175}, 14, G::kCentre, 1));
    return card;
}

void MainMenuShop::fanOut()
{
    m_busy = true;
    for (ShopRules::DrawResult& r : m_results) {
        r = {};
    }
    for (int i = 0; i < kCards; ++i) {
        if (m_card[i] == nullptr) {
            continue;
        }
        const float wait = kFanStep * static_cast<float>(kCards - 1 - i) + kFanStep;
        const Vec2 to = kFanTarget[kCards - 1 - i] + Vec2{0, 10};
        if (i == 0) {
            // Card 0 moves last: its arrival ends the fan-out.
            m_card[i]->run(engine::sequence(engine::delay(wait), engine::moveTo(kFanStep, to),
                                            engine::call([this] { nodeRem2(); })));
        } else {
            m_card[i]->run(engine::sequence(engine::delay(wait), engine::moveTo(kFanStep, to)));
        }
    }
}

void MainMenuShop::nodeRem2()
{
    m_busy = false;
    m_hub->setMainMenuState(MainUIDate::MU_SHOP);
    G::effect(Sound::Card);
}

void MainMenuShop::nodeRem3()
{
    m_drawBox[0]->setVisible(true);
    m_drawBox[1]->setVisible(true);
    for (int i = 0; i < kCards; ++i) {
        removeCard(i);
    }
}

void MainMenuShop::removeCard(int i)
{
    if (m_card[i] == nullptr) {
        return;
    }
    m_card[i]->setVisible(false);
    m_card[i]->removeAllChildren();
    m_card[i]->removeFromParent();
    m_card[i] = nullptr;
}
