// The troops screen's text tables (the talk lines are in
// MainMenuTroopsTalkTable.cpp). Language-major: [0 Korean][1 Japanese]
// [2 English]; an entry left out is an empty text. UTF-8.

#include "text/MainMenuTroopsText.hpp"

const char* const MainMenuTroopsText::TXT_MENU_LOCAL_NAME[TextTable::kLanguages][3] = {
    //          0 organizing     1 dormitory     2 garage
    /* ko */ {  "편성",          "숙소",         "창고"    },
    /* ja */ {},
    /* en */ {  "ORGANIZING",    "DORMITORY",    "GARAGE"  },
};

const char* const MainMenuTroopsText::TXT_MENU_ENGLISH_NAME[3] = {
    /* 0 */ "ORGANIZING",
    /* 1 */ "DORMITORY",
    /* 2 */ "GARAGE",
};

const char* const MainMenuTroopsText::TXT_PATOON_MENU_LOCAL_NAME[TextTable::kLanguages] = {
    /* ko */ "부대",
    /* ja */ nullptr,
    /* en */ nullptr,
};

const char* const MainMenuTroopsText::TXT_PATOON_MENU_ENGLISH_NAME[TextTable::kLanguages] = {
    /* ko */ "Patoon",
    /* ja */ nullptr,
    /* en */ nullptr,
};

const char* const MainMenuTroopsText::TXT_DORMITORY_MENU_LOCAL_NAME[TextTable::kLanguages][5] = {
    //          0 talk     1 gift     2 info     3 back
    /* ko */ {  "대화",    "선물",    "정보",    "뒤로"  },
    /* ja */ {},
    /* en */ {},
};

const char* const MainMenuTroopsText::TXT_DORMITORY_MENU_ENGLISH_NAME[6] = {
    /* 0 */ "Talk",
    /* 1 */ "Information",
    /* 2 */ "Costume",
    /* 3 */ "Gift",
    /* 4 */ "Back",
};

// The Japanese and English rows swap the costume and gift captions.
const char* const MainMenuTroopsText::TXT_DOMITORY_MENU_BTN[TextTable::kLanguages][6] = {
    //          0            1              2           3          4
    /* ko */ {  "대화",      "정보",        "코스튬",   "선물",    "뒤로"  },
    /* ja */ {  "会話",      "情報",        "ギフト",   "코스튬",  "戻る"  },
    /* en */ {  "Talk",      "Infomation",  "Gift",     "코스튬",  "Back"  },
};

// Labels only: the screens pass them as %s next to the value, so no row
// carries a conversion of its own.
const char* const MainMenuTroopsText::TXT_DUMMY_TEAM_INFO_TEXT[TextTable::kLanguages][kStats] = {
    /* ko */ {
        /* 0 attack      */ "미사일공격",
        /* 1 HP          */ "전투기체력",
        /* 2 attackSpeed */ "미사일연사",
        /* 3 item        */ "아이템공격",
        /* 4 skill       */ "필살기공격",
        /* 5 skillWait   */ "필살기대기",
        /* 6 get         */ "구출성공률",
        /* 7 obtain      */ "조달카운트",
        /* 8 addDamage   */ "속성데미지",
    },
    /* ja */ {
        /* 0 attack      */ "攻撃力",
        /* 1 HP          */ "機体体力",
        /* 2 attackSpeed */ "攻撃速度",
        /* 3 item        */ "アイテム攻撃",
        /* 4 skill       */ "必殺技攻撃",
        /* 5 skillWait   */ "必殺技待機",
        /* 6 get         */ "救出成功率",
        /* 7 obtain      */ "調達カウント",
        /* 8 addDamage   */ "属性ダメージ",
    },
    /* en */ {
        /* 0 attack      */ "attack",
        /* 1 HP          */ "HP",
        /* 2 attackSpeed */ "attack speed",
        /* 3 item        */ "Item Power",
        /* 4 skill       */ "Skill Power",
        /* 5 skillWait   */ "Skill Wait Time",
        /* 6 get         */ "Dummy Get up",
        /* 7 obtain      */ "Support Count Down",
        /* 8 addDamage   */ "Add Property Damage",
    },
};

const char* const MainMenuTroopsText::TXT_DUMMY_TEAM_INFO_NUMBER[kStats] = {
    /* 0 attack      */ "%.1f%%",
    /* 1 HP          */ "%.1f%%",
    /* 2 attackSpeed */ "%.2f%%",
    /* 3 item        */ "%.1f%%",
    /* 4 skill       */ "%.1f%%",
    /* 5 skillWait   */ "%.2f%%",
    /* 6 get         */ "%.1f%%",
    /* 7 obtain      */ "%.1f%%",
    /* 8 addDamage   */ "%.1f%%",
};

const char* const MainMenuTroopsText::TXT_GARAGE_GIFT[TextTable::kLanguages] = {
    /* ko */ "선물",
    /* ja */ nullptr,
    /* en */ nullptr,
};

const char* const MainMenuTroopsText::TXT_GARAGE_ITEM[TextTable::kLanguages] = {
    /* ko */ "아이템",
    /* ja */ nullptr,
    /* en */ "ITEM",
};

