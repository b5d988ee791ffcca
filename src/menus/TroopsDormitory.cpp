/*
 * Runs the dormitory, a view over the troops screen that shows one dummy with its affection, talk,
 * gifts and costumes. build() creates the nodes and must come first; onDomitoryDummy() then fills
 * and opens the view, and offDomitoryDummy() hides it and gives control back to the list. In
 * between, touchEnded() and backKey() turn input into actions. A talk may store a wished gift in
 * the save, gift() asks about it in a popup and funcGiftGiveYes() hands it over. m_costume is the
 * costume on display, which need not be owned or worn.
 */
#include "menus/TroopsDormitory.hpp"

#include "menus/MainUI.hpp"
#include "menus/MenuGraphics.hpp"
#include "menus/MyTableView.hpp"
#include "menus/TroopsDraw.hpp"
#include "menus/TroopsRules.hpp"

#include "data/GameFile.hpp"
#include "media/GameGraphics.hpp"
#include "text/MainMenuTroopsText.hpp"
#include "text/MainUIText.hpp"

#include "engine/Actions.hpp"
#include "engine/ColorLayer.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"

#include <string>

using engine::Vec2;
using G = MenuGraphics;
using troops::kBlack;
using troops::kWhite;

namespace {
constexpr engine::Rgba kInfoColour{255, 174, 46, 255};
constexpr float kGaugeHeight = 16;
constexpr float kPulseSeconds = 0.2f;
// Indexed like the button loop in build(). Entries 2 and 3 share one position, so showing both
// would draw one over the other.
constexpr Vec2 kButtonPos[TroopsDormitory::kButtons] = {{460, 410}, {460, 350}, {460, 290},
                                                        {460, 290}, {460, 230}, {460, 160}};
} // namespace

void TroopsDormitory::build(engine::Node* layer, MainUI* hub, MyTableView* list)
{
    m_layer = layer;
    m_hub = hub;
    m_list = list;
    // The dark sheet lies at -2, below the dummy at 0, which in turn lies below the buttons at
    // 1000 and the costume bar at 2000.
    layer->addChild(G::rect({0, 0}, {540, 960}, {0, 0, 0, 180}), -2);

    const char* icons[kButtons] = {"mainUI/menuTroops/dormitoryIcon0", "mainUI/menuTroops/dormitoryIcon1",
                                   "mainUI/menuTroops/dormitoryIcon3", "mainUI/menuTroops/dormitoryIcon6",
                                   "mainUI/menuTroops/dormitoryIcon5", "mainUI/menuTroops/dormitoryIcon5"};
    const Vec2 iconPos[kButtons] = {{10, 4}, {10, 5}, {10, 7}, {10, 7}, {10, 7}, {10, 7}};
    for (int i = 0; i < kButtons; ++i) {
        const char* picture = i == kHide ? "mainUI/menuTroops/dormitirySecret" : "mainUI/publicUI/btnMid";
        engine::Sprite* b = layer->addChild(G::sprite(picture, kButtonPos[i]), 1000);
        b->addChild(G::sprite(icons[i], iconPos[i], G::kBottomLeft, i != kHide));
        b->addChild(G::outlined(G::label(MainMenuTroopsText::getDomitoryMenuBtn(i), {60, 32}, 18, G::kCentre, 1),
                                     kBlack, kWhite, 1));
        b->addChild(G::outlined(G::label(MainMenuTroopsText::getDormitoryMenuEnglishName(i),
                                              i == kInfo ? Vec2{48, 14} : Vec2{60, 14}, 15, G::kCentre, 1),
                                     kBlack, kWhite, 1));
        m_button[i] = b;
    }
    // The gift and costume buttons start hidden; talk() brings up the gift button when the dummy
    // wishes for something.
    m_button[kCostume]->setVisible(false);
    m_button[kGift]->setVisible(false);

    m_affectionFrame = layer->addChild(G::sprite("mainUI/menuTroops/dummySelectBarBG", {30, 880}, G::kBottomLeft), 1000);
    engine::Sprite* heart =
        m_affectionFrame->addChild(G::sprite("mainUI/menuTroops/dummySelectIcon", {10, 8}, G::kBottomLeft));
    heart->setScale(0.5f);
    m_gaugeFrame = layer->addChild(G::sprite("mainUI/menuTroops/dummySelectBar1", {100, 900}, G::kBottomLeft), 1000);
    // 396 is the width of the full gauge. setAffection() later cuts this rectangle to the width
    // that the affection has earned.
    m_gauge = m_gaugeFrame->addChild(G::sprite("mainUI/menuTroops/dummySelectBar2", engine::Rect(0, 0, 396, kGaugeHeight),
                                               {2, 2}, G::kBottomLeft));
    // Placed at 198, half of 396, so the number is centred on the full bar.
    m_number = m_gauge->addChild(G::label("", {198, kGaugeHeight * 0.5f}, 16, G::kCentre, 1));
    G::outlined(m_number, kWhite, kBlack, 1);

    m_talkBox = layer->addChild(G::sprite("mainUI/menuTroops/airInfoBox", {270, 94}, G::kMiddleBottom), 1000);
    m_talkText = m_talkBox->addChild(G::label(MainMenuTroopsText::getDummyTalk(0, 0), {20, 210}, 18, G::kTopLeft, 1));
    m_talkText->setTextColor(kWhite);
    m_talkText->setWrapWidth(400);

    m_infoBox = layer->addChild(G::sprite("mainUI/menuTroops/airInfoBox1", {270, 94}, G::kMiddleBottom, false), 1000);
    m_infoText1 = m_infoBox->addChild(G::label("", {12, 210}, 18, G::kTopLeft, 1));
    m_infoText2 = m_infoBox->addChild(G::label("", {236, 122}, 18, G::kTopLeft, 1));
    for (engine::Label* l : {m_infoText1, m_infoText2}) {
        l->setTextColor(kInfoColour);
        l->setLineHeight(22);
    }
    m_affectionText = m_infoBox->addChild(G::label("", {89, 245}, 18, G::kCentre, 1));
    m_affectionText->setTextColor(kInfoColour);

    m_bar = layer->addChild(G::rect({0, 0}, {540, 80}, {255, 255, 255, 180}), 2000);
    m_arrow[0] = m_bar->addChild(G::sprite("mainUI/menuTroops/cosArrow", {40, 25}));
    // Both arrows use one picture, so the left one is turned round. Arrow 0 browses back, arrow 1
    // forward.
    m_arrow[0]->setRotation(180);
    m_arrow[1] = m_bar->addChild(G::sprite("mainUI/menuTroops/cosArrow", {500, 25}));
    m_counter = m_bar->addChild(G::label("0/0", {270, 25}, 22, G::kCentre, 1));
    m_counter->setTextColor(kBlack);
    m_cosName = m_bar->addChild(G::label("", {270, 60}, 24, G::kCentre, 2));
    G::outlined(m_cosName, kWhite, kBlack, 2);
}

