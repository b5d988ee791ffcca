// The hub tour in a live hub: the walk through the six menus with each
// screen's controls dead, the skip, popups and the lock during the tour, and
// the lines in the languages that have none of their own.

#include "HubFixture.hpp"

#include "menus/FactoryRules.hpp"
#include "menus/HubTour.hpp"
#include "menus/MainMenuFactory.hpp"
#include "menus/MainMenuMission.hpp"
#include "menus/MainMenuOption.hpp"
#include "menus/MainMenuShop.hpp"
#include "menus/MainMenuTroops.hpp"

#include "data/SaveData.hpp"
#include "text/MainMenuOptionDate.hpp"

#include "engine/Audio.hpp"
#include "engine/EditBox.hpp"
#include "engine/Label.hpp"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

constexpr Vec2 kSkip{60, 800};
constexpr Vec2 kNeutral{400, 400}; //!< no control of any screen the tour shows
// These literals are compared with the lines for every language, so a change to the tour's text
// must be made here too.
constexpr const char* kFirstLine = "훈련은 잘 받으셨어요?";
constexpr const char* kLastLine = "그럼 이제 전투를 시작해 볼까요!?!?";

class TourPending : public menutest::HubFixture {
protected:
    void prepareSave(GameFile& s) override { s.setTutoreal(100); } // the training battle is done

    [[nodiscard]] std::string line() const
    {
        // Without a text node the fallback makes a comparison fail with a readable message instead
        // of reading through null.
        return hub()->tutoText() != nullptr ? hub()->tutoText()->string() : std::string("(none)");
    }
    /// The tutorial value in the file, not in memory.
    [[nodiscard]] int savedTutorial() const
    {
        // This loads the file over the live save, so despite the const it drops values that were
        // changed but not saved.
        save().loadGame();
        return save().getTutoreal();
    }
    /// The guide, its box or its skip button is still in the tree.
    [[nodiscard]] bool guideInTree() const
    {
        // The guide's parts are recognised only by their layers, z 3000 to 3002; a part moved to
        // another layer would go unseen.
        return host->find([](const engine::Node& n) {
            return n.localZOrder() >= 3000 && n.localZOrder() <= 3002;
        }) != nullptr;
    }
    [[nodiscard]] Vec2 cursor() const
    {
        // The cursor is found by part of its texture's path; (-1, -1) means there is no such
        // sprite.
        const engine::Node* c = host->find([](const engine::Node& n) {
            const auto* s = dynamic_cast<const engine::Sprite*>(&n);
            return s != nullptr && s->textureName().find("menuTitle/menuCur") != std::string::npos;
        });
        return c != nullptr ? c->position() : Vec2{-1, -1};
    }
    /// Effects played since the last clear, by file name.
    [[nodiscard]] std::vector<std::string> effects() const
    {
        std::vector<std::string> names;
        for (const engine::AudioCall& c : engine::Audio::shared().record()) {
            if (c.op == "playSound") {
                // This also works for a path with no slash: npos + 1 wraps to 0 and keeps the
                // whole name.
                names.push_back(c.path.substr(c.path.rfind('/') + 1));
            }
        }
        return names;
    }
};

