// Every main screen, reached the way a player reaches it (from the logo, on
// the headless host with the game's own start hook and the generated
// package), is judged on its draw list in Korean, Japanese and English: each
// visible text lies inside the design area and inside the button or panel it
// is set on, no opaque pixel of a picture drawn after it covers it, and no
// character of it is missing from its font. A new screen is one more row of
// kScreens.

#include "look/LabelCover.hpp"
#include "support/SavedGameTest.hpp"

#include "tools/PngReader.hpp"

#include "app/JniRet.hpp"
#include "app/SceneSwitch.hpp"
#include "battle/ShootingGame.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"
#include "menus/FactoryRules.hpp"
#include "menus/MainUI.hpp"
#include "menus/ShopRules.hpp"
#include "text/MainMenuShopText.hpp"
#include "text/MainUIDate.hpp"

#include "engine/Director.hpp"
#include "engine/KeyCode.hpp"
#include "engine/Texture.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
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
    /// Title-bar tab `slot` (0..5) of bottom-menu page `page`.
    void tab(int page, int slot)
    {
        menu(page);
        tap({302.0f + 91.0f * static_cast<float>(slot % 3), slot < 3 ? 765.0f : 712.0f}, 40);
    }
    /// The reset question of the first character on the factory's reset page.
    void resetPopup()
    {
        tab(2, 3);
        tap({56, 580}, 30);
        EXPECT_GE(mainUI()->getMainMenuState(), MainUIDate::MU_POPUP);
    }
    /// Step `step` (2..13) of the training battle's guide.
    void trainingStep(int step)
    {
        title();
        tap({270, 480}, 90); // the guide slides in for a second
        for (int i = 0; i < step; ++i)
            tap({270, 400}, 20);
        EXPECT_NE(current(), nullptr) << "a fresh save starts with the training battle";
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
    std::function<void(GameFile&)> save = {}; //!< changes to the save the screen is reached from
};

void rich(GameFile& s)
{
    s.addMoney(2000000);
    s.setQel(100000);
    s.setItemCnt(FactoryRules::kResetItem, 3);
}

void trainingNotDone(GameFile& s) { s.setTutoreal(0); }

/// The guide's blinking highlight lies over what it points at, the item
/// counts among them.
Screen training(int step)
{
    static std::vector<std::unique_ptr<std::string>> names; // the rows keep their names for the run
    names.push_back(std::make_unique<std::string>("training step " + std::to_string(step)));
    return {names.back()->c_str(), [step](Road& r) { r.trainingStep(step); }, {"a colour layer"}, trainingNotDone};
}

// Where the layout itself sets a text out of its box, kept as it is given:
// the 48-point Japanese and English titles are wider than their strip, and
// the Japanese and English continue question breaks after a line wider
// than its box.
std::vector<std::string> titleStrip(int menu)
{
    return {"res/sprite/mainUI/menuTitle/menuMun" + std::to_string(menu) + ".png"};
}

const std::vector<Screen> kScreens = [] {
    std::vector<Screen> all = {
        {"title", [](Road& r) { r.title(); }},
        {"hub battle lobby", [](Road& r) { r.menu(0); }},
        {"hub troops cards", [](Road& r) { r.menu(1); }, titleStrip(1)},
        {"hub factory aircraft", [](Road& r) { r.menu(2); }, titleStrip(2), rich},
        {"factory reset page", [](Road& r) { r.tab(2, 3); }, titleStrip(2), rich},
        {"factory reset popup", [](Road& r) { r.resetPopup(); }, {}, rich},
        {"hub shop", [](Road& r) { r.menu(3); }, titleStrip(3)},
        {"shop other items sold out", [](Road& r) { r.tab(3, 5); }, titleStrip(3),
         [](GameFile& s) { s.setTeamCnt(ShopRules::kMaxTeams); }},
        {"hub missions", [](Road& r) { r.menu(4); }, titleStrip(4)},
        {"missions repeat tab", [](Road& r) { r.tab(4, 1); }, titleStrip(4)},
        {"missions stage tab", [](Road& r) { r.tab(4, 2); }, titleStrip(4)},
        {"hub options", [](Road& r) { r.menu(5); }},
        // The act buttons fly out over the top rows of the stage list.
        {"lobby act fly-out", [](Road& r) { r.flyOut(); }, {"res/sprite/mainUI/publicUI/btnSmall.png"}},
        {"team select", [](Road& r) { r.teamSelect(); }},
        {"battle", [](Road& r) { r.battle(); }},
        {"pause menu", [](Road& r) { r.pause(); }},
        {"result, won", [](Road& r) { r.result(true); }},
        {"game over", [](Road& r) { r.result(false); }, {"res/sprite/shooting/gameOver/box.png"}},
        {"boss warning", [](Road& r) { r.bossWarning(); }},
        {"exit popup", [](Road& r) { r.exitPopup(); }},
        {"quantity popup", [](Road& r) { r.quantityPopup(); }},
    };
    for (int step = 2; step <= 13; ++step)
        all.push_back(training(step));
    return all;
}();

