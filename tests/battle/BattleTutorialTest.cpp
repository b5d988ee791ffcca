// The training battle's script.

#include "data/SaveTestSupport.hpp"

#include "battle/BattleTutorial.hpp"

namespace {

using Tutorial = savetest::SaveFixture;

// The flag is passed by reference and is the script's whole memory: each touch moves it on by one
// and returns the text row of the same number. Thirteen touches show text; the fourteenth starts
// the battle and jumps the flag to 30, where the result steps pick up.
TEST_F(Tutorial, PreBattleStepsWalkToTheBattle)
{
    int flag = 0;
    // Indexed by step number, so slot 0 stays unused; filling it first and checking later keeps
    // the highlights apart from the walk.
    TutoHighlight highlights[15] = {};
    for (int touch = 1; touch <= 13; ++touch) {
        const TutoStep step = BattleTutorial::preBattle(flag, false);
        EXPECT_EQ(flag, touch);
        EXPECT_EQ(step.textRow, touch);
        EXPECT_EQ(step.cue, TutoCue::None);
        highlights[touch] = step.highlight;
    }
    EXPECT_EQ(highlights[2], TutoHighlight::Band);
    EXPECT_EQ(highlights[3], TutoHighlight::SkillPanel);
    EXPECT_EQ(highlights[6], TutoHighlight::ItemColumn);
    EXPECT_EQ(highlights[9], TutoHighlight::Boost);
    EXPECT_EQ(highlights[10], TutoHighlight::Remove);
    EXPECT_EQ(highlights[1], TutoHighlight::Keep);
    EXPECT_EQ(highlights[13], TutoHighlight::Keep);

    const TutoStep start = BattleTutorial::preBattle(flag, false);
    EXPECT_EQ(start.cue, TutoCue::StartBattle);
    EXPECT_EQ(start.textRow, 14) << "the empty row while the box shrinks";
    // Not 14: the jump separates the steps before the battle from those after it.
    EXPECT_EQ(flag, 30);

    const TutoStep after = BattleTutorial::preBattle(flag, false);
    EXPECT_EQ(after.cue, TutoCue::None);
    EXPECT_EQ(flag, 30) << "touches during the ready banners do nothing";
}

// Skipping ends the script from any step without moving the flag. On the result screen the cue
// differs, because the music has to stop there too.
TEST_F(Tutorial, SkipEndsAtAnyStep)
{
    for (int start : {0, 5, 13}) {
        int flag = start;
        EXPECT_EQ(BattleTutorial::preBattle(flag, true).cue, TutoCue::End);
        EXPECT_EQ(flag, start);
    }
    int flag = 32;
    EXPECT_EQ(BattleTutorial::onResult(flag, true, false).cue, TutoCue::EndAndStopMusic);
}

// The second argument is skip and the third says whether the exit button was touched. Until the
// flag reaches 33 an exit touch counts like any other, so the player cannot leave before the text
// is through. At 33 only the exit button ends the script; other touches repeat the hint and leave
// the flag where it is.
TEST_F(Tutorial, ResultStepsWaitForTheExitButton)
{
    int flag = 30;
    TutoStep s = BattleTutorial::onResult(flag, false, true);
    EXPECT_EQ(flag, 31);
    EXPECT_EQ(s.cue, TutoCue::GuideIn);
    EXPECT_EQ(s.textRow, 31);
    s = BattleTutorial::onResult(flag, false, false);
    EXPECT_EQ(flag, 32);
    EXPECT_EQ(s.textRow, 32);
    EXPECT_EQ(s.highlight, TutoHighlight::ExitButton);
    s = BattleTutorial::onResult(flag, false, true);
    EXPECT_EQ(flag, 33);
    EXPECT_EQ(s.cue, TutoCue::GuideOut) << "an early exit touch only walks on";
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(BattleTutorial::onResult(flag, false, false).cue, TutoCue::HintToast);
    EXPECT_EQ(BattleTutorial::onResult(flag, false, true).cue, TutoCue::EndAndStopMusic);

    // 100 is the finished state, in which even the exit button no longer gives a cue.
    int other = 100;
    EXPECT_EQ(BattleTutorial::onResult(other, false, true).cue, TutoCue::None);
    EXPECT_EQ(other, 100);
}

// Finishing has to update three places: the caller's flag, the save object and the stored file.
// The file is checked through its raw bytes, since asking the save object again would not show
// that anything was written.
TEST_F(Tutorial, FinishingRecordsItInTheFile)
{
    int flag = 33;
    BattleTutorial::finish(*save, flag);
    EXPECT_EQ(flag, 100);
    EXPECT_EQ(save->getTutoreal(), 100);
    std::int32_t stored = 0;
    const savetest::Bytes image = fileImage();
    // Copied out by memcpy because a position in a byte buffer need not be aligned for an int.
    std::memcpy(&stored, image.data() + offsetof(SaveData, tutoreal), sizeof stored);
    EXPECT_EQ(stored, 100);
}

} // namespace