bool TroopsDormitory::isOpen() const { return m_layer->isVisible(); }

// Called on opening and after a gift, so it must cope with a number that is already pulsing.
void TroopsDormitory::setAffection(int affection)
{
    m_number->setString(std::to_string(affection));
    // The old pulse is stopped and the scale reset first. Otherwise a second pulse would start
    // beside it, or a dummy with low affection would keep a number stopped at some scale between
    // 1.0 and 1.1.
    m_number->stopActions();
    m_number->setScale(1.0f);
    if (affection >= TroopsRules::kNameAffection) {
        m_number->run(engine::repeatForever(
            engine::sequence(engine::scaleTo(kPulseSeconds, 1.1f), engine::scaleTo(kPulseSeconds, 1.0f))));
    }
    m_gauge->setTextureRect(engine::Rect(0, 0, TroopsRules::gaugeWidth(affection), kGaugeHeight));
}

void TroopsDormitory::onDomitoryDummy(int d)
{
    GameFile* save = GameFile::callFile();
    m_dummy = d;
    // The lock state and the disabled list belong together: both last until offDomitoryDummy()
    // undoes them, so each way out has to go through it.
    m_hub->setMainMenuState(MainUIDate::MU_LOCK);
    m_layer->setVisible(true);
    m_list->setTouchEnabled(false);
    const DummyInfo info = save->getDummyInfo(d);
    setAffection(info.affection);
    // Only the text is set here. The box itself is visible from build() or was made visible again
    // by offDomitoryDummy().
    m_talkText->setString(MainMenuTroopsText::getDummyTalk(d, TroopsRules::drawGreeting()));
    const int worn = TroopsRules::wornCostume(*save, d);
    m_costume = worn;
    // Costume indices start at 0 but the counter shows them from 1: costume 0 of 4 reads "1/4".
    m_counter->setString(G::format("%d/%d", worn + 1, TroopsRules::costumeCount(d)));
    m_cosName->setString(MainUIText::getCosTitle(d, worn));
    // The costume is a child of the body, so it is taken off first. Both pointers are cleared
    // because they would otherwise point to removed nodes.
    if (m_cos != nullptr) {
        m_cos->removeFromParent();
        m_cos = nullptr;
    }
    if (m_body != nullptr) {
        m_body->removeFromParent();
        m_body = nullptr;
    }
    createChar(d);
}

