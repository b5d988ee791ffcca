// The factory's text tables. Language-major: [0 Korean][1 Japanese][2 English];
// an entry left out is an empty text. UTF-8.

#include "text/MainMenuFactoryText.hpp"

const char* const MainMenuFactoryText::TXT_MENU_LOCAL_NAME[TextTable::kLanguages][4] = {
    //          0 dummy          1 equipment      2 aircraft         3 reset
    /* ko */ {  "더미강화",      "장비강화",      "전투기강화",      "더미초기화"  },
    /* ja */ {},
    /* en */ {},
};

const char* const MainMenuFactoryText::TXT_MENU_ENGLISH_NAME[4] = {
    /* 0 */ "POWER UP",
    /* 1 */ "POWER UP",
    /* 2 */ "POWER UP",
    /* 3 */ "RESET",
};

const char* const MainMenuFactoryText::TXT_AIR_TITLE[TextTable::kLanguages] = {
    /* ko */ "설명",
    /* ja */ nullptr,
    /* en */ nullptr,
};

const char* const MainMenuFactoryText::TXT_AIR_LV[TextTable::kLanguages] = {
    /* ko */ "레벨 %d",
    /* ja */ nullptr,
    /* en */ nullptr,
};

// Korean prints attack and HP whole and the fire rate without a percent sign;
// the other languages print all five with one decimal and a percent sign.
const char* const MainMenuFactoryText::TXT_AIR_INFO[TextTable::kLanguages][5] = {
    /* ko */ {
        /* 0 attack    */ "공격력 : %.0f",
        /* 1 HP        */ "체력 : %.0f",
        /* 2 crit rate */ "크리확률 : %.1f%%",
        /* 3 crit dmg  */ "크리데미지 : %.1f%%",
        /* 4 fire rate */ "연사속도 : %.1f",
    },
    /* ja */ {
        /* 0 attack    */ "공격력 : %.1f%%",
        /* 1 HP        */ "체력 : %.1f%%",
        /* 2 crit rate */ "크리확률 : %.1f%%",
        /* 3 crit dmg  */ "크리데미지 : %.1f%%",
        /* 4 fire rate */ "연사속도 : %.1f%%",
    },
    /* en */ {
        /* 0 attack    */ "공격력 : %.1f%%",
        /* 1 HP        */ "체력 : %.1f%%",
        /* 2 crit rate */ "크리확률 : %.1f%%",
        /* 3 crit dmg  */ "크리데미지 : %.1f%%",
        /* 4 fire rate */ "연사속도 : %.1f%%",
    },
};

const char* const MainMenuFactoryText::TXT_AIR_UP_MENU[TextTable::kLanguages][5] = {
    //          0 attack     1 HP       2 crit rate     3 crit dmg        4 fire rate
    /* ko */ {  "공격력",    "체력",    "크리\n확률",   "크리\n데미지",   "연사속도"  },
    /* ja */ {  "공격력",    "체력",    "크리\n확률",   "크리\n데미지",   "연사속도"  },
    /* en */ {  "공격력",    "체력",    "크리\n확률",   "크리\n데미지",   "연사속도"  },
};

const char* const MainMenuFactoryText::TXT_AIR_UP_BTN[TextTable::kLanguages] = {
    /* ko */ "강화",
    /* ja */ nullptr,
    /* en */ nullptr,
};

const char* const MainMenuFactoryText::TXT_DUMMY[TextTable::kLanguages] = {
    /* ko */ "필요더미:%s개",
    /* ja */ nullptr,
    /* en */ nullptr,
};

const char* const MainMenuFactoryText::TXT_MSG[TextTable::kLanguages][32] = {
    /* ko */ {
        /*  0 */ "조달중인 더미는 팀을 변경할 수 없습니다.",
        /*  1 */ "원하는 선물을 주시겠습니까?\n(%s x%d)",
        /*  2 */ "선물의 개수가 부족합니다.",
        /*  3 */ "공구가 %.0f개 부족합니다.",
        /*  4 */ "더미의 체력이 최대치 입니다.",
        /*  5 */ "공구 : %.0f개\n지불금액 : %s",
        /*  6 */ "게임머니가 부족합니다.",
        /*  7 */ "레벨이 최대치입니다.",
        /*  8 */ "더미 : %d개\n지불금액 : %s",
        /*  9 */ "더미가 %d개 부족합니다.",
        /* 10 */ "게임머니가 부족합니다.",
        /* 11 */ "장비 : %d개\n지불금액 : %s",
        /* 12 */ "장비 : %d개\n지불금액 : %s",
        /* 13 */ "조달중에는 초기화 할 수 없습니다.",
        /* 14 */ "리셋아이템 : %d개\n게임머니:%s",
        /* 15 */ "LV %d\n미사일공격:%.2f%%\n전투기체력:%.2f%%\n미사일연사:%.2f%%\n아이템공격:%.2f%%\n필살기공격:%.2f%%\n필살기대기:%.2f%%\n구출성공률:%.2f%%\n조달카운트:%.2f%%\n속성데미지:%.2f%%",
        /* 16 */ "초기화 아이템이 부족합니다.",
    },
    /* ja */ {
        /*  0 */ "調達中のダミーはチームを変更できません。",
        /*  1 */ "欲しがっているプレゼントをあげますか？\n(%s x%d)",
        /*  2 */ "プレゼントの数が足りません。",
        /*  3 */ "工具が%.0f個足りません。",
        /*  4 */ "ダミーの体力が最大です。",
        /*  5 */ "工具 : %.0f個\n支払金額 : %s",
        /*  6 */ "ゲームマネーが足りません。",
        /*  7 */ "レベルが最大です。",
        /*  8 */ "ダミー : %d個\n支払金額 : %s",
        /*  9 */ "ダミーが%d個足りません。",
        /* 10 */ "ゲームマネーが足りません。",
    },
    /* en */ {
        /*  0 */ "A procured dummy can not change the team.",
        /*  1 */ "Could you give me the gift you want?(%s x%d)",
        /*  2 */ "The number of gifts is insufficient.",
        /*  3 */ "%.0f tools are missing.",
        /*  4 */ "The stamina of the pile is maximum.",
        /*  5 */ "Tool : %.0f\nPayment amount : %s",
        /*  6 */ "There is not enough money for the game.",
        /*  7 */ "The level is maximum.",
        /*  8 */ "Dummy : %dEA\nPayment amount : %s",
        /*  9 */ "%d pile is missing.",
        /* 10 */ "There is not enough money for the game.",
    },
};

const char* const MainMenuFactoryText::TXT_Bou[TextTable::kLanguages] = {
    /* ko */ "보유:",
    /* ja */ "保有:",
    /* en */ "Count:",
};
