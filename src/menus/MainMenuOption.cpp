// The options screen. Index:
//   construction: views, listeners, buttons and icons, gift box, help list
//   touches and the back key
//   switches and requests to the Java side
//   help list and popup
//   gift codes
#include "menus/MainMenuOption.hpp"

#include "menus/GiftCodeRules.hpp"
#include "menus/HubRules.hpp"
#include "menus/MainUI.hpp"
#include "menus/MenuGraphics.hpp"

#include "app/JniRet.hpp"
#include "data/GameFile.hpp"
#include "media/GameSound.hpp"
#include "media/GameUtil.hpp"
#include "text/MainMenuOptionDate.hpp"
#include "text/MainMenuOptionText.hpp"

#include "engine/KeyListener.hpp"
#include "engine/Label.hpp"
#include "engine/NineSlice.hpp"
#include "engine/Sprite.hpp"
#include "engine/TableViewCell.hpp"
#include "engine/Touch.hpp"
#include "engine/TouchListener.hpp"

using engine::Vec2;
using G = MenuGraphics;

namespace {

// Slot numbers for GameFile::getSetup and setSetup. A stored 1 means on; switchFrame and both
// switch handlers take any other value as off.
constexpr int kSettingSound = 0;
constexpr int kSettingVibrate = 1;

// In the order of the Button enum. Hits are tested on the sprites' own boxes, so a change here
// moves the picture and its touch area together.
constexpr float kButtonX[MainMenuOption::kButtons] = {56, 142, 244, 324, 404, 486};
constexpr float kButtonY = 633;

// A switch picture holds two frames side by side; w and h are the size of one frame, so w is also
// the offset of the second one.
struct SwitchPicture {
    const char* name;
    float w;
    float h;
};
constexpr SwitchPicture kSoundIcon{"mainUI/menuOption/optionSoundIcon", 47, 42};
constexpr SwitchPicture kVibrateIcon{"mainUI/menuOption/optionVibrationIcon", 57, 39};
// The two switches are null here because they are built with a frame cut from their own pictures;
// the loop in initIcons starts at BtnCafe and never reads these two entries.
constexpr const char* kPlainIcons[MainMenuOption::kButtons] = {
    nullptr, nullptr, "mainUI/menuOption/iconCafe", "mainUI/menuOption/optionSaveIcon",
    "mainUI/menuOption/optionHelpIcon", "mainUI/menuOption/optionRankIcon"};

constexpr engine::Size kGiftFieldSize{276, 44};
constexpr int kGiftFieldFontSize = 36;
constexpr int kGiftHintFontSize = 20;
constexpr engine::Rgba kWhite{255, 255, 255, 255};
constexpr engine::Rgba kBlack{0, 0, 0, 255};

// Above both view layers, which are added at the default z; this height is what lets the listening
// node hear a touch first.
constexpr int kListenerZ = 100;

// Ten rows of 100 make 1000 against a window of 571, so the list has to scroll; between five and
// six rows show at once.
constexpr engine::Size kHelpCell{340, 100};
constexpr engine::Size kHelpListSize{476, 571};

// A null node counts as missed. The box is in the coordinates of the node's parent, so this fits
// only nodes whose parents sit unmoved at the screen's origin; the OK button lies deeper and is
// converted in teMenuGiftOK.
bool inBox(const engine::Node* node, Vec2 p) { return node != nullptr && node->boundingBox().contains(p); }

} // namespace

// --- construction -----------------------------------------------------------------------

MainMenuOption::MainMenuOption(MainUI* hub) : m_hub(hub)
{
    setName("MainMenuOption");
    // The order of these calls matters: the layers are the parents of everything below, the icons
    // are children of the buttons, and the gift field, OK button and title are children of the
    // gift box. An earlier call would go through a null pointer.
    initLayers();
    initListeners();
    initButtons();
    initIcons();
    initGiftBox();
    initGiftField();
    initGiftOk();
    initGiftTitle();
    initHelpList();
    initHelpBack();
}

MainMenuOption::~MainMenuOption() = default;