struct Case {
    const Screen* screen;
    int language; //!< 0 Korean, 1 Japanese, 2 English
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.screen->name << " in language " << c.language;
}

const std::vector<Case> kCases = [] {
    std::vector<Case> all;
    for (const Screen& s : kScreens)
        for (int language = 0; language < 3; ++language)
            all.push_back({&s, language});
    return all;
}();

/// The package's pictures, read once each.
const looktest::Alpha* packagePixels(const std::string& texture)
{
    static std::map<std::string, std::unique_ptr<looktest::Alpha>> read;
    auto it = read.find(texture);
    if (it == read.end()) {
        std::unique_ptr<looktest::Alpha> a;
        if (const auto png = testing_tools::PngReader::read(std::string(DUNMARE_PACKAGE_DIR) + "/" + texture)) {
            a = std::make_unique<looktest::Alpha>();
            a->width = png->width;
            a->height = png->height;
            for (std::size_t i = 3; i < png->rgba.size(); i += 4)
                a->values.push_back(png->rgba[i]);
        }
        it = read.emplace(texture, std::move(a)).first;
    }
    return it->second.get();
}

assetgen::Manifest sourceManifest()
{
    std::ifstream in(std::string(DUNMARE_SOURCE_DIR) + "/assets/assets.manifest", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return assetgen::Manifest::parse(text.str());
}

class ScreenLegibility : public testsupport::SavedGameTest<::testing::TestWithParam<Case>> {
protected:
    void prepareSave(GameFile& save) override
    {
        testsupport::openFirstEmergencyAct(save);
        if (GetParam().screen->save)
            GetParam().screen->save(save);
        sJniRet.language.store(GetParam().language); // what the Java side hands over at launch
    }
    void TearDown() override
    {
        testsupport::SavedGameTest<::testing::TestWithParam<Case>>::TearDown();
        sJniRet.language.store(0);
    }
};

TEST_P(ScreenLegibility, EveryTextIsOnScreenInsideItsBoxAndUncovered)
{
    static const assetgen::Manifest manifest = sourceManifest();
    ASSERT_TRUE(manifest.ok()) << manifest.errors().front().message;
    Road road(*host);
    GetParam().screen->reach(road);
    const engine::DrawList& list = engine::Director::drawList();
    const engine::Size design{540, 960};
    ASSERT_GT(looktest::LabelCover::judgedLabels(list, design), 0) << "the screen shows no text at all";
    const looktest::LabelCover judge(manifest, packagePixels, GetParam().screen->inFront);
    for (const looktest::CoverFault& f : judge.faults(list, design))
        ADD_FAILURE() << "\"" << f.label << "\": " << f.problem;
    EXPECT_EQ(host->logCount("missing"), 0) << host->logText();
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string n;
    for (const char* p = info.param.screen->name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)))
            n += *p;
    static const char* const kLanguages[] = {"Korean", "Japanese", "English"};
    return n + kLanguages[info.param.language];
}

INSTANTIATE_TEST_SUITE_P(MainScreens, ScreenLegibility, ::testing::ValuesIn(kCases), caseName);

} // namespace

