/*
 * Drives the title screen through its building, its random costume, its input and its languages.
 * SetUp() leaves a running title with an empty audio record; tests then change a setting or script
 * the random numbers, rebuild the scene so that the change is picked up, and look at labels,
 * sprites and recorded sounds. A scene switch is checked after the next host->step(). The save,
 * the audio record and sJniRet are shared state, so the order of setting, rebuilding and counting
 * matters.
 */
#include "app/GameHostFixture.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Audio.hpp"
#include "engine/Director.hpp"
#include "engine/KeyCode.hpp"
#include "engine/Label.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "menus/MainUI.hpp"
#include "scenes/Title.hpp"

namespace {

class TitleTest : public apptest::GameHost {
protected:
    void SetUp() override
    {
        GameHost::SetUp();
        launchToTitle();
        GameFile::callFile()->setTutoreal(-1); // GS_MAIN builds the hub
        // Drops the calls made during launch, so that counts start from zero in each test.
        engine::Audio::shared().clearRecord();
    }

    /// Rebuilds the title now (after a script or a setting change).
    void rebuild()
    {
        // The step lets the switch build the scene, and clearing afterwards removes the sounds of
        // that build from later counts.
        sceneSwitch(GS_TITLE, false);
        host->step();
        engine::Audio::shared().clearRecord();
    }

    // An empty path counts the operation whatever file it names.
    [[nodiscard]] int count(const std::string& op, const std::string& path = "") const
    {
        int n = 0;
        for (const auto& c : host->audioRecord())
            n += c.op == op && (path.empty() || c.path == path) ? 1 : 0;
        return n;
    }

    // Labels are told apart by their exact height: 870 for the title, 780 below it, 80 for the
    // prompt and 0 for the version.
    [[nodiscard]] engine::Label* labelAt(float y) const
    {
        return static_cast<engine::Label*>(host->find([y](const engine::Node& n) {
            return dynamic_cast<const engine::Label*>(&n) != nullptr && n.y() == y;
        }));
    }

    [[nodiscard]] engine::Sprite* spriteShowing(const std::string& texture) const
    {
        return static_cast<engine::Sprite*>(host->find([&texture](const engine::Node& n) {
            const auto* s = dynamic_cast<const engine::Sprite*>(&n);
            return s != nullptr && s->textureName() == texture;
        }));
    }
};

} // namespace

TEST_F(TitleTest, BuildsPictureCharacterTextsAndMusic)
{
    GameFile::callFile()->setTutoreal(0);
    // Switches by hand instead of calling rebuild(), which would erase the playMusic entry checked
    // next.
    sceneSwitch(GS_TITLE, false);
    host->step();
    EXPECT_EQ(count("playMusic", "res/sound/wartitle.mp3"), 1);
    EXPECT_TRUE(engine::Audio::shared().musicLooping());

    EXPECT_NE(spriteShowing("res/sprite/title/bg1.png"), nullptr);
    engine::Sprite* body = spriteShowing("b25_0.png");
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->scale(), 0.8f);
    ASSERT_EQ(body->childCount(), 1u);
    const auto* costume = dynamic_cast<const engine::Sprite*>(body->childAt(0));
    ASSERT_NE(costume, nullptr);
    // The costume depends on a random draw that is not scripted here, so either picture is right.
    EXPECT_TRUE(costume->textureName() == "cos25_2.png" || costume->textureName() == "cos25_3.png");

    engine::Label* title = labelAt(870);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->string(), "은빛 들판");
    EXPECT_EQ(title->font(), "fonts/gothicExtraBold.ttf");
    EXPECT_FLOAT_EQ(title->fontSize(), 72);
    EXPECT_FLOAT_EQ(title->outlineWidth(), 8);
    EXPECT_EQ(title->localZOrder(), 1);
    EXPECT_EQ(labelAt(780)->string(), "S");
    EXPECT_EQ(labelAt(80)->string(), "화면을 터치해 주세요.");
    EXPECT_EQ(labelAt(80)->actionCount(), 1u) << "the prompt blinks forever";

    engine::Label* version = labelAt(0);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->string(), "Ver. 3");
    EXPECT_EQ(version->font(), "fonts/gothicBold.ttf");
    EXPECT_EQ(version->localZOrder(), 1000);
    EXPECT_TRUE(version->hasShadow());
    EXPECT_EQ(version->shadowOffset(), (engine::Vec2{2, -2}));
}

