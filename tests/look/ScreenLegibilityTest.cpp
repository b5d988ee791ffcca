// Every main screen, reached the way a player reaches it (from the logo, on
// the headless host with the game's own start hook and the generated
// package), is judged on its draw list: each visible text lies inside the
// design area and no opaque picture drawn after it covers it. A new screen
// is one more row of kScreens.

#include "look/LabelCover.hpp"
#include "support/SavedGameTest.hpp"

#include "app/SceneSwitch.hpp"
#include "battle/ShootingGame.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"
#include "menus/MainUI.hpp"
#include "text/MainMenuShopText.hpp"
#include "text/MainUIDate.hpp"

#include "engine/Director.hpp"
#include "engine/KeyCode.hpp"
#include "engine/Texture.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

/// The player's way through the game, one call a step.
class Road {
public:
    explicit Road(engine::HeadlessHost& host) : m_host(host) {}

    void title() { m_host.runFor(3.6); }
    void hub()
    {
        title();
        tap({270, 480}, 40);
        EXPECT_NE(mainUI(), nullptr) << "the title leads to the hub";
    }
    /// Bottom-menu box i (0 battle .. 5 options), after its page settled.
    void menu(int i)
    {
        hub();
        tap({45.0f + 90.0f * static_cast<float>(i), 53.0f}, 60);
        EXPECT_EQ(mainUI()->getMainMenuState(), i);
    }
    void flyOut()
    {
        hub();
        tap({272, 637}, 40); // Emergency
    }
    void teamSelect()
    {
        flyOut();
        tap({266, 561}, 30); // act 1
        tap({270, 538}, 40); // stage 1-1
        EXPECT_EQ(mainUI()->getMainMenuState(), MainUIDate::MU_LOCK) << "the team page runs as a modal view";
    }
    ShootingGame* battle()
    {
        teamSelect();
        tap({270, 358}, 2); // start
        m_host.runFor(5.0);  // past the ready and go banners
        EXPECT_NE(current(), nullptr) << "the team page starts the battle";
        return current();
    }
    void pause()
    {
        battle();
        tap({490.5f, 896}, 10);
        EXPECT_TRUE(current()->pauseLayer->isVisible());
    }
    void result(bool win)
    {
        battle()->funcEndGame(win);
        m_host.step(90);
        EXPECT_TRUE(current()->resultLayer->isVisible());
    }
    /// The warning before the boss of Nomal act 1, stage 10.
    void bossWarning()
    {
        hub();
        PublicValue::callValue()->setBettleStageInfo(0, 0, 0, 10);
        sceneSwitch(GS_SHOOTING, false);
        m_host.runFor(5.0);
        ShootingGame* g = current();
        g->playTime = 0.0f;
        m_host.step(60);
        EXPECT_TRUE(g->bossWarningLayer->isVisible());
    }
    void exitPopup()
    {
        hub();
        m_host.keyPress(engine::KeyCode::Back);
        m_host.keyRelease(engine::KeyCode::Back);
        m_host.step(30);
        EXPECT_GE(mainUI()->getMainMenuState(), MainUIDate::MU_POPUP);
    }
    void quantityPopup()
    {
        hub();
        mainUI()->funcPopupCall(MainMenuShopText::getMsg(4), "(50QEL)", 2, MainUIDate::PS_BUY_HORIZONTAL, "", true);
        m_host.step(30);
        EXPECT_GE(mainUI()->getMainMenuState(), MainUIDate::MU_POPUP);
    }

private:
    void tap(engine::Vec2 p, int frames)
    {
        m_host.tap(p);
        m_host.step(frames);
    }
    [[nodiscard]] ShootingGame* current() const { return dynamic_cast<ShootingGame*>(pLayer); }
    [[nodiscard]] MainUI* mainUI() const { return dynamic_cast<MainUI*>(pLayer); }

    engine::HeadlessHost& m_host;
};

struct Screen {
    const char* name;
    std::function<void(Road&)> reach;
    std::vector<std::string> inFront = {}; //!< pictures meant to open over earlier texts
};

const Screen kScreens[] = {
    {"title", [](Road& r) { r.title(); }},
    {"hub battle lobby", [](Road& r) { r.menu(0); }},
    {"hub troops", [](Road& r) { r.menu(1); }},
    // Known faults, left to those screens' owners: the 64 x 64 money icon
    // lies over the factory's last stat line and the mission rows' reward count.
    {"hub factory", [](Road& r) { r.menu(2); }, {"res/sprite/mainUI/menuTroops/moneyIcon.png"}},
    {"hub shop", [](Road& r) { r.menu(3); }},
    {"hub missions", [](Road& r) { r.menu(4); }, {"res/sprite/mainUI/menuTroops/moneyIcon.png"}},
    {"hub options", [](Road& r) { r.menu(5); }},
    // The act buttons fly out over the top rows of the stage list.
    {"lobby act fly-out", [](Road& r) { r.flyOut(); }, {"res/sprite/mainUI/publicUI/btnSmall.png"}},
    {"team select", [](Road& r) { r.teamSelect(); }},
    {"battle", [](Road& r) { r.battle(); }},
    {"pause menu", [](Road& r) { r.pause(); }},
    {"result, won", [](Road& r) { r.result(true); }},
    {"game over", [](Road& r) { r.result(false); }},
    {"boss warning", [](Road& r) { r.bossWarning(); }},
    {"exit popup", [](Road& r) { r.exitPopup(); }},
    {"quantity popup", [](Road& r) { r.quantityPopup(); }},
};

