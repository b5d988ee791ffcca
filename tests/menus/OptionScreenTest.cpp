// The options screen in a running hub: the two switches (saved, music and
// click sounds), the requests to the Java side, the help view and its popup,
// and the gift-code box driven as a player types.

#include "menus/HubFixture.hpp"

#include "menus/MainMenuOption.hpp"

#include "text/MainMenuOptionDate.hpp"
#include "text/MainMenuOptionText.hpp"

#include "engine/EditBox.hpp"
#include "engine/Label.hpp"
#include "engine/TableViewCell.hpp"

#include <algorithm>
#include <string>

namespace {

using menutest::HubFixture;

// Tap points of the options screen. kField also falls on a row of the help list while that is
// open, which the last test makes use of.
constexpr engine::Vec2 kSound{56, 633};
constexpr engine::Vec2 kVibrate{142, 633};
constexpr engine::Vec2 kCafe{244, 633};
constexpr engine::Vec2 kSave{324, 633};
constexpr engine::Vec2 kHelp{404, 633};
constexpr engine::Vec2 kRank{486, 633};
constexpr engine::Vec2 kField{292, 510};
constexpr engine::Vec2 kOk{293, 465};
constexpr engine::Vec2 kHelpBack{45, 659};
constexpr engine::Vec2 kFirstHelpRow{270, 632}; // row 0 of the help list at rest

// Opens the options screen and then clears the log and the audio record, so the counts in a test
// start from the open screen. The tests press fixed points on the screen instead of calling the
// handlers, which brings hidden views and touch locks into play.
class OptionScreen : public HubFixture {
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        tapMenu(5);
        ASSERT_NE(option(), nullptr);
        host->clearLog();
        engine::Audio::shared().clearRecord();
    }
    [[nodiscard]] MainMenuOption* option() const { return hub()->option(); }

    [[nodiscard]] int audioCount(const std::string& op, const std::string& sound) const
    {
        const auto& rec = host->audioRecord();
        return static_cast<int>(std::count_if(rec.begin(), rec.end(), [&](const engine::AudioCall& c) {
            // An empty sound name matches every path, so the count then depends on the operation
            // alone.
            return c.op == op && (sound.empty() || c.path.find(sound) != std::string::npos);
        }));
    }
    /// The setting as the saved file holds it (the save is read back in).
    [[nodiscard]] int savedSetting(int i) const
    {
        // Replaces the settings in memory with those on file, so a switch that changed only the
        // live value would show its old state here.
        save().loadGame();
        return save().getSetup(i);
    }
    // The tap opens the box for typing, and without it the typed text has nowhere to go. Text
    // already in the box is not cleared first.
    void type(const std::string& text)
    {
        tap(kField);
        host->typeText(text);
        host->step();
    }
};

TEST_F(OptionScreen, SoundSwitchStopsAndStartsTheMusicAndIsSaved)
{
    // The icon shows one part of a picture that holds both states: the part at x 47 is on, the one
    // at 0 is off.
    EXPECT_EQ(option()->icon(MainMenuOption::BtnSound)->textureRect().origin.x, 47);
    tap(kSound);
    // The live value has to be checked before savedSetting(), which reloads the save and would
    // hide a difference between the two.
    EXPECT_EQ(save().getSetup(0), 0);
    EXPECT_EQ(savedSetting(0), 0);
    EXPECT_EQ(audioCount("stopMusic", ""), 1);
    EXPECT_EQ(option()->icon(MainMenuOption::BtnSound)->textureRect().origin.x, 0);
    EXPECT_EQ(audioCount("playSound", ""), 0) << "no click on the sound switch";

    tap(kVibrate); // silent: effects follow the sound setting
    EXPECT_EQ(audioCount("playSound", ""), 0);

    // Turning sound back on starts the title music again, exactly once.
    tap(kSound);
    EXPECT_EQ(savedSetting(0), 1);
    EXPECT_EQ(audioCount("playMusic", "wartitle"), 1);
    EXPECT_EQ(option()->icon(MainMenuOption::BtnSound)->textureRect().origin.x, 47);
}

