#pragma once
// The training battle's script: each touch advances one step. Steps 0..14
// explain the controls before the battle (step 14 starts it as step 30),
// steps 30..33 walk the result screen to the exit button, and skipping at any
// step (or the exit button at the end) records the battle tutorial as done
// (save value 100) and goes to the hub.

class GameFile;

/// The highlight a step asks for.
enum class TutoHighlight {
    Keep,       //!< leave the current one
    Band,       //!< (0, 0), 540 x 100: the steering band
    SkillPanel, //!< over skillPanel
    ItemColumn, //!< skillPanel's corner + (0, 230), its size + (0, 60)
    Boost,      //!< boostBtn's corner, its size + (0, 60)
    ExitButton, //!< over exitBtn
    Remove,     //!< take the current one away
};

/// What else a step does.
enum class TutoCue {
    None,
    End,         //!< record the tutorial as done and go to the hub
    EndAndStopMusic, //!< the same from the result screen, battle music stopped first
    StartBattle, //!< the ready banner and ready/go sequence; guide slides out
    GuideIn,     //!< guide slides in, box and skip button grow
    GuideOut,    //!< guide slides out, box shrinks; the skip button stays
    HintToast,   //!< the "press the menu button" toast
};

/// One step of the script.
struct TutoStep {
    TutoCue cue = TutoCue::None;
    int textRow = -1; //!< row of ShootingGameText::getTextTutoreal to show, -1 none
    TutoHighlight highlight = TutoHighlight::Keep;
};

class BattleTutorial {
public:
    BattleTutorial() = delete;

    static constexpr int kFirstBattleStep = 30;
    static constexpr int kDone = 100;
    static constexpr int kGuideCharacter = 25;

    /// A touch on the ready layer while tutoFlag is 0..13: advances it.
    static TutoStep preBattle(int& tutoFlag, bool skipHit);
    /// A touch on the result layer while tutoFlag is 30..33: advances it.
    static TutoStep onResult(int& tutoFlag, bool skipHit, bool exitHit);

    /// Records the battle tutorial as done (100) in the save and saves.
    static void finish(GameFile& file, int& tutoFlag);
};
