// The battle lobby's text tables (the stage titles are made by their rule in
// MainMenuBettleText.cpp). Language-major: [0 Korean][1 Japanese][2 English];
// an entry left out is an empty text. UTF-8.

#include "text/MainMenuBettleText.hpp"

const char* const MainMenuBettleText::TXT_SUB_UI_LOCAL_NAME[TextTable::kLanguages][kModes][kSubs] = {
    /* ko */ {
        /* 0 defence  */ {"일반",            "총력",            "핵"     },
        /* 1 attack   */ {"일반",            "급습",            "핵"     },
        /* 2 rescue   */ {"의심지역",        "첩보지역",        nullptr  },
        /* 3 procure  */ {"소형",            "중형",            "대형"   },
    },
    /* ja */ {
        /* 0 defence  */ {"通常",            "総力",            "核"     },
        /* 1 attack   */ {"通常",            "急襲",            "核"     },
        /* 2 rescue   */ {"疑惑地域",        "諜報地域",        nullptr  },
        /* 3 procure  */ {"小型",            "中型",            "大型"   },
    },
    /* en */ {
        /* 0 defence  */ {"Nomal",           "Emergency",       "Nucleus"},
        /* 1 attack   */ {"Nomal",           "Swoop",           "Nucleus"},
        /* 2 rescue   */ {"Suspicious Area", "Spy Area",        nullptr  },
        /* 3 procure  */ {"Small",           "Medium",          "Large"  },
    },
};

// Drawn in brackets after the local name, in every language.
const char* const MainMenuBettleText::TXT_SUB_UI_ENGLISH_NAME[kModes][kSubs] = {
    /* 0 defence  */ {"Nomal",           "Emergency",       "Nucleus"},
    /* 1 attack   */ {"Nomal",           "Swoop",           "Nucleus"},
    /* 2 rescue   */ {"Suspicious Area", "Spy Area",        nullptr  },
    /* 3 procure  */ {"Small",           "Medium",          "Large"  },
};

// Defence and Attack take the grouped clear count as a text; Rescue takes the
// capture chance as a float.
const char* const MainMenuBettleText::TXT_SCROLL_COUNT[TextTable::kLanguages][kModes] = {
    //          0 defence      1 attack       2 rescue           3 procure
    /* ko */ {  "방어 수 %s",  "공격 수 %s",  "구출 %.1f%%",     "조달"  },
    /* ja */ {  "防御数 %s",   "攻撃数 %s",   "救出 %.1f%%",     nullptr },
    /* en */ {  "Def %s",      "attack %s",   "Rescue %.1f%%",   nullptr },
};

const char* const MainMenuBettleText::TXT_STAR[TextTable::kLanguages] = {
    /* ko */ "평가",
    /* ja */ nullptr,
    /* en */ nullptr,
};

const char* const MainMenuBettleText::TXT_RE_TITLE[TextTable::kLanguages][2] = {
    //          0 suspicious area             1 spy area
    /* ko */ {  "%d-%d 의심지역 더미구출",    "%d-%d 첩보지역 더미구출"  },
    /* ja */ {  "%d-%d 의심지역 더미구출",    "%d-%d 첩보지역 더미구출"  },
    /* en */ {  "%d-%d 의심지역 더미구출",    "%d-%d 첩보지역 더미구출"  },
};

const char* const MainMenuBettleText::TXT_MAG[TextTable::kLanguages] = {
    /* ko */ "제%d막",
    /* ja */ "第%d幕",
    /* en */ "Act %d",
};

const char* const MainMenuBettleText::TXT_PROCURE_TITLE[TextTable::kLanguages][3] = {
    //          0 small            1 medium           2 large
    /* ko */ {  "소형창고조달",    "중형창고조달",    "대형창고조달"  },
    /* ja */ {},
    /* en */ {  ".",               ".",               "."             },
};

const char* const MainMenuBettleText::TXT_PROCURE_WIN_CNT[TextTable::kLanguages] = {
    /* ko */ "남은 승리횟수 : %s",
    /* ja */ "残りの勝利回数：%s",
    /* en */ "Number of Win count: %s",
};

const char* const MainMenuBettleText::TXT_PROCURE_SUB[TextTable::kLanguages] = {
    /* ko */ "보상",
    /* ja */ "補償",
    /* en */ "reward",
};

const char* const MainMenuBettleText::TXT_PROCURE_TEAM[TextTable::kLanguages] = {
    /* ko */ "팀 %d",
    /* ja */ "チーム %d",
    /* en */ "Team %d",
};

const char* const MainMenuBettleText::TXT_PROCURE_BTN[TextTable::kLanguages][3] = {
    //          0 start        1 abandon        2 complete
    /* ko */ {  "임무시작",    "임무포기",      "임무완료"  },
    /* ja */ {  "任務開始",    "任務放棄",      "任務完了"  },
    /* en */ {  "Start",       "Abandonment",   "Complete"  },
};