void MainMenuOption::initLayers()
{
    m_mainLayer = addChild(engine::Layer::make());
    m_helpLayer = addChild(engine::Layer::make());
    // The two views take turns: teMenuIconHelp and teHelpBack switch both layers together, so
    // exactly one is shown.
    m_helpLayer->setVisible(false);
}

void MainMenuOption::initListeners()
{
    // The screen hears every touch before its own nodes do, so that the OK
    // button answers under the help list as well; it never swallows, so the
    // list and the edit box still get theirs.
    engine::Node* ear = addChild(engine::Node::make(), kListenerZ);
    engine::TouchListener* touch = ear->addTouchListener();
    touch->setSwallowing(false);
    touch->began = [this](const engine::Touch& t) { return touchBegan(t); };
    touch->moved = [this](const engine::Touch& t) { touchMoved(t); };
    touch->ended = [this](const engine::Touch& t) { touchEnded(t); };
    engine::KeyListener* keys = addKeyListener();
    keys->released = [this](engine::KeyCode code) { keyReleased(static_cast<int>(code)); };
}

void MainMenuOption::initButtons()
{
    for (int i = 0; i < kButtons; ++i) {
        m_btn[i] = m_mainLayer->addChild(G::sprite("mainUI/menuOption/optionBtn", {kButtonX[i], kButtonY}));
    }
    // Hidden, yet their places still post (see touchEnded).
    m_btn[BtnSave]->setVisible(false);
    m_btn[BtnRank]->setVisible(false);
}

void MainMenuOption::initIcons()
{
    // One point serves all six icons, since each icon is a child of its button and the point
    // counts from that button's corner.
    const TablePoint at = MainMenuOptionDate::getPosIcon();
    const Vec2 p{at.x, at.y};
    GameFile* save = GameFile::callFile();
    // The first frame comes from the save, so the screen opens in the stored state: a stored 1
    // cuts the sound picture from x 47, anything else from x 0.
    m_icon[BtnSound] = m_btn[BtnSound]->addChild(
        G::sprite(kSoundIcon.name, switchFrame(save->getSetup(kSettingSound), kSoundIcon.w, kSoundIcon.h), p));
    m_icon[BtnVibrate] = m_btn[BtnVibrate]->addChild(G::sprite(
        kVibrateIcon.name, switchFrame(save->getSetup(kSettingVibrate), kVibrateIcon.w, kVibrateIcon.h), p));
    for (int i = BtnCafe; i < kButtons; ++i) {
        m_icon[i] = m_btn[i]->addChild(G::sprite(kPlainIcons[i], p));
    }
    m_icon[BtnSave]->setVisible(false);
    m_icon[BtnRank]->setVisible(false);
}

void MainMenuOption::initGiftBox()
{
    m_giftBox = m_mainLayer->addChild(G::sprite("mainUI/menuOption/optionGiftBox", {270, 480}));
}

void MainMenuOption::initGiftField()
{
    m_giftField = m_giftBox->addChild(engine::EditBox::make(
        kGiftFieldSize, engine::NineSlice::make("res/sprite/mainUI/menuOption/optionGiftCodeBox.png")));
    m_giftField->setPosition(272, 130);
    m_giftField->setFont(GameUtil::getLanguageFontNomal(0), kGiftFieldFontSize);
    m_giftField->setFontColor(kBlack);
    m_giftField->setPlaceholder(MainMenuOptionText::getTouchMe());
    // The hint is a sentence: at the code's size it would not fit the field.
    m_giftField->setPlaceholderFont(GameUtil::getLanguageFontNomal(0), kGiftHintFontSize);
    m_giftField->setPlaceholderColor(kWhite);
    // No cut in the box itself: a line break must go before the nine bytes
    // are counted (onTextChanged keeps them).
    m_giftField->setMaxLength(0);
    // From here on each edit goes through onTextChanged, the one place where the code is cleaned
    // and shortened.
    m_giftField->setDelegate(this);
}

