/*
 * Moves the caller's tutoFlag through the script and returns what the touch should show; carrying
 * out the cue is left to the caller. A skip hit is tested first and leaves the flag alone, since
 * finish is what sets and saves the final value.
 */
#include "battle/BattleTutorial.hpp"

#include "data/GameFile.hpp"

namespace {

constexpr int kLastTextStep = 14;

} // namespace

TutoStep BattleTutorial::preBattle(int& tutoFlag, bool skipHit)
{
    TutoStep step;
    if (skipHit) {
        step.cue = TutoCue::End;
        return step;
    }
    if (tutoFlag < 0 || tutoFlag >= kLastTextStep)
        return step; // not a pre-battle step: nothing to advance
    // Raised before use, so text and highlight belong to the step just entered: a touch at 1 gives
    // row 2 and the Band.
    ++tutoFlag;
    step.textRow = tutoFlag;
    switch (tutoFlag) {
    case 2: step.highlight = TutoHighlight::Band; break;
    case 3: step.highlight = TutoHighlight::SkillPanel; break;
    case 6: step.highlight = TutoHighlight::ItemColumn; break;
    case 9: step.highlight = TutoHighlight::Boost; break;
    case 10: step.highlight = TutoHighlight::Remove; break;
    case kLastTextStep:
        // textRow already holds 14, so the last text is still returned while the flag jumps to
        // onResult's first case.
        tutoFlag = kFirstBattleStep;
        step.cue = TutoCue::StartBattle;
        break;
    default: break;
    }
    return step;
}

TutoStep BattleTutorial::onResult(int& tutoFlag, bool skipHit, bool exitHit)
{
    TutoStep step;
    if (skipHit) {
        step.cue = TutoCue::EndAndStopMusic;
        return step;
    }
    switch (tutoFlag) {
    case 30:
        tutoFlag = 31;
        step.textRow = 31;
        step.cue = TutoCue::GuideIn;
        break;
    case 31:
        tutoFlag = 32;
        step.textRow = 32;
        step.highlight = TutoHighlight::ExitButton;
        break;
    case 32:
        tutoFlag = 33;
        step.cue = TutoCue::GuideOut;
        break;
    case 33:
        // The flag stays at 33, so touches off the exit button repeat the toast.
        step.cue = exitHit ? TutoCue::EndAndStopMusic : TutoCue::HintToast;
        break;
    default: break;
    }
    return step;
}

void BattleTutorial::finish(GameFile& file, int& tutoFlag)
{
    tutoFlag = kDone;
    file.setTutoreal(kDone);
    file.saveGame();
}
