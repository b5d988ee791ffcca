// Touch routing, the back key, steering and the interface side.

#include "battle/BattleControls.hpp"

#include <gtest/gtest.h>

namespace {

// Builds a screen from one letter per open layer. Case matters, since 'r' is the ready banners and
// 'R' the result screen; the order of the letters does not, and unknown letters are ignored. For
// example, "osR" opens the popup, the shop and the result screen together.
BattleScreen screen(const char* layers)
{
    BattleScreen s;
    for (const char* c = layers; *c; ++c) {
        switch (*c) {
        case 'w': s.bossWarning = true; break;
        case 'o': s.popup = true; break;
        case 'p': s.pause = true; break;
        case 'r': s.ready = true; break;
        case 's': s.shop = true; break;
        case 'R': s.result = true; break;
        default: break;
        }
    }
    return s;
}

// Rows with several layers fix which one gets the touch: the warning beats the pause menu, the
// popup beats the shop and the result, and the shop beats the result. The tutorial value matters
// only with some layers: under the ready banners 0 and 13 go to the tutorial but 30 goes nowhere,
// while on the result screen 30 and 33 go to the tutorial but 100 leaves the normal buttons
// working.
TEST(BattleControls, TouchEndedRoutes)
{
    struct Case {
        const char* name;
        const char* layers;
        int tutoFlag;
        TouchRoute route;
    };
    const Case cases[] = {
        {"running battle", "", -1, TouchRoute::Battle},
        {"boss warning swallows everything, even an open menu", "wp", -1, TouchRoute::Nothing},
        {"popup over the shop", "osR", -1, TouchRoute::Popup},
        {"pause menu", "p", -1, TouchRoute::PauseMenu},
        {"ready banners", "r", -1, TouchRoute::Nothing},
        {"ready banners during the training battle", "r", 30, TouchRoute::Nothing},
        {"pre-battle tutorial step", "r", 0, TouchRoute::PreBattleTutorial},
        {"last pre-battle tutorial step", "r", 13, TouchRoute::PreBattleTutorial},
        {"shop over the game-over box", "sR", -1, TouchRoute::Shop},
        {"result screen", "R", -1, TouchRoute::Result},
        {"training result steps", "R", 30, TouchRoute::ResultTutorial},
        {"training result last step", "R", 33, TouchRoute::ResultTutorial},
        {"hub tutorial pending: the result buttons work", "R", 100, TouchRoute::Result},
        {"hub tutorial pending: battle", "", 100, TouchRoute::Battle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BattleControls::touchEnded(screen(c.layers), c.tutoFlag), c.route);
    }
}

// Key code 6 is the one acted on, and only with a saved tutorial value of -1; 0 and 100 both block
// it. Unlike a touch, the key still works during the boss warning. The last two rows belong
// together: one press closes the shop over the result screen, and the next press does nothing.
TEST(BattleControls, BackKey)
{
    struct Case {
        const char* name;
        int code, saved;
        const char* layers;
        BackKeyAction action;
    };
    const Case cases[] = {
        {"pauses a running battle", 6, -1, "", BackKeyAction::Pause},
        {"resumes a paused one", 6, -1, "p", BackKeyAction::Resume},
        {"pauses during the boss warning", 6, -1, "w", BackKeyAction::Pause},
        {"another key", 4, -1, "", BackKeyAction::Ignore},
        {"during the training battle", 6, 0, "", BackKeyAction::Ignore},
        {"while the hub tutorial is pending", 6, 100, "", BackKeyAction::Ignore},
        {"during the ready banners", 6, -1, "r", BackKeyAction::Ignore},
        {"closes the shop", 6, -1, "sR", BackKeyAction::CloseShop},
        {"then the result screen ignores it", 6, -1, "R", BackKeyAction::Ignore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BattleControls::backKey(c.code, c.saved, screen(c.layers)), c.action);
    }
}

// A drag counts 1.2 times, so -5 moves the gun by -6, from 270 to 264. The result is held within
// 20 and 522: 25 - 12 = 13 becomes 20, and 515 + 12 = 527 becomes 522.
TEST(BattleControls, Steering)
{
    EXPECT_FLOAT_EQ(BattleControls::steerX(270.0f, 10.0f), 282.0f) << "10 points right move the gun 12";
    EXPECT_FLOAT_EQ(BattleControls::steerX(270.0f, -5.0f), 264.0f);
    EXPECT_FLOAT_EQ(BattleControls::steerX(25.0f, -10.0f), 20.0f);
    EXPECT_FLOAT_EQ(BattleControls::steerX(515.0f, 10.0f), 522.0f);
    // Tilt keeps only the sign of the movement, whatever its size.
    EXPECT_EQ(BattleControls::tilt(-1.0f), -1);
    EXPECT_EQ(BattleControls::tilt(2.0f), 1);
    EXPECT_EQ(BattleControls::tilt(0.0f), 0);
}

// The second layout is not an exact mirror of the first: 540 - 60 would put the HP label at 480,
// not 486. On both sides the bar background sits 10 to the right of the label (60 and 70, 486 and
// 496), so every position is checked by its own number.
TEST(BattleControls, InterfaceSides)
{
    const SideLayout right = BattleControls::sideLayout(0);
    EXPECT_FLOAT_EQ(right.itemX, 485.0f);
    EXPECT_FLOAT_EQ(right.hpLabelX, 60.0f);
    EXPECT_FLOAT_EQ(right.hpBarBGX, 70.0f);
    EXPECT_FALSE(right.arrowMirrored);
    EXPECT_FLOAT_EQ(right.columnX, 485.0f);
    EXPECT_FLOAT_EQ(right.comboX, 70.0f);
    const SideLayout left = BattleControls::sideLayout(1);
    EXPECT_FLOAT_EQ(left.itemX, 60.0f);
    EXPECT_FLOAT_EQ(left.hpLabelX, 486.0f);
    EXPECT_FLOAT_EQ(left.hpBarBGX, 496.0f);
    EXPECT_TRUE(left.arrowMirrored);
    EXPECT_FLOAT_EQ(left.columnX, 60.0f);
    EXPECT_FLOAT_EQ(left.comboX, 470.0f);
}

} // namespace