void MainMenuOption::initGiftOk()
{
    // Placed from the gift box's bottom left corner, not the screen's; teMenuGiftOK has to undo
    // this offset before it can test a touch.
    m_giftOk = m_giftBox->addChild(G::sprite("mainUI/menuOption/optionGiftBtn", {138, 64}, G::kBottomLeft));
    const engine::Size s = m_giftOk->contentSize();
    // Centred by the button's own size, so the caption stays in the middle if the picture changes.
    m_giftOkCaption = m_giftOk->addChild(
        G::label(MainMenuOptionText::getGiftBtnOK(), {s.width * 0.5f, s.height * 0.5f}, 18, G::kCentre, 2));
    m_giftOkCaption->setTextColor(kWhite);
}

void MainMenuOption::initGiftTitle()
{
    m_giftTitle = m_giftBox->addChild(G::label(MainMenuOptionText::getGiftTitle(), {330, 10}, 36, G::kBottomLeft, 2));
}

void MainMenuOption::initHelpList()
{
    m_tableHelp = MyTableView::create(this, this, kHelpListSize, engine::ScrollView::Direction::Vertical);
    m_tableHelp->setPosition(100, 111);
    m_tableHelp->setTableState(TS_NONE);
    m_tableHelp->setVisible(false);
    // Touches are switched apart from visibility. The list may take them only while the help view
    // is shown and no help popup is open; teMenuIconHelp, teHelpBack, onCellTapped and funcPopupOK
    // keep this rule between them.
    m_tableHelp->setTouchEnabled(false);
    m_helpLayer->addChild(m_tableHelp);
    // This calls back into cellCount and cellAt while the constructor is still running. That works
    // because they need only constants and fixed texts; a row that used the hub's state or a
    // member set later would not be ready here.
    m_tableHelp->reload();
}

void MainMenuOption::initHelpBack()
{
    m_helpBack = m_helpLayer->addChild(G::sprite("mainUI/menuOption/helpBackBtn", {0, 640}, G::kBottomLeft));
}

// --- touches and the back key ---------------------------------------------------------------

bool MainMenuOption::touchBegan(const engine::Touch& /*t*/)
{
    // Heard before the edit box's own listener: during the hub tour a tap
    // on the box must not open the keyboard either.
    m_giftField->setTouchEnabled(!HubRules::tourRunning());
    return true;
}

void MainMenuOption::touchMoved(const engine::Touch& /*t*/) {}

// Only the release point counts; where the gesture began is not kept. Each handler tests its own
// area and returns when it is missed.
void MainMenuOption::touchEnded(const engine::Touch& t)
{
    if (HubRules::tourRunning()) {
        return;
    }
    // The popup's buttons are the hub's while it is open.
    const int state = m_hub->getMainMenuState();
    if (state == MainUIDate::MU_POPUP || state == MainUIDate::MU_POPUP_NEW) {
        return;
    }
    const Vec2 p = t.location();
    teMenuIconSound(p);
    teMenuIconVibrate(p);
    teMenuIconCafe(p);
    teMenuIconSave(p);
    teMenuIconHelp(p);
    teMenuIconRank(p);
    teMenuGiftOK(p);
    // Last on purpose: the back button starts at (0, 640) and the sound button is centred at (56,
    // 633), and main buttons count as soon as their view is shown. If this ran first, the tap that
    // closes the help view could also flip the sound.
    teHelpBack(p);
}

void MainMenuOption::keyReleased(int code)
{
    if (HubRules::tourRunning()) {
        return;
    }
    // Back leaves the screen only with no popup open; while one is up the key is left to the hub.
    const int state = m_hub->getMainMenuState();
    if (state == MainUIDate::MU_POPUP_NEW || state == MainUIDate::MU_POPUP ||
        code != static_cast<int>(engine::KeyCode::Back)) {
        return;
    }
    m_hub->funcDownMenuBox(MainUIDate::MU_BATTLE); // destroys this screen
}

// Asks whether the layer is shown, not the button, which is why BtnSave and BtnRank answer
// although hidden. In the help view all six are out of reach.
bool MainMenuOption::onMainButton(int i, Vec2 p) const { return m_mainLayer->isVisible() && inBox(m_btn[i], p); }