TEST_F(OptionScreen, VibrationSwitchClicksBothWaysAndIsSaved)
{
    tap(kVibrate);
    EXPECT_EQ(savedSetting(1), 0);
    EXPECT_EQ(option()->icon(MainMenuOption::BtnVibrate)->textureRect().origin.x, 0);
    tap(kVibrate);
    EXPECT_EQ(savedSetting(1), 1);
    // The on frame of this switch starts at 57, not at 47 as on the sound switch, because the two
    // pictures differ in size.
    EXPECT_EQ(option()->icon(MainMenuOption::BtnVibrate)->textureRect().origin.x, 57);
    // Both taps click, off as well as on, because sound stays on throughout.
    EXPECT_EQ(audioCount("playSound", "cl.mp3"), 2);
}

TEST(OptionSwitchFrames, AnyValueButOneShowsOffInsideThePicture)
{
    struct Case {
        int setting;
        float x;
    };
    // Only 1 selects the on frame. Using the setting as a factor would go wrong for damaged
    // values: 2 * 47 = 94 starts at the very edge that the width check below allows, and -1 would
    // start left of the picture.
    const Case cases[] = {{1, 47}, {0, 0}, {2, 0}, {-1, 0}, {255, 0}};
    for (const Case& c : cases) {
        const engine::Rect r = MainMenuOption::switchFrame(c.setting, 47, 42);
        EXPECT_EQ(r.origin.x, c.x) << c.setting;
        EXPECT_LE(r.origin.x + r.size.width, 94.0f);
    }
}

// Starts the screen from a save whose two switches hold 2 and 7, values that are neither on nor
// off.
class DamagedSettings : public OptionScreen {
protected:
    void prepareSave(GameFile& s) override
    {
        s.setSetup(0, 2);
        s.setSetup(1, 7);
    }
};

TEST_F(DamagedSettings, ReadAsOffAndTurnOn)
{
    EXPECT_EQ(option()->icon(MainMenuOption::BtnSound)->textureRect().origin.x, 0);
    EXPECT_EQ(option()->icon(MainMenuOption::BtnVibrate)->textureRect().origin.x, 0);
    // One tap must lead from any value other than 1 straight to 1. A plain flip between zero and
    // nonzero would turn 2 into 0 and leave a switch that looks off still off.
    tap(kSound);
    tap(kVibrate);
    EXPECT_EQ(savedSetting(0), 1);
    EXPECT_EQ(savedSetting(1), 1);
    EXPECT_EQ(audioCount("playMusic", "wartitle"), 1);
}

TEST_F(OptionScreen, RequestsPostTheirCodeAndTheHiddenButtonsStillPost)
{
    // The two counts differ so that a mix-up shows: index 0 must arrive in suspiciousArea and
    // index 1 in intelligenceArea.
    save().setRescueStageCnt(0, 12);
    save().setRescueStageCnt(1, 3);
    struct Case {
        engine::Vec2 at;
        int code;
    };
    const Case cases[] = {{kCafe, 3}, {kSave, 7}, {kRank, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Both fields are reset before each tap, so the result of the previous case cannot pass
        // for this one. The -1 matches none of the expected codes.
        sJniRet.oneIn.store(0);
        sJniRet.appState.store(-1);
        tap(c.at);
        EXPECT_EQ(sJniRet.oneIn.load(), 1);
        EXPECT_EQ(sJniRet.appState.load(), c.code);
    }
    EXPECT_EQ(sJniRet.suspiciousArea.load(), 12);
    EXPECT_EQ(sJniRet.intelligenceArea.load(), 3);
    // Being invisible does not switch these two buttons off: the taps above on kSave and kRank
    // posted 7 and 2.
    EXPECT_FALSE(option()->button(MainMenuOption::BtnSave)->isVisible());
    EXPECT_FALSE(option()->button(MainMenuOption::BtnRank)->isVisible());
}

TEST_F(OptionScreen, HelpViewShowsTheListItsPopupAndGoesBack)
{
    tap(kHelp);
    EXPECT_FALSE(option()->mainView()->isVisible());
    EXPECT_TRUE(option()->helpList()->isVisible());
    EXPECT_TRUE(option()->helpList()->isTouchEnabled());
    ASSERT_EQ(option()->helpList()->shownCells().size(), 6u);

    tap(kSound); // the main buttons are asleep under the help view
    EXPECT_EQ(save().getSetup(0), 1);

    tap(kFirstHelpRow);
    EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_HELP);
    // The list sleeps while its popup is open, so a touch cannot open a second page beneath it.
    // Closing the popup must wake it again.
    EXPECT_FALSE(option()->helpList()->isTouchEnabled());
    tap(kPopupOk);
    EXPECT_EQ(state(), MainUIDate::MU_OPTION);
    EXPECT_TRUE(option()->helpList()->isTouchEnabled());

    tap(kHelpBack);
    EXPECT_TRUE(option()->mainView()->isVisible());
    EXPECT_FALSE(option()->helpList()->isVisible());
    // Hiding the list is not enough; its touch goes off too, so it cannot catch taps meant for the
    // main view.
    EXPECT_FALSE(option()->helpList()->isTouchEnabled());
}