TEST_F(TitleTest, CostumeThreeOnlyForADrawOfZero)
{
    // randomInt(0, 10) keeps the low four bits of an output and draws again
    // above 10.
    const struct {
        // Worked cases: 16 is 0x10, whose low four bits are 0, so costume 3; 0xfffffffa ends in
        // 10, which is accepted and gives costume 2; 11 is rejected, and the 0 after it decides.
        std::vector<std::uint32_t> outputs;
        const char* costume;
    } rows[] = {
        {{0}, "cos25_3.png"}, {{1}, "cos25_2.png"}, {{10}, "cos25_2.png"},
        {{11, 0}, "cos25_3.png"}, {{16}, "cos25_3.png"}, {{0xfffffffa}, "cos25_2.png"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.costume);
        // Scripted before the rebuild, since the draw happens while the title is built.
        engine::Random::script(row.outputs);
        rebuild();
        // Nothing left over shows that the redraw took place: the row {11, 0} has to use both
        // outputs.
        EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
        EXPECT_NE(spriteShowing(row.costume), nullptr);
    }
    EXPECT_EQ(Title::costumeForDraw(0), 3);
    EXPECT_EQ(Title::costumeForDraw(5), 2);
}

TEST_F(TitleTest, FirstTouchSwitchesOnceWithTheTitleSound)
{
    host->tap({100, 100});
    host->tap({200, 200}); // a second touch end in the same frame
    host->step();
    EXPECT_EQ(gameState, GS_MAIN);
    EXPECT_NE(layerAs<MainUI>(), nullptr);
    EXPECT_EQ(count("playSound", "res/sound/title.mp3"), 1);
    // Building a hub stops the music once, so this count tells how many hubs were built.
    EXPECT_EQ(count("stopMusic"), 1) << "one hub was built";
}

TEST_F(TitleTest, BackKeySwitchesSilentlyAndEvenAfterATouch)
{
    const struct {
        const char* name;
        bool touch;
        // Back does not check whether a touch has already switched: with both in one frame two
        // hubs are built, while the title sound comes from the touch alone.
        int hubs;
        int sounds;
    } rows[] = {{"back alone", false, 1, 0}, {"touch then back in one frame", true, 2, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The row before ended in the hub, so each row needs a new title and an empty record.
        rebuild();
        if (row.touch)
            host->tap({270, 480});
        host->keyPress(engine::KeyCode::Back);
        host->keyRelease(engine::KeyCode::Back);
        host->step();
        EXPECT_EQ(gameState, GS_MAIN);
        EXPECT_EQ(count("stopMusic"), row.hubs);
        EXPECT_EQ(count("playSound", "res/sound/title.mp3"), row.sounds);
        EXPECT_EQ(engine::Director::runningScene()->childAt(0), pLayer) << "the later switch wins";
    }
}

TEST_F(TitleTest, OtherKeysDoNothing)
{
    for (engine::KeyCode k : {engine::KeyCode::Menu, engine::KeyCode::Enter, static_cast<engine::KeyCode>(7)}) {
        host->keyPress(k);
        host->keyRelease(k);
    }
    host->step(3);
    EXPECT_EQ(gameState, GS_TITLE);
}

TEST_F(TitleTest, WithSoundOffTheSwitchStillHappensSilently)
{
    GameFile::callFile()->setSetup(0, 0);
    // The title was launched with sound on, so its music is stopped by hand before the silent
    // rebuild.
    engine::Audio::shared().stopMusic();
    rebuild();
    EXPECT_EQ(count("playMusic"), 0);
    host->tap({270, 480});
    host->step();
    EXPECT_EQ(gameState, GS_MAIN);
    EXPECT_EQ(count("playSound"), 0);
    EXPECT_EQ(count("playMusic"), 0);
}

TEST_F(TitleTest, JapaneseAndEnglishPromptsShowTheTitle)
{
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        // Set before the rebuild, because the labels take their texts when the scene is built.
        sJniRet.language = language;
        rebuild();
        EXPECT_EQ(labelAt(80)->string(), "은빛 들판");
        EXPECT_EQ(labelAt(870)->string(), "은빛 들판");
    }
    // Other tests read the same language setting and expect Korean.
    sJniRet.language = 0;
}