// Expects the previous body and costume to be gone already, as it overwrites both pointers. The
// costume hangs on the body, so it moves and disappears with it.
void TroopsDormitory::createChar(int d)
{
    m_body = m_layer->addChild(
        GameGraphics::loadSprite(G::format("dummy/b%d_%d", d, 0), {0, 0}, G::kBottomLeft, true, 100, true), 0);
    m_cos = m_body->addChild(GameGraphics::loadSprite(
        G::format("cos/cos%d_%d", d, TroopsRules::wornCostume(*GameFile::callFile(), d)), {0, 0}, G::kBottomLeft, true,
        100, true));
}

void TroopsDormitory::funcDummyOnOff(bool owned)
{
    // There is no body until the view has been opened for the first time.
    if (m_body == nullptr) {
        return;
    }
    if (m_cos != nullptr) {
        m_cos->removeFromParent();
        m_cos = nullptr;
    }
    // Uses m_costume, the one being browsed, while createChar() loads the one worn in the save.
    m_cos = m_body->addChild(GameGraphics::loadSprite(G::format("cos/cos%d_%d", m_dummy, m_costume), {0, 0},
                                                      G::kBottomLeft, true, 100, true));
    // Black turns a costume not owned into a silhouette. White has to be set again for an owned
    // one, since the body node is kept while browsing and would stay black.
    const engine::Rgb tint = owned ? engine::colors::white : engine::colors::black;
    m_body->setColor(tint);
    m_cos->setColor(tint);
}

void TroopsDormitory::offDomitoryDummy()
{
    m_hub->setMainMenuState(MainUIDate::MU_TROOPS);
    m_layer->setVisible(false);
    m_list->setTouchEnabled(true);
    // Puts the boxes back to their opening state, so the next dummy greets with the talk box and
    // not with old information.
    m_talkBox->setVisible(true);
    m_infoBox->setVisible(false);
}

void TroopsDormitory::hideGiftButtons()
{
    m_button[kGift]->setVisible(false);
    m_button[kCostume]->setVisible(false);
}

void TroopsDormitory::touchEnded(Vec2 p)
{
    // The first touch only closes an open text box and does nothing else, even when it lands on a
    // button.
    if (m_talkBox->isVisible() || m_infoBox->isVisible()) {
        m_talkBox->setVisible(false);
        m_infoBox->setVisible(false);
        return;
    }
    if (G::contains(m_button[kTalk], p)) {
        talk();
    } else if (G::contains(m_button[kInfo], p)) {
        information();
    } else if (G::hits(m_button[kGift], p)) {
        gift();
    } else if (G::contains(m_button[kBack], p)) {
        // The gift request on screen belongs to this dummy, so its button must not be left showing
        // for the next one opened.
        hideGiftButtons();
        offDomitoryDummy();
        G::effect(Sound::Click);
    } else if (G::contains(m_button[kHide], p)) {
        hideInterface();
        G::effect(Sound::Click);
    } else if (G::contains(m_arrow[0], p)) {
        browse(-1);
    } else if (G::contains(m_arrow[1], p)) {
        browse(+1);
    }
}

// Each talk is drawn anew from the current affection and ends either in a plain line or in a wish
// for a gift.
void TroopsDormitory::talk()
{
    GameFile* save = GameFile::callFile();
    DummyInfo info = save->getDummyInfo(m_dummy);
    const TroopsRules::Talk t = TroopsRules::drawTalk(info.affection);
    m_talkBox->setVisible(true);
    m_infoBox->setVisible(false);
    // A negative gift means an ordinary line, which also withdraws the gift button of an earlier
    // wish.
    if (t.gift < 0) {
        m_talkText->setString(MainMenuTroopsText::getDummyTalk(m_dummy, t.line));
        hideGiftButtons();
    } else {
        // The wish goes into the save because gift() reads it from there, not from this object.
        info.giftIdx = t.gift;
        save->setDummyInfo(m_dummy, info);
        save->saveGame();
        m_button[kGift]->setVisible(true);
        m_button[kCostume]->setVisible(false);
        m_talkText->setString(
            G::format(MainMenuTroopsText::getDummyTalk(m_dummy, 5), MainMenuTroopsText::getGiftName(t.gift)));
    }
    G::effect(Sound::Click);
}