const char* const MainMenuTroopsText::TXT_ING[TextTable::kLanguages] = {
    /* ko */ "조달중",
    /* ja */ "Ing..",
    /* en */ "Ing..",
};

const char* const MainMenuTroopsText::TXT_TEAM_NUMBER[TextTable::kLanguages] = {
    /* ko */ "%d팀",
    /* ja */ "%dTeam",
    /* en */ "Team%d",
};

const char* const MainMenuTroopsText::TXT_MSG[TextTable::kLanguages][32] = {
    /* ko */ {
        /*  0 */ "조달중인 더미는 팀을 변경할 수 없습니다.",
        /*  1 */ "원하는 선물을 주시겠습니까?\n(%s x%d)",
        /*  2 */ "선물의 개수가 부족합니다.",
        /*  3 */ "팀원의 평균 레벨이 40 이상 이어야 합니다.",
        /*  4 */ "팀원의 평균 레벨이 80 이상 이어야 합니다.",
        /*  5 */ "현재 진행 중인 조달을 취소하시겠습니까?",
        /*  6 */ "(취소하면 전투횟수는 초기화됩니다.)",
        /*  7 */ "조달완료!\n보상 지급이 완료되었습니다.",
        /*  8 */ "현재 팀은 다른창고에서 조달 중 입니다.",
        /*  9 */ "열쇠가 부족합니다.",
        /* 10 */ "부대가 잠겨있습니다.\n상점페이지로 이동하여 구매하시겠습니까?",
    },
    /* ja */ {
        /*  0 */ "調達中のダミーはチームを変更できません。",
        /*  1 */ "欲しがっているプレゼントをあげますか？\n(%s x%d)",
        /*  2 */ "プレゼントの数が足りません。",
        /*  3 */ "チームメンバーの平均レベルが40以上必要です。",
        /*  4 */ "チームメンバーの平均レベルが80以上必要です。",
        /*  5 */ "現在進行中の調達をキャンセルしますか？",
        /*  6 */ "（キャンセルすると戦闘回数はリセットされます。）",
        /*  7 */ "調達完了！\n報酬の支給が完了しました。",
        /*  8 */ "現在のチームは他の倉庫で調達中です。",
        /*  9 */ "鍵が足りません。",
        /* 10 */ "部隊がロックされています。\nショップページに移動して購入しますか？",
    },
    /* en */ {
        /*  0 */ "A procured dummy can not change the team.",
        /*  1 */ "Could you give me the gift you want?(%s x%d)",
        /*  2 */ "The number of gifts is insufficient.",
        /*  3 */ "Average level of team members is 40.",
        /*  4 */ "Average level of team members is 80.",
        /*  5 */ "Are you sure you want to cancel the current procurement?",
        /*  6 */ "(If canceled, the battle count will be reset.)",
        /*  7 */ "Procurement is complete!\nYour compensation payment is complete.",
        /*  8 */ "Procurement from another warehouse.",
        /*  9 */ "There is not enough key.",
        /* 10 */ "The unit is locked.\nGo to the store page and buy?",
    },
};

const char* const MainMenuTroopsText::TXT_GIFT_NAME[TextTable::kLanguages][kGiftKinds] = {
    /* ko */ {
        /* 0 */ "꽃",
        /* 1 */ "아이스크림",
        /* 2 */ "케익",
        /* 3 */ "프레즐",
        /* 4 */ "커피",
        /* 5 */ "오일",
        /* 6 */ "사탕",
        /* 7 */ "초코렛",
    },
    /* ja */ {
        /* 0 */ "花",
        /* 1 */ "アイスクリーム",
        /* 2 */ "ケーキ",
        /* 3 */ "プレッツェル",
        /* 4 */ "コーヒー",
        /* 5 */ "オイル",
        /* 6 */ "キャンディ",
        /* 7 */ "チョコレート",
    },
    /* en */ {
        /* 0 */ "Flower",
        /* 1 */ "Ice cream",
        /* 2 */ "Cake",
        /* 3 */ "Pretzel",
        /* 4 */ "Coffee",
        /* 5 */ "Oil",
        /* 6 */ "Candy",
        /* 7 */ "Chocolate",
    },
};

// Item kinds 8..14 of the save's item counters.
const char* const MainMenuTroopsText::TXT_ITEM_NAME[TextTable::kLanguages][7] = {
    /* ko */ {
        /* 0 kind  8 */ "조달횟수 감소",
        /* 1 kind  9 */ "리셋",
        /* 2 kind 10 */ "지원사격",
        /* 3 kind 11 */ "연사",
        /* 4 kind 12 */ "핵",
        /* 5 kind 13 */ "공구상자",
        /* 6 kind 14 */ "시간단축",
    },
    /* ja */ {},
    /* en */ {},
};

const char* const MainMenuTroopsText::TXT_GARAGE_TITLE[TextTable::kLanguages][2] = {
    //          0 gifts      1 items
    /* ko */ {  "선물",      "아이템"    },
    /* ja */ {  "ギフト",    "アイテム"  },
    /* en */ {  "Gift",      "Item"      },
};