// --- switches and requests ------------------------------------------------------------------

engine::Rect MainMenuOption::switchFrame(int setting, float w, float h)
{
    // Off is the left frame; a damaged setting shows off, as it plays.
    return {setting == 1 ? w : 0.0f, 0.0f, w, h};
}

// Only for the two switches: every index other than BtnSound is given the vibration picture's
// frame size.
void MainMenuOption::showSwitch(int i, int setting)
{
    const SwitchPicture& pic = i == BtnSound ? kSoundIcon : kVibrateIcon;
    m_icon[i]->setTextureRect(switchFrame(setting, pic.w, pic.h));
}

void MainMenuOption::teMenuIconSound(Vec2 p)
{
    if (!onMainButton(BtnSound, p)) {
        return;
    }
    GameFile* save = GameFile::callFile();
    // Anything but 1 counts as off, so a tap on a damaged value turns the sound on and stores a
    // proper 1. In both branches the setting changes before the music call, so whatever that call
    // reads from the save is already the new value.
    if (save->getSetup(kSettingSound) == 1) {
        save->setSetup(kSettingSound, 0);
        showSwitch(BtnSound, 0);
        save->saveGame();
        GameSound::StopBGSound();
    } else {
        save->setSetup(kSettingSound, 1);
        showSwitch(BtnSound, 1);
        GameSound::PlayBGSound(Sound::MusicTitle, true);
        save->saveGame();
    }
}

void MainMenuOption::teMenuIconVibrate(Vec2 p)
{
    if (!onMainButton(BtnVibrate, p)) {
        return;
    }
    GameFile* save = GameFile::callFile();
    // 1 becomes 0; 0 or a damaged value such as 7 becomes 1, so one tap is enough to repair the
    // setting.
    const int now = save->getSetup(kSettingVibrate) == 1 ? 0 : 1;
    save->setSetup(kSettingVibrate, now);
    showSwitch(BtnVibrate, now);
    save->saveGame();
    G::effect(Sound::Click);
}

void MainMenuOption::teMenuIconCafe(Vec2 p)
{
    if (onMainButton(BtnCafe, p)) {
        sJniRet.post(JniRequest::Community);
    }
}

void MainMenuOption::teMenuIconSave(Vec2 p)
{
    if (onMainButton(BtnSave, p)) {
        sJniRet.post(JniRequest::Backup);
    }
}

void MainMenuOption::teMenuIconRank(Vec2 p)
{
    if (!onMainButton(BtnRank, p)) {
        return;
    }
    const GameFile* save = GameFile::callFile();
    // Both counts are read from the save at the moment of the tap, so the request carries the
    // current ones.
    sJniRet.postRanking(save->getRescueStageCnt(0), save->getRescueStageCnt(1));
}

// --- help list and popup ------------------------------------------------------------------------

void MainMenuOption::teMenuIconHelp(Vec2 p)
{
    if (!onMainButton(BtnHelp, p)) {
        return;
    }
    // The field keeps its text but takes no taps while its view is hidden.
    m_giftField->endEditing();
    // The field is hidden on its own as well as with its layer, so teHelpBack has to show both
    // again.
    m_giftField->setVisible(false);
    m_mainLayer->setVisible(false);
    m_helpLayer->setVisible(true);
    m_tableHelp->setVisible(true);
    m_tableHelp->setTouchEnabled(true);
}

// Does not ask which view is shown. In the main view a hit here sets the states that already hold
// and changes nothing.
void MainMenuOption::teHelpBack(Vec2 p)
{
    if (!inBox(m_helpBack, p)) {
        return;
    }
    m_mainLayer->setVisible(true);
    m_giftField->setVisible(true);
    m_helpLayer->setVisible(false);
    m_tableHelp->setVisible(false);
    m_tableHelp->setTouchEnabled(false);
}

// Undoes the switch-off in onCellTapped. Without this call after the popup closes, the list would
// stay deaf until the help view is left and opened again.
void MainMenuOption::funcPopupOK() { m_tableHelp->setTouchEnabled(true); }

engine::Size MainMenuOption::cellSize(engine::TableView* /*table*/) { return kHelpCell; }