// The checker itself, on hand-made draw lists: the rules that decide a fault.
namespace looktest {
namespace {

assetgen::Manifest fixtureManifest()
{
    return assetgen::Manifest::parse("res/box.png 100 100 role=panel\n"
                                     "res/lock.png 100 100 role=overlay\n"
                                     "res/faint.png 100 100 alpha=50\n"
                                     "res/rim.png 100 100 shape=frame\n"
                                     "res/icon.png 100 100 role=icon\n"
                                     "res/btn.png 100 40 role=button\n");
}

/// 100 x 100 pixels, opaque where `solid(x, y)` holds (rows top-down).
Alpha fixturePixels(const std::function<bool(int, int)>& solid)
{
    Alpha a{100, 100, std::vector<std::uint8_t>(100 * 100, 0)};
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            a.values[static_cast<std::size_t>(y * 100 + x)] = solid(x, y) ? 255 : 0;
    return a;
}

const Alpha* fixtureAlpha(const std::string& texture)
{
    static const std::map<std::string, Alpha> kPixels = {
        {"res/box.png", fixturePixels([](int, int) { return true; })},
        {"res/rim.png", fixturePixels([](int x, int y) { return x < 8 || y < 8 || x >= 92 || y >= 92; })},
        // A small glyph in the lower-left corner, the rest clear.
        {"res/icon.png", fixturePixels([](int x, int y) { return x < 40 && y >= 60; })},
    };
    const auto it = kPixels.find(texture);
    return it == kPixels.end() ? nullptr : &it->second;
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
        c.source.rect = {0, 0, t.pixelSize().width, t.pixelSize().height};
    }
    void dim()
    {
        engine::DrawCommand& c = list.add(engine::DrawKind::ColorRect);
        c.color = {0, 0, 0, 70};
        c.size = {540, 960};
    }
    [[nodiscard]] std::vector<CoverFault> faults() const
    {
        return LabelCover(manifest, fixtureAlpha).faults(list, {540, 960});
    }

    assetgen::Manifest manifest = fixtureManifest();
    engine::DrawList list;
    engine::Texture box{"res/box.png", {100, 100}, false, 1};
    engine::Texture lock{"res/lock.png", {100, 100}, false, 2};
    engine::Texture faint{"res/faint.png", {100, 100}, false, 3};
    engine::Texture rim{"res/rim.png", {100, 100}, false, 4};
    engine::Texture icon{"res/icon.png", {100, 100}, false, 5};
    engine::Texture button{"res/btn.png", {100, 40}, false, 6};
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
    EXPECT_TRUE(LabelCover(manifest, fixtureAlpha, {"res/box.png"}).faults(list, {540, 960}).empty());
}

TEST_F(CoverRules, APictureCoversByItsOpaquePixelsNotItsBox)
{
    struct Case {
        const char* why;
        float px, py; //!< corner of the 100 x 100 icon; the label's box is (100, 100)-(140, 120)
        bool fault;
    };
    const Case cases[] = {
        {"its clear part over the label", 60, 60, false},
        {"its glyph over the label", 95, 95, true},
        {"its glyph beside the label", 50, 95, false},
        {"a box without pixels, judged whole", 60, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        list.clear();
        label(100, 100);
        const engine::Texture none{"res/unknown.png", {100, 100}, false, 7};
        picture(std::string_view(c.why).find("without") != std::string_view::npos ? none : icon, c.px, c.py, 100, 100);
        EXPECT_EQ(faults().size(), c.fault ? 1u : 0u);
    }
}

TEST_F(CoverRules, ATextRunningOutOfItsButtonIsAFault)
{
    picture(button, 100, 100, 100, 40);
    label(110, 110, 80);
    EXPECT_TRUE(faults().empty()) << "inside its button";
    list.clear();
    picture(button, 100, 100, 100, 40);
    label(90, 110, 130);
    const auto f = faults();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].problem.rfind("runs out of res/btn.png", 0), 0u) << f[0].problem;
    list.clear();
    picture(box, 0, 0, 100, 100);
    picture(button, 300, 300, 100, 40);
    label(90, 50, 30);
    EXPECT_TRUE(faults().empty()) << "a panel it is not set on";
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