const char* const MainMenuBettleText::TXT_PROCURE_REFRESH_BTN[TextTable::kLanguages][2] = {
    //          0 refresh      1 quick completion
    /* ko */ {  "새로고침",    "빠른완료"          },
    /* ja */ {  "更新",        "クイック完了"      },
    /* en */ {  "REFRESH",     "Quick completion"  },
};

const char* const MainMenuBettleText::TXT_MSG[TextTable::kLanguages][16] = {
    /* ko */ {
        /*  0 */ "잠겨있습니다.",
        /*  1 */ "팀원을 모두 배정해주세요.",
        /*  2 */ "팀원의 평균 레벨이 20 이상 이어야 합니다.",
        /*  3 */ "팀원의 평균 레벨이 40 이상 이어야 합니다.",
        /*  4 */ "팀원의 평균 레벨이 80 이상 이어야 합니다.",
        /*  5 */ "현재 진행 중인 조달을 취소하시겠습니까?",
        /*  6 */ "(취소하면 전투횟수는 초기화됩니다.)",
        /*  7 */ "조달완료!\n보상 지급이 완료되었습니다.",
        /*  8 */ "현재 팀은 다른창고에서 조달 중 입니다.",
        /*  9 */ "열쇠가 부족합니다.",
        /* 10 */ "QEL이 부족합니다.",
        /* 11 */ "전투횟수경감 아이템이 부족합니다.",
        /* 12 */ "팀원을 구성하셔야 합니다.",
        /* 13 */ "게임을 종료하시겠습니까?",
    },
    /* ja */ {
        /*  0 */ "ロックされています。",
        /*  1 */ "チームメンバーを全員配置してください。",
        /*  2 */ "チームメンバーの平均レベルが20以上必要です。",
        /*  3 */ "チームメンバーの平均レベルが40以上必要です。",
        /*  4 */ "チームメンバーの平均レベルが80以上必要です。",
        /*  5 */ "現在進行中の調達をキャンセルしますか？",
        /*  6 */ "（キャンセルすると戦闘回数はリセットされます。）",
        /*  7 */ "調達完了！\n報酬の支給が完了しました。",
        /*  8 */ "現在のチームは他の倉庫で調達中です。",
        /*  9 */ "鍵が足りません。",
        /* 10 */ "QELが足りません。",
        /* 11 */ "戦闘回数軽減アイテムが足りません。",
    },
    /* en */ {
        /*  0 */ "It is locked.",
        /*  1 */ "Equip all your team members.",
        /*  2 */ "Average level of team members is 20.",
        /*  3 */ "Average level of team members is 40.",
        /*  4 */ "Average level of team members is 80.",
        /*  5 */ "Are you sure you want to cancel the current procurement?",
        /*  6 */ "(If canceled, the battle count will be reset.)",
        /*  7 */ "Procurement is complete!\nYour compensation payment is complete.",
        /*  8 */ "Procurement from another warehouse.",
        /*  9 */ "There is not enough key.",
        /* 10 */ "There is not enough QEL.",
        /* 11 */ "There is not enough Reduced number of combat items.",
    },
};

const char* const MainMenuBettleText::TXT_PROCURE_INFO[TextTable::kLanguages][3] = {
    /* ko */ {
        /* 0 small  */ "방어:일반, 공격:일반\n빠른완료:%d/%d",
        /* 1 medium */ "방어:총력 공격:급습\n빠른완료:%d/%d",
        /* 2 large  */ "구출:의심지역, 첩보지역\n빠른완료:%d/%d",
    },
    /* ja */ {
        /* 0 small  */ "방어:일반, 공격:일반\n빠른완료:%d/%d",
        /* 1 medium */ "방어:총력 공격:급습\n빠른완료:%d/%d",
        /* 2 large  */ "구출:의심지역, 첩보지역\n빠른완료:%d/%d",
    },
    /* en */ {
        /* 0 small  */ "방어:일반, 공격:일반\n빠른완료:%d/%d",
        /* 1 medium */ "방어:총력 공격:급습\n빠른완료:%d/%d",
        /* 2 large  */ "구출:의심지역, 첩보지역\n빠른완료:%d/%d",
    },
};

const char* const MainMenuBettleText::TXT_PROCURE_ING[TextTable::kLanguages][3] = {
    //          0 small              1 medium             2 large
    /* ko */ {  "  소형\n진행중",    "  중형\n진행중",    "  대형\n진행중"  },
    /* ja */ {  "  小型\n進行中",    "  中型\n進行中",    "  大型\n進行中"  },
    /* en */ {  "Small\nIng..",      "Medium\nIng..",     "Large\nIng.."    },
};