// Walks the whole tour in one hub. Each row's tap must advance by exactly one line, play no sound
// but the row's own and leave the screen's controls unmoved; after the last row the lobby must be
// live again.
TEST_F(TourPending, TwentyTwoTouchesWalkTheMenusWithTheirControlsOff)
{
    ASSERT_EQ(hub()->tutoStep(), 0);
    EXPECT_EQ(line(), kFirstLine);
    EXPECT_EQ(savedTutorial(), 100) << "the hub does not count the tour as seen before it ends";
    EXPECT_FALSE(lobby()->stageList(0)->isTouchEnabled());
    ASSERT_NE(hub()->tutoChar(), nullptr);
    EXPECT_LT(hub()->tutoChar()->x(), 0.0f) << "the guide slides in from the left";

    // Each touch lands on a control that would act if its screen were live.
    struct Touch {
        Vec2 at;
        int menu;           //!< the menu current afterwards
        const char* effect; //!< the one effect of the step, "" none
    };
    // Row i is the tap made while line i shows, so the order is the tour's order. The array has
    // one row per line: an extra row does not compile, and a forgotten one would leave effect
    // null, which the loop dereferences.
    const Touch touches[HubTour::kLines] = {
        {{270, 538}, 0, ""},             // 0: a stage row
        {{315, 53}, 0, ""},              // 1: the shop's bottom box
        {{394, 765}, 0, ""},             // 2: the attack slot of the title strip
        {kNeutral, 0, "titleMenuMove.mp3"}, // 3: to the procurement page
        {{361, 189}, 0, ""},             // 4: the procurement start button
        {{164, 832}, 0, ""},             // 5: the Qel shortcut
        {kNeutral, 1, "cl.mp3"},         // 6: to the troops
        {{173, 651}, 1, ""},             // 7: team button 1
        {kNeutral, 2, "cl.mp3"},         // 8: to the factory
        {{272, 928}, 2, ""},             // 9: the key shortcut
        {kNeutral, 2, ""},
        {kNeutral, 2, ""},
        {kNeutral, 2, ""},
        {kNeutral, 3, "cl.mp3"},         // 13: to the shop
        {{270, 200}, 3, ""},             // 14: buy the first package
        {kNeutral, 4, "cl.mp3"},         // 15: to the missions
        {{200, 602}, 4, ""},             // 16: the first mission row
        {kNeutral, 5, "cl.mp3"},         // 17: to the options
        {{56, 633}, 5, ""},              // 18: the sound switch
        {kNeutral, 5, ""},
        {kNeutral, 5, ""},
        {kNeutral, 0, "cl.mp3"},         // 21: the end
    };
    const int qel = save().getQel();
    for (int shown = 0; shown < HubTour::kLines; ++shown) {
        SCOPED_TRACE("touch on line " + std::to_string(shown));
        // effects() reads everything since the last clear, so clearing here limits it to this one
        // tap.
        engine::Audio::shared().clearRecord();
        tap(touches[shown].at);
        EXPECT_EQ(state(), touches[shown].menu);
        const std::vector<std::string> played = effects();
        if (*touches[shown].effect == '\0') {
            // played.front() is evaluated only when the expectation fails, which means the list is
            // not empty.
            EXPECT_TRUE(played.empty()) << played.front();
        } else {
            EXPECT_EQ(played, std::vector<std::string>{touches[shown].effect});
        }
        // The last touch has no next line; its result, step -1, is checked after the loop.
        if (shown < HubTour::kLastLine) {
            EXPECT_EQ(hub()->tutoStep(), shown + 1);
            EXPECT_EQ(line(), HubTour::line(shown + 1));
        }
        switch (shown) {
        case 0: EXPECT_FALSE(lobby()->teamSelectShown()); break;
        case 2: EXPECT_EQ(lobby()->mode(), 0); break;
        case 3:
            EXPECT_EQ(lobby()->mode(), 3);
            EXPECT_FALSE(lobby()->procureTeamList()->isTouchEnabled());
            host->runFor(0.3);
            EXPECT_EQ(cursor(), MainUI::slotPoint(HubTour::kProcureSlot));
            break;
        case 4: EXPECT_EQ(save().getProcureTeamIdx(0), -1); break;
        case 6: EXPECT_TRUE(hub()->troops()->inputLocked()); break;
        case 7: EXPECT_EQ(hub()->troops()->currentTeam(), 0); break;
        case 8: EXPECT_FALSE(hub()->factory()->dummyList()->isTouchEnabled()); break;
        case 13: EXPECT_TRUE(hub()->shop()->busy()); break;
        case 14:
            EXPECT_EQ(sJniRet.oneIn.load(), 0) << "no purchase asked for";
            EXPECT_EQ(save().getQel(), qel);
            break;
        case 15: EXPECT_FALSE(hub()->mission()->table(0)->isTouchEnabled()); break;
        case 18: EXPECT_EQ(save().getSetup(0), 1) << "the sound stays on"; break;
        default: break;
        }
    }

    EXPECT_EQ(hub()->tutoStep(), -1);
    EXPECT_EQ(savedTutorial(), -1);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_TRUE(lobby()->stageList(0)->isTouchEnabled());
    EXPECT_TRUE(guideInTree()) << "the guide leaves in 1 s";
    host->runFor(1.1);
    EXPECT_FALSE(guideInTree());
    // Row 1 lies at y 682 - 96 - 48 = 538, the very point of the first touch, which did nothing
    // while the tour ran.
    tapRow(1);
    EXPECT_TRUE(lobby()->teamSelectShown()) << "the lobby takes touches again";
}