void TroopsDormitory::information()
{
    const DummyInfo d = GameFile::callFile()->getDummyInfo(m_dummy);
    m_talkBox->setVisible(false);
    m_infoBox->setVisible(true);
    hideGiftButtons();
    auto label = [](int k) { return MainMenuTroopsText::getDummyTeamInfoText(k); };
    // The cast gives the %f fields a double whatever type dummyInfoStat() returns.
    auto stat = [&d](int k) { return static_cast<double>(dummyInfoStat(d, k)); };
    m_infoText1->setString(G::format("   %s\n   %s\n\n\n%s  +%.1f%%\n%s  +%.1f%%\n%s  +%.2f%%\n%s  +%.1f%%\n%s  +%.1f%%",
                                  MainUIText::getSkillNameTitle(), MainUIText::getSkillName(d.skillIdx), label(0),
                                  stat(0), label(1), stat(1), label(2), stat(2), label(3), stat(3), label(4), stat(4)));
    m_infoText2->setString(G::format("%s  -%.2f%%\n%s  +%.1f%%\n%s  -%.1f%%\n%s  +%.1f%%\n", label(5), stat(5), label(6),
                                  stat(6), label(7), stat(7), label(8), stat(8)));
    m_affectionText->setString(G::format("%d/%d", d.affection, TroopsRules::kMaxAffection));
    G::effect(Sound::Click);
}

void TroopsDormitory::gift()
{
    GameFile* save = GameFile::callFile();
    const DummyInfo d = save->getDummyInfo(m_dummy);
    const int g = d.giftIdx;
    // The number of gifts needed follows from the present affection, not from the gift's kind.
    const int n = TroopsRules::giftCount(d.affection);
    hideGiftButtons();
    // The kind is checked before the stock is read, so a record with no valid wish gets the same
    // refusal as too few gifts and never serves as an index.
    if (g < 0 || g >= TroopsRules::kGiftKinds || n > save->getItemCnt(g)) {
        m_hub->funcMsg(MainMenuTroopsText::getMsg(2));
    } else {
        const std::string text = G::format(MainMenuTroopsText::getMsg(1), MainMenuTroopsText::getGiftName(g), n);
        // Nothing is spent yet. The popup only asks; the gift is handed over in funcGiftGiveYes().
        m_hub->funcPopupCall(text.c_str(), "", 0, MainUIDate::PS_GIFT_GIVE, "", false);
    }
    G::effect(Sound::Click);
}

bool TroopsDormitory::funcGiftGiveYes()
{
    GameFile* save = GameFile::callFile();
    int count = 0;
    // The result is tested again here, so a gift that cannot be given after all shows the refusal
    // and leaves the gauge as it is.
    if (TroopsRules::giveGift(*save, m_dummy, count) != TroopsRules::Gift::Given) {
        m_hub->funcMsg(MainMenuTroopsText::getMsg(2));
        return false;
    }
    // Read back from the save, because giveGift() works on the save and not on this view.
    setAffection(save->getDummyInfo(m_dummy).affection);
    return true;
}

void TroopsDormitory::browse(int dir)
{
    const int n = TroopsRules::costumeCount(m_dummy);
    const int k = m_costume + dir;
    // The row of costumes does not wrap round: at costume 0 the left arrow gives -1, and only the
    // click is heard.
    if (k < 0 || k >= n) {
        G::effect(Sound::Click);
        return;
    }
    GameFile* save = GameFile::callFile();
    // Set before funcDummyOnOff() is called below, which loads its picture from m_costume.
    m_costume = k;
    m_counter->setString(G::format("%d/%d", k + 1, n));
    m_cosName->setString(MainUIText::getCosTitle(m_dummy, k));
    // An owned costume is put on and saved at once. One not owned is only previewed, so the next
    // opening shows the worn costume again.
    if (save->getDummyObject(m_dummy, k) != 0) {
        funcDummyOnOff(true);
        save->setDummyObjectIdx(m_dummy, k);
        save->saveGame();
    } else {
        funcDummyOnOff(false);
    }
    G::effect(Sound::Click);
}

// The two text boxes need no hiding, since touchEnded() comes here only when both are closed.
void TroopsDormitory::hideInterface()
{
    m_hidden = true;
    for (engine::Sprite* b : m_button) {
        b->setVisible(false);
    }
    m_affectionFrame->setVisible(false);
    m_gaugeFrame->setVisible(false);
    m_bar->setVisible(false);
}

void TroopsDormitory::restoreInterface()
{
    m_hidden = false;
    for (engine::Sprite* b : m_button) {
        b->setVisible(true);
    }
    // The loop above shows every button, including the gift and costume buttons, so those two are
    // hidden again. A wish made earlier does not bring its button back.
    hideGiftButtons();
    m_bar->setVisible(true);
    m_gaugeFrame->setVisible(true);
    m_affectionFrame->setVisible(true);
}

// Works in two steps like a touch: with a text box open the key closes just the box, and only the
// next press leaves the dormitory.
void TroopsDormitory::backKey()
{
    if (m_talkBox->isVisible() || m_infoBox->isVisible()) {
        m_talkBox->setVisible(false);
        m_infoBox->setVisible(false);
    } else {
        hideGiftButtons();
        offDomitoryDummy();
    }
    G::effect(Sound::Click);
}
