#pragma once
// The battle's own texts: the result and pause menu captions, the continue
// question, the keys-short toast, the team skill banners and the lines of the
// training battle. Every getter reads the language at the call (see TextTable).

#include "text/TextTable.hpp"

class ShootingGameText {
public:
    ShootingGameText() = delete;

    static constexpr int kSkillCount = 14;  //!< team skills, by skill index
    static constexpr int kTutoLines = 128;  //!< rows of the training script per language

    static const char* const TXT_MENU_BTN[TextTable::kLanguages][3];
    static const char* const TXT_GAMEOVER_INFO[TextTable::kLanguages];
    static const char* const TXT_NOT_QEL[TextTable::kLanguages];
    static const char* const TXT_TOUCH[TextTable::kLanguages];
    static const char* const TXT_SKILL2[TextTable::kLanguages][kSkillCount];
    static const char* const TXT_TUTO[TextTable::kLanguages][kTutoLines];

    /// Caption of menu button i: 0 continue, 1 retry, 2 exit (Korean in every language).
    [[nodiscard]] static const char* getMenuBtnText(int i);
    /// The continue question, one %d for the Qel price; the argument is ignored.
    [[nodiscard]] static const char* getGameOverInfoText(int ignored);
    /// Toast when keys are short for a retry or the next stage (written in Korean only).
    [[nodiscard]] static const char* getNotQel();
    /// Toast asking to press the menu button (written in Korean only).
    [[nodiscard]] static const char* getTouch();
    /// Banner name of team skill i, 0..13 (written in Korean only).
    [[nodiscard]] static const char* getSkillName1(int i);
    /// Line i of the training script: 0..13 before the battle, 31..34 on the result screen.
    [[nodiscard]] static const char* getTextTutoreal(int i);
};
