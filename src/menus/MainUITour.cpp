// The hub's tour (see HubTour for its script): the guide, its text box and
// skip button in the character layer, one line per release, and the menus it
// opens with their controls turned off.
#include "menus/MainUI.hpp"

#include "menus/HubTour.hpp"
#include "menus/MainMenuBettle.hpp"
#include "menus/MainMenuFactory.hpp"
#include "menus/MainMenuMission.hpp"
#include "menus/MainMenuShop.hpp"
#include "menus/MainMenuTroops.hpp"
#include "menus/MenuGraphics.hpp"
#include "menus/TroopsRules.hpp"

#include "data/GameFile.hpp"

#include "engine/Actions.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"

#include <string>

using engine::Vec2;
using G = MenuGraphics;

namespace {

constexpr float kSlideSeconds = 1.0f;
constexpr int kZChar = 3000;
constexpr int kZBox = 3001;
constexpr int kZSkip = 3002;
constexpr float kTextWrap = 400.0f;

} // namespace

void MainUI::startTour()
{
    if (m_bettle != nullptr) {
        m_bettle->funcMagTouch(true);
    }
    createChar(HubTour::kCharacter);
    initTutoBox();
}

void MainUI::createChar(int id)
{
    const std::string n = std::to_string(id);
    m_tutoChar = G::sprite("dummy/b" + n + "_0", {0, 0}, G::kBottomLeft, true, 100, true);
    m_tutoChar->setScale(0.7f);
    const float w = m_tutoChar->contentSize().width;
    m_tutoChar->setPositionX(-w);
    m_layerChar->addChild(m_tutoChar, kZChar);
    m_tutoChar->run(engine::easeBackOut(engine::moveBy(kSlideSeconds, {w, 0.0f})));
    const int costume = TroopsRules::wornCostume(*GameFile::callFile(), id);
    m_tutoChar->addChild(
        G::sprite("cos/cos" + n + "_" + std::to_string(costume), {0, 0}, G::kBottomLeft, true, 100, true));
}

void MainUI::initTutoBox()
{
    m_tutoBox = G::sprite("mainUI/menuTroops/airInfoBox2", {270, 34}, G::kMiddleBottom);
    m_tutoBox->setScale(0.0f);
    m_layerChar->addChild(m_tutoBox, kZBox);
    m_tutoBox->run(engine::easeBackOut(engine::scaleTo(kSlideSeconds, 1.0f)));
    m_tutoText = m_tutoBox->addChild(G::label(HubTour::line(0), {20, 140}, 18, G::kTopLeft, 1));
    m_tutoText->setTextColor({255, 255, 255, 255});
    m_tutoText->setWrapWidth(kTextWrap);

    m_tutoSkip = G::sprite("mainUI/publicUI/skip", {60, 800});
    m_tutoSkip->setScale(0.0f);
    m_layerChar->addChild(m_tutoSkip, kZSkip);
    m_tutoSkip->run(engine::easeBackOut(engine::scaleTo(kSlideSeconds, 1.0f)));
}

void MainUI::removeNode1(engine::Node* node)
{
    node->setVisible(false);
    node->removeFromParent();
}

void MainUI::tutoTouchEnded(Vec2 p)
{
    // The skip button counts only while the tour shows it; once the tour
    // has ended it is on its way out and the release belongs to the menus.
    if (m_tutoSkip != nullptr && m_tutoSkip->isVisible() && m_tutoSkip->boundingBox().contains(p)) {
        endTour();
        return;
    }
    const HubTourStep step = HubTour::advance(m_tutoStep);
    if (step.cue == HubTourCue::End) {
        endTour();
        return;
    }
    if (m_tutoText != nullptr) {
        m_tutoText->setString(HubTour::line(step.line));
    }
    switch (step.cue) {
    case HubTourCue::ProcurePage:
        moveCursor(HubTour::kProcureSlot, true);
        funcTitleMenuCall(static_cast<MU_STATE>(m_state.menuState()), HubTour::kProcureSlot);
        if (m_bettle != nullptr) {
            m_bettle->funcPopupProcureTableTouch1();
        }
        G::effect(Sound::TitleMenuMove);
        break;
    case HubTourCue::Menu:
        funcDownMenuBox(step.menu);
        switch (step.menu) {
        case MainUIDate::MU_TROOPS: if (m_troops) m_troops->funcTouchOFF(); break;
        case MainUIDate::MU_FACTORY: if (m_factory) m_factory->funcPopupReseetNo1(); break;
        case MainUIDate::MU_SHOP: if (m_shop) m_shop->funcTouchOFF(); break;
        case MainUIDate::MU_MISSION: if (m_mission) m_mission->funcNomalTableTouchOFF(); break;
        default: break; // the options screen keeps still on its own while the tour runs
        }
        G::effect(Sound::Click);
        break;
    case HubTourCue::None:
    case HubTourCue::End:
        break;
    }
}

void MainUI::endTour()
{
    GameFile* save = GameFile::callFile();
    save->setTutoreal(-1);
    save->saveGame();
    m_tutoStep = -1;

    auto leave = [this](engine::Node* n) { removeNode1(n); };
    if (m_tutoBox != nullptr) {
        m_tutoBox->stopActions();
        m_tutoBox->run(engine::sequence(engine::easeBackOut(engine::scaleTo(kSlideSeconds, 0.0f)), engine::callN(leave)));
    }
    if (m_tutoChar != nullptr) {
        m_tutoChar->stopActions();
        const float w = m_tutoChar->contentSize().width;
        m_tutoChar->run(
            engine::sequence(engine::easeBackOut(engine::moveBy(kSlideSeconds, {-w, 0.0f})), engine::callN(leave)));
    }
    if (m_tutoSkip != nullptr) {
        m_tutoSkip->stopActions();
        m_tutoSkip->run(engine::sequence(engine::easeBackOut(engine::scaleTo(kSlideSeconds, 0.0f)), engine::callN(leave)));
    }
    // The nodes go by their own end callbacks; the hub forgets them now.
    m_tutoBox = nullptr;
    m_tutoText = nullptr;
    m_tutoChar = nullptr;
    m_tutoSkip = nullptr;

    // After the last line this is the switch to the lobby; the skip builds
    // a new lobby even when the lobby is current, as the tour's lobby has its
    // stage list switched off. Both rebuild it.
    (void)m_state.beginMenuSwitch(MainUIDate::MU_BATTLE);
    delMenu(static_cast<MU_STATE>(m_state.menuState()));
    changeMenu(MainUIDate::MU_BATTLE);
    // A review question the new lobby asked stays open.
    m_state.endMenuSwitch(MainUIDate::MU_BATTLE);
    G::effect(Sound::Click);
}