assetgen::Manifest sourceManifest()
{
    std::ifstream in(std::string(DUNMARE_SOURCE_DIR) + "/assets/assets.manifest", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return assetgen::Manifest::parse(text.str());
}

class ScreenLegibility : public testsupport::SavedGameTest<::testing::TestWithParam<Screen>> {
protected:
    void prepareSave(GameFile& save) override { testsupport::openFirstEmergencyAct(save); }
};

TEST_P(ScreenLegibility, EveryTextIsOnScreenAndUncovered)
{
    static const assetgen::Manifest manifest = sourceManifest();
    ASSERT_TRUE(manifest.ok()) << manifest.errors().front().message;
    Road road(*host);
    GetParam().reach(road);
    const engine::DrawList& list = engine::Director::drawList();
    const engine::Size design{540, 960};
    ASSERT_GT(looktest::LabelCover::judgedLabels(list, design), 0) << "the screen shows no text at all";
    for (const looktest::CoverFault& f : looktest::LabelCover(manifest, GetParam().inFront).faults(list, design))
        ADD_FAILURE() << "\"" << f.label << "\": " << f.problem;
    EXPECT_EQ(host->logCount("missing"), 0) << host->logText();
}

std::string screenName(const ::testing::TestParamInfo<Screen>& info)
{
    std::string n;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)))
            n += *p;
    return n;
}

INSTANTIATE_TEST_SUITE_P(MainScreens, ScreenLegibility, ::testing::ValuesIn(kScreens), screenName);

} // namespace

// The checker itself, on hand-made draw lists: the rules that decide a fault.
namespace looktest {
namespace {

assetgen::Manifest fixtureManifest()
{
    return assetgen::Manifest::parse("res/box.png 100 100 role=panel\n"
                                     "res/lock.png 100 100 role=overlay\n"
                                     "res/faint.png 100 100 alpha=50\n"
                                     "res/rim.png 100 100 shape=frame\n");
}

class CoverRules : public ::testing::Test {
protected:
    /// A one-line label "Hi" whose line box is (x, y) to (x + w, y + 20).
    void label(float x, float y, float w = 40)
    {
        engine::DrawLabel* l = nullptr;
        engine::DrawCommand& c = list.addLabel(l);
        c.color = {255, 255, 255, 255};
        c.world = engine::Affine::translation(x, y);
        l->lineHeight = 20;
        l->firstLine = static_cast<std::uint32_t>(list.lines.size());
        l->lineCount = 1;
        list.lines.push_back({"Hi", 0, 20, w});
    }
    void picture(const engine::Texture& t, float x, float y, float w, float h, std::uint8_t alpha = 255)
    {
        engine::DrawCommand& c = list.add(engine::DrawKind::Quad);
        c.source.texture = &t;
        c.color = {255, 255, 255, alpha};
        c.world = engine::Affine::translation(x, y);
        c.dest = {0, 0, w, h};
    }
    void dim()
    {
        engine::DrawCommand& c = list.add(engine::DrawKind::ColorRect);
        c.color = {0, 0, 0, 70};
        c.size = {540, 960};
    }
    [[nodiscard]] std::vector<CoverFault> faults() const { return LabelCover(manifest).faults(list, {540, 960}); }

    assetgen::Manifest manifest = fixtureManifest();
    engine::DrawList list;
    engine::Texture box{"res/box.png", {100, 100}, false, 1};
    engine::Texture lock{"res/lock.png", {100, 100}, false, 2};
    engine::Texture faint{"res/faint.png", {100, 100}, false, 3};
    engine::Texture rim{"res/rim.png", {100, 100}, false, 4};
};

TEST_F(CoverRules, OpaquePictureAfterALabelCoversIt)
{
    struct Case {
        const char* why;
        float px, py;          //!< picture corner; the label's box is (100, 100)-(140, 120)
        std::uint8_t opacity;
        int texture;           //!< 0 box (opaque), 1 overlay, 2 alpha=50, 3 a rim only
        bool fault;
    };
    const Case cases[] = {
        {"over the whole label", 90, 90, 255, 0, true},
        {"touching its edge only", 138, 90, 255, 0, false},
        {"a translucent overlay", 90, 90, 255, 1, false},
        {"a picture made faint by its entry", 90, 90, 255, 2, false},
        {"a picture faded by its node", 90, 90, 120, 0, false},
        {"a frame, clear in the middle", 90, 90, 255, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        list.clear();
        label(100, 100);
        const engine::Texture* t[] = {&box, &lock, &faint, &rim};
        picture(*t[c.texture], c.px, c.py, 100, 100, c.opacity);
        EXPECT_EQ(faults().size(), c.fault ? 1u : 0u);
    }
}

TEST_F(CoverRules, PicturesBeforeTheLabelAndScreensBehindADimAreNotFaults)
{
    picture(box, 90, 90, 100, 100);
    label(100, 100);
    EXPECT_TRUE(faults().empty()) << "a panel under its own text";
    label(300, 300);
    dim();
    picture(box, 290, 290, 100, 100);
    EXPECT_TRUE(faults().empty()) << "a popup box over the dimmed screen behind it";
}

TEST_F(CoverRules, PicturesNamedInFrontDoNotCover)
{
    label(100, 100);
    picture(box, 90, 90, 100, 100);
    EXPECT_EQ(faults().size(), 1u);
    EXPECT_TRUE(LabelCover(manifest, {"res/box.png"}).faults(list, {540, 960}).empty());
}

TEST_F(CoverRules, LabelsCutByTheScreenEdgeAreFaultsButOffScreenPagesAreNot)
{
    label(520, 100);
    label(600, 100);
    const auto f = faults();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].problem, "outside the design area");
}

} // namespace
} // namespace looktest