TEST_F(TourPending, SkipOnTheFirstLineRebuildsTheLobbyOnceAndFreesIt)
{
    // The tag marks this lobby object. A new lobby does not carry it, whereas its address could be
    // the freed one again, so comparing pointers would prove nothing.
    lobby()->setTag(1); // the tour's lobby
    host->runFor(1.0);  // the skip button grown
    tap(kSkip);
    EXPECT_EQ(hub()->tutoStep(), -1);
    EXPECT_EQ(savedTutorial(), -1);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_NE(lobby()->tag(), 1) << "a new lobby";
    EXPECT_TRUE(lobby()->stageList(0)->isTouchEnabled());

    // The shrinking button is no longer a skip: no second end, no new lobby.
    lobby()->setTag(2);
    tap(kSkip);
    EXPECT_EQ(lobby()->tag(), 2);
    host->runFor(1.1);
    EXPECT_FALSE(guideInTree());
    tapRow(1);
    EXPECT_TRUE(lobby()->teamSelectShown());
}

TEST_F(TourPending, TouchesWhileTheGuideComesInAdvanceOneLineEach)
{
    // The skip button has just begun to grow: a touch beside it is a step.
    tap({100, 800});
    EXPECT_EQ(hub()->tutoStep(), 1);
    tap(kNeutral);
    EXPECT_EQ(hub()->tutoStep(), 2);
    // Progress is not saved line by line: the file keeps 100, so a tour left halfway starts over.
    EXPECT_EQ(savedTutorial(), 100);
}

TEST_F(TourPending, LockedHubDoesNotAdvance)
{
    hub()->setMainMenuState(MainUIDate::MU_LOCK);
    tap(kNeutral);
    tap(kSkip);
    // The lock swallows both the step and the skip, and the tour stays where it was: the first tap
    // after the unlock moves it from 0 to 1.
    EXPECT_EQ(hub()->tutoStep(), 0);
    EXPECT_EQ(savedTutorial(), 100);
    hub()->setMainMenuState(MainUIDate::MU_BATTLE);
    tap(kNeutral);
    EXPECT_EQ(hub()->tutoStep(), 1);
}

class TourWithReviewsDue : public TourPending {
protected:
    void prepareSave(GameFile& s) override
    {
        TourPending::prepareSave(s);
        // With flags 1 to 18 clear, a lobby may ask for a review again. The two milestones below
        // give the first lobby and its successor a question each.
        for (int k = 1; k < 19; ++k) {
            s.setTempValue1(k, false);
        }
        s.setMagOpenCnt(0, 0, 3, true); // asked by the tour's lobby
        s.setMagOpenCnt(1, 1, 2, true); // asked by the next lobby
    }
};

// Order matters here: the popup opened during launch must be answered before the tour reacts, and
// the lobby built by the skip opens a second one that must survive the end of the tour.
TEST_F(TourWithReviewsDue, TheTourWaitsForThePopupAndTheNextLobbyKeepsItsOwn)
{
    ASSERT_EQ(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_REVIEW);
    tap(kNeutral); // beside the buttons: the popup stays, the tour waits
    EXPECT_EQ(state(), MainUIDate::MU_POPUP);
    EXPECT_EQ(hub()->tutoStep(), 0);
    tap(kPopupNo);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    EXPECT_EQ(hub()->tutoStep(), 0) << "the release that answered is not a step";
    tap(kNeutral);
    EXPECT_EQ(hub()->tutoStep(), 1);

    host->runFor(1.0);
    tap(kSkip);
    EXPECT_EQ(savedTutorial(), -1);
    EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW) << "the new lobby's question stays open";
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_REVIEW);
    tap(kPopupNo);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    tapRow(1);
    EXPECT_TRUE(lobby()->teamSelectShown());
}

// Every control of every screen the tour shows, tapped on a line of the tour
// that shows that screen: the touch moves the text on and does nothing else.
// The save is rich enough that each control would act on a live screen (buy,
// upgrade, claim, switch, ask the Java side, open a page or a popup).
struct TourControl {
    const char* name;
    int line; //!< the tour line on display when the control is tapped
    // A function, not a point, because a screen's controls exist only while the tour shows that
    // screen; it is called just before the tap.
    std::function<Vec2(MainUI*)> at;
};