TEST_F(OptionScreen, BackKeyLeavesFromEitherViewButNotFromThePopup)
{
    tap(kHelp);
    tap(kFirstHelpRow);
    back();
    EXPECT_NE(option(), nullptr) << "the popup keeps the screen";
    tap(kPopupOk);
    // Leaves for the battle screen straight from the help view, without a stop at the main view.
    back();
    EXPECT_EQ(option(), nullptr);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
}

TEST_F(OptionScreen, DuringTheHubTourTouchesAndBackAreIgnored)
{
    // Set after the screen has opened, so the checks have to happen at the moment of each touch
    // and key press. At -1 the screen answers normally.
    save().setTutoreal(100);
    tap(kSound);
    tap(kCafe);
    back();
    EXPECT_EQ(save().getSetup(0), 1);
    EXPECT_EQ(sJniRet.oneIn.load(), 0);
    EXPECT_NE(option(), nullptr);
    save().setTutoreal(-1);
}

TEST_F(OptionScreen, TypedCodeIsCleanedAndRedeemedThroughTheBox)
{
    const std::string code = MainMenuOptionDate::getCode(4);
    // The line break in the middle of the code must be dropped on entry, so that the box holds the
    // plain code.
    type(code.substr(0, 3) + "\n" + code.substr(3));
    EXPECT_EQ(option()->giftField()->text(), code);
    const int qel = save().getQel();
    tap(kOk);
    EXPECT_EQ(save().getQel(), qel + 2000);
    EXPECT_EQ(option()->giftField()->text(), "");
    EXPECT_TRUE(toastShown(MainMenuOptionText::getLineMsg1(4)));

    // Bytes that are no character stay in the box: never a code.
    const std::string code5 = MainMenuOptionDate::getCode(5);
    // 0xFF and 0xFE occur nowhere in valid UTF-8. They still use up room in the box, so no more
    // than seven characters of the code fit behind them.
    type("\xFF\xFE" + code5);
    EXPECT_EQ(option()->giftField()->text(), "\xFF\xFE" + code5.substr(0, 7));
    tap(kOk);
    EXPECT_TRUE(toastShown(MainMenuOptionText::getLineMsg(35)));
    // The refusal leaves no trace: the code stays unused and the balance keeps only the 2000 from
    // the first one.
    EXPECT_EQ(save().getGiftCode(5), 0);
    EXPECT_EQ(save().getQel(), qel + 2000);
    option()->giftField()->setText(""); // a wrong code stays in the box

    // Return ends typing; its line break never stays in the box.
    type("ABC");
    host->keyPress(engine::KeyCode::Enter);
    host->step();
    EXPECT_FALSE(option()->giftField()->isEditing());
    EXPECT_EQ(option()->giftField()->text(), "ABC");
    EXPECT_EQ(host->logCount("ABC"), 0) << "the typed text is never logged";
}

TEST_F(OptionScreen, OkAnswersUnderTheHelpViewWithTheBoxAsItWas)
{
    type(MainMenuOptionDate::getTop20Code(5));
    tap(kHelp);
    // Opening the help view ends the typing that type() had left open.
    EXPECT_FALSE(option()->giftField()->isEditing());
    tap(kField); // the hidden field takes no typing
    host->typeText("XYZ");
    host->step();
    EXPECT_FALSE(option()->giftField()->isEditing());
    EXPECT_EQ(option()->giftField()->text(), MainMenuOptionDate::getTop20Code(5));
    tap(kPopupOk); // the help row under the field opened its page
    // The main view is still hidden here, and OK redeems the text typed before the help view
    // opened.
    tap(kOk);
    // Entry 5 of the top-20 codes is recorded under gift index 19, not under 5.
    EXPECT_EQ(save().getGiftCode(19), 1);
    EXPECT_EQ(audioCount("playSound", "ready.mp3"), 1);
}

} // namespace