std::size_t MainMenuOption::cellCount(engine::TableView* /*table*/) { return kHelpPages; }

engine::TableViewCell* MainMenuOption::cellAt(engine::TableView* table, std::size_t index)
{
    // The row's children carry no tags, so a reused cell is emptied completely; otherwise the new
    // title would be drawn over the old one.
    engine::TableViewCell* cell = table->reusableCell();
    if (cell != nullptr) {
        cell->removeAllChildren();
    } else {
        cell = engine::TableViewCell::make();
    }
    const int i = static_cast<int>(index);
    cell->addChild(G::sprite("mainUI/menuOption/helpBox", {0, 10}, G::kBottomLeft));
    engine::Label* title = cell->addChild(G::label(MainMenuOptionText::getHelpTitle(i), {170, 50}, 30, G::kCentre, 2));
    title->setTextColor(kWhite);
    title->enableOutline(kBlack, 2);
    return cell;
}

void MainMenuOption::onCellTapped(engine::TableView* /*table*/, engine::TableViewCell* cell)
{
    const std::size_t i = cell->index();
    // The index is checked while still unsigned, before it is narrowed to int and used to pick a
    // help text.
    if (i >= static_cast<std::size_t>(kHelpPages) || HubRules::tourRunning()) {
        return;
    }
    m_hub->funcPopupCall(MainMenuOptionText::getHelpInfo(static_cast<int>(i)), "", 1, MainUIDate::PS_HELP, "", true);
    m_tableHelp->setTouchEnabled(false);
}

void MainMenuOption::onScroll(engine::ScrollView* /*view*/) {}

void MainMenuOption::onZoom(engine::ScrollView* /*view*/) {}

// --- gift codes -----------------------------------------------------------------------------------

void MainMenuOption::onEditBegin(engine::EditBox* /*box*/) {}

void MainMenuOption::onEditEnd(engine::EditBox* /*box*/) {}

void MainMenuOption::onReturn(engine::EditBox* /*box*/) {}

void MainMenuOption::onTextChanged(engine::EditBox* box, const std::string& text)
{
    // `text` is the box's own string: setText below would change it under us.
    const std::string typed = text;
    const std::string kept = GiftCodeRules::cleanTyped(typed);
    // The box is written only when cleaning changed something, so a change notice raised by
    // setText itself comes to rest once the text is clean.
    if (kept != typed) {
        box->setText(kept);
    }
}

// This and the next two methods hold no logic; the code tables and rewards are all in
// GiftCodeRules.
int MainMenuOption::funcTop10Code() const { return GiftCodeRules::funcTop10Code(m_giftField->text()); }

void MainMenuOption::getServiceItem(int index) { GiftCodeRules::getServiceItem(index); }

void MainMenuOption::funcCodeGetItem(int kind) { GiftCodeRules::funcCodeGetItem(kind); }

void MainMenuOption::teMenuGiftOK(Vec2 p)
{
    // The button sits in the gift box, which is anchored at its centre.
    engine::Rect r = m_giftOk->boundingBox();
    // Turns the button's box from gift box coordinates into screen coordinates. If the box picture
    // were 500 by 300, its corner would be at (270 - 250, 480 - 150) = (20, 330), and the button
    // at (138, 64) inside it would start at (158, 394).
    const engine::Size box = m_giftBox->contentSize();
    r.origin += m_giftBox->position() - Vec2(box.width * 0.5f, box.height * 0.5f);
    if (!r.contains(p)) {
        return;
    }
    // redeem decides and grants everything; the answer only says what the screen has to do next.
    // The toast is shown for every outcome, good or bad, and the typed text stays unless emptyBox
    // is set.
    const GiftCodeRules::Answer a = GiftCodeRules::redeem(m_giftField->text());
    m_hub->funcMsg(a.toast);
    if (a.topBar) {
        m_hub->funcUpUINumberUpdate();
    }
    if (a.emptyBox) {
        m_giftField->setText("");
    }
    if (a.readySound) {
        G::effect(Sound::Ready);
    }
}