using menutest::centreOf;

// GoogleTest finds this by argument-dependent lookup, so it must stay in TourControl's namespace;
// without it a failure prints the raw bytes of the parameter.
void PrintTo(const TourControl& c, std::ostream* os) { *os << c.name << " on line " << c.line; }

/// Lines that show each screen and whose touch switches nothing: lobby 0..2
/// (its stage page) and 4..5 (procurement), troops 7, factory 9..12, shop
/// 14, missions 16, options 18..20.
constexpr int kLobbyLine = 0;
constexpr int kProcureLine = 4;
constexpr int kTroopsLine = 7;
constexpr int kFactoryLine = 9;
constexpr int kShopLine = 14;
constexpr int kMissionLine = 16;
constexpr int kOptionLine = 18;

Vec2 fixed(Vec2 p, MainUI*) { return p; }
// Centre of row r in a list whose top is at y 682 with rows 77 high: row 0 gives 643.5 and row 3
// gives 412.5.
Vec2 missionRow(int r, MainUI*) { return {270.0f, 682.0f - 77.0f * static_cast<float>(r) - 38.5f}; }

// A row's line must show the control's screen, and its touch must not switch menus, because the
// test expects the same menu after the tap. Names must stay different when reduced to letters and
// digits, since they become test names.
const TourControl kTourControls[] = {
    {"lobby defence normal", kLobbyLine, [](MainUI* h) { return centreOf(h->bettle()->subMenuButton(0, 0)); }},
    {"lobby defence emergency", kLobbyLine, [](MainUI* h) { return centreOf(h->bettle()->subMenuButton(0, 1)); }},
    {"lobby defence nucleus", 1, [](MainUI* h) { return centreOf(h->bettle()->subMenuButton(0, 2)); }},
    {"lobby stage row 1", 2, [](MainUI* h) { return fixed({270, 538}, h); }},
    {"lobby stage row 2", kLobbyLine, [](MainUI* h) { return fixed({270, 442}, h); }},
    {"hub attack slot", kLobbyLine, [](MainUI* h) { return fixed(MainUI::slotPoint(1) + Vec2{51, 32}, h); }},
    {"hub procurement slot", 1, [](MainUI* h) { return fixed(MainUI::slotPoint(3) + Vec2{51, 32}, h); }},
    {"hub shop box", kLobbyLine, [](MainUI* h) { return fixed({315, 53}, h); }},
    {"procurement start", kProcureLine, [](MainUI* h) { return centreOf(h->bettle()->procureButton()); }},
    {"procurement refresh", kProcureLine, [](MainUI* h) { return centreOf(h->bettle()->refreshButton()); }},
    {"procurement team list", 5, [](MainUI* h) { return centreOf(h->bettle()->procureTeamList()); }},
    {"procurement warehouse 2", kProcureLine, [](MainUI* h) { return centreOf(h->bettle()->subMenuButton(3, 1)); }},
    {"procurement warehouse 3", 5, [](MainUI* h) { return centreOf(h->bettle()->subMenuButton(3, 2)); }},
    {"troops team 2", kTroopsLine, [](MainUI* h) { return centreOf(h->troops()->organizing().button(1)); }},
    {"troops locked team 5", kTroopsLine, [](MainUI* h) { return centreOf(h->troops()->organizing().button(4)); }},
    {"troops member 1", kTroopsLine, [](MainUI* h) { return centreOf(h->troops()->organizing().memberBox(0)); }},
    {"troops member 2", kTroopsLine, [](MainUI* h) { return centreOf(h->troops()->organizing().memberBox(1)); }},
    {"troops stat table", kTroopsLine, [](MainUI* h) { return centreOf(h->troops()->organizing().statTable(0)); }},
    {"factory upgrade", kFactoryLine, [](MainUI* h) { return centreOf(h->factory()->upgradeButton()); }},
    {"factory upgrade again", 12, [](MainUI* h) { return centreOf(h->factory()->upgradeButton()); }},
    {"hub key shortcut", 11, [](MainUI* h) { return fixed({272, 928}, h); }},
    {"hub Qel shortcut", kFactoryLine, [](MainUI* h) { return fixed({164, 832}, h); }},
    {"hub money shortcut", kFactoryLine, [](MainUI* h) { return fixed({480, 850}, h); }},
    {"shop package button", kShopLine, [](MainUI* h) { return fixed({270, 137}, h); }},
    {"shop package buy area", kShopLine, [](MainUI* h) { return fixed({270, 200}, h); }},
    {"mission row 1", kMissionLine, [](MainUI* h) { return missionRow(0, h); }},
    {"mission row 4", kMissionLine, [](MainUI* h) { return missionRow(3, h); }},
    {"option sound", kOptionLine, [](MainUI* h) { return centreOf(h->option()->button(MainMenuOption::BtnSound)); }},
    {"option vibration", kOptionLine,
     [](MainUI* h) { return centreOf(h->option()->button(MainMenuOption::BtnVibrate)); }},
    {"option community", 19, [](MainUI* h) { return centreOf(h->option()->button(MainMenuOption::BtnCafe)); }},
    {"option backup", kOptionLine, [](MainUI* h) { return centreOf(h->option()->button(MainMenuOption::BtnSave)); }},
    {"option help", 20, [](MainUI* h) { return centreOf(h->option()->button(MainMenuOption::BtnHelp)); }},
    {"option ranking", kOptionLine, [](MainUI* h) { return centreOf(h->option()->button(MainMenuOption::BtnRank)); }},
    {"option gift OK", kOptionLine, [](MainUI* h) { return centreOf(h->option()->giftOkButton()); }},
    {"option gift field", kOptionLine, [](MainUI* h) { return centreOf(h->option()->giftField()); }},
    {"option help back", kOptionLine, [](MainUI* h) { return centreOf(h->option()->helpBackButton()); }},
};

