/*
 * Steps the launched game frame by frame and checks the logo sequence: a black bar slides in, the
 * logo picture is revealed with its sound, and the title follows at frame 210. The fixture looks
 * nodes up afresh in the running scene and counts sounds in the host's audio record. Each test
 * launches first and then moves time on with host->step(), so its expectations depend on the
 * number of frames stepped.
 */
#include "app/GameHostFixture.hpp"

#include <string>

#include "engine/ColorLayer.hpp"
#include "engine/KeyCode.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"
#include "scenes/Logo.hpp"

namespace {

class LogoTest : public apptest::GameHost {
protected:
    // Recognised by its size, since the white backdrop is a ColorLayer too.
    [[nodiscard]] engine::ColorLayer* bar() const
    {
        return static_cast<engine::ColorLayer*>(host->find([](const engine::Node& n) {
            return dynamic_cast<const engine::ColorLayer*>(&n) != nullptr && n.contentSize() == engine::Size{270, 8};
        }));
    }
    // Null until the bar stops at frame 60, so it is tested before use.
    [[nodiscard]] engine::ProgressBar* reveal() const
    {
        return static_cast<engine::ProgressBar*>(
            host->find([](const engine::Node& n) { return dynamic_cast<const engine::ProgressBar*>(&n) != nullptr; }));
    }
    [[nodiscard]] int logoSounds() const
    {
        int n = 0;
        for (const auto& c : host->audioRecord())
            n += c.op == "playSound" && c.path == "res/sound/Logo.mp3" ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(LogoTest, TimelineAtSixtyFramesASecond)
{
    ASSERT_TRUE(host->launch());
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->position(), (engine::Vec2{540, 480})) << "just outside the right edge";
    EXPECT_EQ(bar()->color(), (engine::Rgb{0, 0, 0}));
    EXPECT_EQ(reveal(), nullptr);
    const auto* white = host->find([](const engine::Node& n) {
        return dynamic_cast<const engine::ColorLayer*>(&n) != nullptr && n.contentSize() == engine::Size{540, 960};
    });
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->color(), (engine::Rgb{255, 255, 255}));

    // Frame by frame from the launch; the title comes at 3.5 s = frame 210.
    const struct {
        // The bar covers 270 points in 60 frames, 4.5 a frame: at frame 30 it stands at 540 - 135
        // = 405. The reveal takes the next 90 frames, so frame 105 is half way: 50 percent, with y
        // at 430 + 30 = 460.
        int frame;
        float barX;
        bool revealing;
        float percent, revealY;
    } rows[] = {
        {30, 405, false, 0, 0},  {59, 274.5f, false, 0, 0}, {60, 270, true, 0, 430},
        {105, 270, true, 50, 460}, {150, 270, true, 100, 490}, {209, 270, true, 100, 490},
    };
    int at = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE("frame " + std::to_string(row.frame));
        // Rows count frames from the launch, so only the difference is stepped: from 59 to 60 is
        // one step.
        host->step(row.frame - at);
        at = row.frame;
        ASSERT_EQ(gameState, GS_LOGO);
        EXPECT_NEAR(bar()->x(), row.barX, 1e-3);
        EXPECT_FLOAT_EQ(bar()->y(), 480);
        ASSERT_EQ(reveal() != nullptr, row.revealing);
        EXPECT_EQ(logoSounds(), row.revealing ? 1 : 0);
        if (!row.revealing)
            continue;
        EXPECT_NEAR(reveal()->percent(), row.percent, 1e-3);
        EXPECT_FLOAT_EQ(reveal()->x(), 270);
        EXPECT_NEAR(reveal()->y(), row.revealY, 1e-3);
        EXPECT_EQ(reveal()->anchor(), (engine::Vec2{0, 0}));
        EXPECT_EQ(reveal()->type(), engine::ProgressBar::Type::Bar);
        EXPECT_EQ(reveal()->midpoint(), (engine::Vec2{0, 1}));
        EXPECT_EQ(reveal()->barChangeRate(), (engine::Vec2{0, 1}));
        EXPECT_EQ(reveal()->sprite()->textureName(), "res/sprite/logo/LogoText.png");
    }
    host->step();
    EXPECT_EQ(gameState, GS_TITLE);
}

TEST_F(LogoTest, InputCannotSkipItAndSoundOffOnlySilencesIt)
{
    ASSERT_TRUE(host->launch());
    GameFile::callFile()->setSetup(0, 0);
    for (int frame = 1; frame < 210; ++frame) {
        if (frame % 20 == 0)
            host->tap({270, 480});
        if (frame % 50 == 0) {
            host->keyPress(engine::KeyCode::Back);
            host->keyRelease(engine::KeyCode::Back);
        }
        host->step();
        ASSERT_EQ(gameState, GS_LOGO) << "frame " << frame;
    }
    host->step();
    EXPECT_EQ(gameState, GS_TITLE);
    EXPECT_EQ(logoSounds(), 0);
}

TEST_F(LogoTest, TheBackgroundPausesTheSequenceWhereItStood)
{
    ASSERT_TRUE(host->launch());
    // 100 + 109 = 209 frames pass in the foreground; the 500 in the background do not count, so
    // one more step reaches the title.
    host->step(100);
    host->background();
    host->step(500);
    host->foreground();
    host->step(109);
    EXPECT_EQ(gameState, GS_LOGO);
    host->step();
    EXPECT_EQ(gameState, GS_TITLE);
}