/// The menu on display on a line of the tour.
int menuOnLine(int line)
{
    if (line <= 6) {
        return MainUIDate::MU_BATTLE;
    }
    if (line <= 8) {
        return MainUIDate::MU_TROOPS;
    }
    if (line <= 13) {
        return MainUIDate::MU_FACTORY;
    }
    if (line <= 15) {
        return MainUIDate::MU_SHOP;
    }
    return line <= 17 ? MainUIDate::MU_MISSION : MainUIDate::MU_OPTION;
}

class TourControls : public TourPending, public ::testing::WithParamInterface<TourControl> {
protected:
    void prepareSave(GameFile& s) override
    {
        TourPending::prepareSave(s);
        s.setQel(1000000);
        s.addMoney(10000000);
        s.setNowKey(s.getMaxKey());
        s.setTeamCnt(4);
        s.setItemCnt(FactoryRules::kResetItem, 5);
        s.setGiftCode(0, false);
        s.saveGame();
    }
    [[nodiscard]] std::vector<std::uint8_t> image() const
    {
        // Comparing raw bytes covers every field of SaveData, later additions included, without a
        // list here.
        const auto* p = reinterpret_cast<const std::uint8_t*>(&save().getSaveData());
        return {p, p + sizeof(SaveData)};
    }
    [[nodiscard]] std::string file() const
    {
        std::ifstream in(save().savePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    [[nodiscard]] bool toastUp() const
    {
        const auto toast = [](const engine::Node& n) { return n.localZOrder() == 11 && n.parent() != nullptr; };
        return host->find(toast) != nullptr;
    }
};

TEST_P(TourControls, ATapOnlyMovesTheTourOn)
{
    const TourControl& c = GetParam();
    // Neutral taps press no control, so the tour reaches the wanted line with the save and the
    // screens as the tour itself leaves them.
    while (hub()->tutoStep() < c.line) {
        tap(kNeutral);
    }
    ASSERT_EQ(hub()->tutoStep(), c.line);
    ASSERT_EQ(state(), menuOnLine(c.line));
    host->runFor(1.2); // the guide and any list or page settled
    if (MainUIDate::MU_OPTION == state()) {
        hub()->option()->giftField()->setText(MainMenuOptionDate::getCode(0)); // an unused code typed in
    }
    // Both snapshots and the cleared sound record come after the walk and the typed code, so a
    // difference can only stem from the one tap below.
    const std::vector<std::uint8_t> memory = image();
    const std::string stored = file();
    engine::Audio::shared().clearRecord();

    tap(c.at(hub()));
    host->step(3);

    EXPECT_EQ(hub()->tutoStep(), c.line + 1) << "the tour's own step";
    EXPECT_EQ(state(), menuOnLine(c.line)) << "no popup, no lock, no other menu";
    // EXPECT_TRUE on the comparison keeps a failure from printing two whole save images.
    EXPECT_TRUE(image() == memory) << "the save in memory changed";
    EXPECT_TRUE(file() == stored) << "the save file changed";
    EXPECT_EQ(sJniRet.oneIn.load(), 0) << "a request to the Java side";
    EXPECT_TRUE(effects().empty()) << effects().front();
    EXPECT_FALSE(toastUp());
    EXPECT_EQ(engine::EditBox::focused(), nullptr);
    // The accessors of screens not on display return null, so just the block of the current screen
    // runs.
    if (MainMenuBettle* l = lobby()) {
        EXPECT_FALSE(l->flyOutOpen());
        EXPECT_FALSE(l->teamSelectShown());
        EXPECT_EQ(l->mode(), c.line < 4 ? 0 : 3);
        EXPECT_EQ(l->subMode(), 0);
    }
    if (MainMenuTroops* t = hub()->troops()) {
        EXPECT_EQ(t->currentTeam(), 0);
        EXPECT_TRUE(t->teamLayer()->isVisible());
    }
    if (MainMenuShop* shop = hub()->shop()) {
        EXPECT_EQ(shop->page(), 0);
    }
    if (MainMenuOption* o = hub()->option()) {
        EXPECT_TRUE(o->mainView()->isVisible());
        EXPECT_FALSE(o->helpView()->isVisible());
    }
    if (MainMenuFactory* f = hub()->factory()) {
        EXPECT_EQ(f->upgradeButton()->scale(), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShownScreen, TourControls, ::testing::ValuesIn(kTourControls),
                         [](const ::testing::TestParamInfo<TourControl>& info) {
                             std::string name;
                             for (const char* ch = info.param.name; *ch != '\0'; ++ch) {
                                 // GoogleTest accepts only letters, digits and underscores in a
                                 // test name, so spaces are dropped: "option gift OK" becomes
                                 // optiongiftOK. The cast matters because isalnum is undefined for
                                 // a negative char.
                                 if (std::isalnum(static_cast<unsigned char>(*ch)) != 0) {
                                     name += *ch;
                                 }
                             }
                             return name;
                         });

TEST(HubTourLines, EveryLanguageShowsTheLinesInOrder)
{
    // All three languages give the same Korean text, and an index outside 0..kLines - 1 gives an
    // empty string.
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        sJniRet.language.store(language);
        EXPECT_STREQ(HubTour::line(0), kFirstLine);
        EXPECT_STREQ(HubTour::line(2), "첫번째로 보이는 메뉴가 전투 메뉴에요.");
        EXPECT_STREQ(HubTour::line(HubTour::kLastLine), kLastLine);
        for (int i = 0; i < HubTour::kLines; ++i) {
            EXPECT_STRNE(HubTour::line(i), "") << i;
        }
        EXPECT_STREQ(HubTour::line(-1), "");
        EXPECT_STREQ(HubTour::line(HubTour::kLines), "");
    }
    // sJniRet is global, so a language left at 2 would leak into later tests that do not set it.
    sJniRet.language.store(0);
}

TEST(HubTourLines, StepsOutsideTheTourEndIt)
{
    for (int s : {-1, HubTour::kLastLine, HubTour::kLines, 1000}) {
        // advance takes the step by reference; the copy lets the check below prove that ending
        // leaves it unchanged. kLastLine is in the list because the touch on the last line ends
        // the tour too.
        int step = s;
        EXPECT_EQ(HubTour::advance(step).cue, HubTourCue::End) << s;
        EXPECT_EQ(step, s);
    }
}

class EnglishTour : public TourPending {
protected:
    void prepareSave(GameFile& s) override
    {
        TourPending::prepareSave(s);
        // The language must be set here: SetUp has stored 0 before, and this runs just before the
        // hub is built with its text.
        sJniRet.language.store(2);
    }
    void TearDown() override
    {
        sJniRet.language.store(0);
        TourPending::TearDown();
    }
};

TEST_F(EnglishTour, TheBoxShowsTheKoreanLines)
{
    EXPECT_EQ(line(), kFirstLine);
    tap(kNeutral);
    EXPECT_EQ(line(), "그럼 이제 메뉴들을 하나씩 둘러볼까요?");
}

} // namespace
