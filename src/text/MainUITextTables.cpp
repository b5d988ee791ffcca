// The hub's text tables (costume titles in MainUICostumeTitles.cpp).
// Language-major: [0 Korean][1 Japanese][2 English]; an entry left out is an
// empty text. UTF-8.

#include "text/MainUIText.hpp"

const char* const MainUIText::TXT_MUT_DOWN_MENU[TextTable::kLanguages][kPages] = {
    //          0 battle     1 troops     2 factory    3 shop        4 mission       5 options
    /* ko */ {  "전투",      "부대",      "공장",      "상점",       "미션",         "옵션"    },
    /* ja */ {  "戦闘",      "部隊",      "工場",      "ショップ",   "ミッション",   "設定"    },
    /* en */ {  "BATTLE",    "TROOPS",    "FACTORY",   "SHOP",       "MISSION",      "OPTION"  },
};

const char* const MainUIText::TXT_MUT_TITLE_ENGLISH[kPages] = {
    /* 0 */ "BATTLE",
    /* 1 */ "TROOPS",
    /* 2 */ "FACTORY",
    /* 3 */ "SHOP",
    /* 4 */ "MISSION",
    /* 5 */ "OPTION",
};

// The Japanese and English rows hold Korean names too, in an older
// arrangement of the tabs.
const char* const MainUIText::TXT_MENU_LOCAL_NAME[TextTable::kLanguages][kPages][kTabs] = {
    /* ko */ {
        /* 0 battle  */ {"방어",        "공격",      "더미구출",    "조달"                  },
        /* 1 troops  */ {"편성",        "숙소",      "창고"                                 },
        /* 2 factory */ {"전투기강화",  "장비강화",  "더미강화",    "더미리셋"              },
        /* 3 shop    */ {"패키지",      "QEL",       "더미",        "장비",  "환전",  "기타"},
        /* 4 mission */ {"일반",        "반복",      "스테이지"                             },
        /* 5 options */ {},
    },
    /* ja */ {
        /* 0 battle  */ {"방어",        "공격",      "구출",        "조달"                  },
        /* 1 troops  */ {"편성",        "숙소",      "창고"                                 },
        /* 2 factory */ {"더미강화",    "장비강화",  "전투기강화"                           },
        /* 3 shop    */ {"패키지",      "QEL",       "더미",        "장비",  "기타"         },
        /* 4 mission */ {"일반",        "반복",      "스테이지",    "스페셜"                },
        /* 5 options */ {},
    },
    /* en */ {
        /* 0 battle  */ {"방어",        "공격",      "구출",        "조달"                  },
        /* 1 troops  */ {"편성",        "숙소",      "창고"                                 },
        /* 2 factory */ {"더미강화",    "장비강화",  "전투기강화"                           },
        /* 3 shop    */ {"패키지",      "QEL",       "더미",        "장비",  "기타"         },
        /* 4 mission */ {"일반",        "반복",      "스테이지",    "스페셜"                },
        /* 5 options */ {},
    },
};

const char* const MainUIText::TXT_MENU_ENGLISH_NAME[kPages][kTabs] = {
    /* 0 battle  */ {"DEFENSE",     "ATTACK",    "RESCUE",      "PROCURE"                         },
    /* 1 troops  */ {"ORGANIZING",  "DORMITORY", "GARAGE"                                         },
    /* 2 factory */ {"POWER UP",    "POWER UP",  "POWER UP",    "RESET"                           },
    /* 3 shop    */ {"PACKAGE",     "QEL",       "DUMMY",       "EQUIPMENT", "EXCHANGE", "ETC"    },
    /* 4 mission */ {"NOMAL",       "REPEAT",    "STAGE"                                          },
    /* 5 options */ {},
};

const char* const MainUIText::TXT_POPUP_BTN[TextTable::kLanguages][2] = {
    //          0 confirm    1 cancel
    /* ko */ {  "확인",      "취소"  },
    /* ja */ {  "YES",       "NO"    },
    /* en */ {  "YES",       "NO"    },
};

const char* const MainUIText::TXT_MSG[TextTable::kLanguages][16] = {
    /* ko */ {
        /* 0 */ "열쇠를 모두 회복하시겠습니까?",
        /* 1 */ "1QEL",
        /* 2 */ "열쇠가 최대치 입니다.",
        /* 3 */ "QEL이 부족합니다.",
        /* 4 */ "게임은 재미있게 즐기고 있으세요?\n유저분의 댓글이 큰힘이 됩니다.\n댓글 부탁드려도 될까요?",
    },
    /* ja */ {
        /* 0 */ "鍵をすべて回復しますか？",
        /* 1 */ "1QEL",
    },
    /* en */ {
        /* 0 */ "Will you restore all your keys?",
        /* 1 */ "1QEL",
    },
};

const char* const MainUIText::TXT_SKILL_TITLE[TextTable::kLanguages] = {
    /* ko */ "필살기",
    /* ja */ nullptr,
    /* en */ nullptr,
};

// Names as on the battle's skill banners, then what the skill does.
const char* const MainUIText::TXT_SKILL[TextTable::kLanguages][kSkills] = {
    /* ko */ {
        /*  0 */ "응급수리 : 비행기의 HP를 회복.",
        /*  1 */ "비상수단 : 핵미사일 발사.",
        /*  2 */ "지원사격 : 후방에서 아군의 지원사격.",
        /*  3 */ "연사 : 비행기에서 여러 발의 미사일을 발사.",
        /*  4 */ "핵파괴 : 핵미사일 HP를 감소(핵 미사일에만 유효).",
        /*  5 */ "빠른귀가 : 플레이 타임을 감소.",
        /*  6 */ "실드강화 : 3초 동안 받은 데이지 경감.",
        /*  7 */ "미사일강화 : 3초 동안 공격 데미지 증가.",
        /*  8 */ "화염공격 : 불속성 전체 공격.",
        /*  9 */ "헤일 : 물속성 전체 공격.",
        /* 10 */ "숲의화염 : 숲속성 전체 공격.",
        /* 11 */ "미사일정지 : 적 미사일 일시정지.(보스, 핵 제외)",
        /* 12 */ "핵 미사일정지 : 핵 미사일 일시정지.(핵 미사일만)",
        /* 13 */ "부자의 길 : 일시적으로 게임머니 획득 확률 증가",
    },
    /* ja */ {},
    /* en */ {},
};

const char* const MainUIText::TXT_SKILL1[TextTable::kLanguages][kSkills] = {
    /* ko */ {
        /*  0 */ "HP 회복",
        /*  1 */ "핵미사일 발사",
        /*  2 */ "후방에서 아군의 지원사격",
        /*  3 */ "여러 발의 미사일을 발사",
        /*  4 */ "핵미사일 HP를 감소",
        /*  5 */ "플레이 타임을 감소",
        /*  6 */ "3초 동안 받는 데미지 경감",
        /*  7 */ "3초 동안 공격 데미지 증가",
        /*  8 */ "불속성 전체 공격",
        /*  9 */ "물속성 전체 공격",
        /* 10 */ "숲속성 전체 공격",
        /* 11 */ "적 미사일 일시정지",
        /* 12 */ "핵 미사일 일시정지",
        /* 13 */ "게임머니 획득 확률 증가",
    },
    /* ja */ {},
    /* en */ {},
};

const char* const MainUIText::TXT_DUMMY_ORDER[TextTable::kLanguages][kOrders] = {
    /* ko */ {
        /*  0 attack      */ "공격력",
        /*  1 HP          */ "체력",
        /*  2 attackSpeed */ "연사",
        /*  3 item        */ "아이템\n강화",
        /*  4 skill       */ "스킬 강화",
        /*  5 skillWait   */ "스킬대기\n감소",
        /*  6 get         */ "구출성공",
        /*  7 obtain      */ "조달횟수\n감소",
        /*  8 addDamage   */ "속성데미지\n추가",
        /*  9 id          */ "순번",
        /* 10 level       */ "레벨",
        /* 11 property    */ "속성",
        /* 12 type        */ "타입",
    },
    /* ja */ {},
    /* en */ {},
};

// The hub tour, one line per touch; the menu switches happen after lines 3, 6,
// 8, 13, 15 and 17. Korean only.
const char* const MainUIText::TXT_DUMMY_TUTO[TextTable::kLanguages][kTutoLines] = {
    /* ko */ {
        /*  0 */ "훈련은 잘 받으셨어요?",
        /*  1 */ "그럼 이제 메뉴들을 하나씩 둘러볼까요?",
        /*  2 */ "첫번째로 보이는 메뉴가 전투 메뉴에요.",
        /*  3 */ "방어, 공격, 더미구출은 클리어할 때마다 각각 다른 아이템을 얻을 수 있어요.",
        /*  4 */ "조달을 위해 창고로 보낸 팀은 전투에 참여할 수 없어요.",
        /*  5 */ "조달은 다른 팀으로 정해진 횟수만큼 전투에서 승리하면 완료돼요.",
        /*  6 */ "물음표 아이콘을 누르면 클리어해야 할 스테이지를 확인할 수 있어요.",
        /*  7 */ "다음은 부대 메뉴에요.",
        /*  8 */ "부대 메뉴에서는 팀 편성, 더미들의 상태와 코스튬, 보유한 아이템을 확인할 수 있어요.",
        /*  9 */ "다음은 공장 메뉴에요.",
        /* 10 */ "공장 메뉴에서는 전투기와 더미, 장비를 강화하거나 더미를 리셋할 수 있어요.",
        /* 11 */ "장비는 장착하지 않아도 보유하기만 하면 더미의 수치에 더해져요.",
        /* 12 */ "더미를 리셋하면 수치가 크게 낮아지지만, 일부 능력치가 오르고 레벨 1로 돌아가요.",
        /* 13 */ "너무 일찍 리셋하면 오히려 능력치가 떨어질 수 있으니 조심하세요.",
        /* 14 */ "다음은 상점 메뉴에요.",
        /* 15 */ "상점메뉴에서는 각종 전투에 도움이 되는 아이템 및 QEL, 게임머니로의 환전등이 가능해요.",
        /* 16 */ "다음은 미션 메뉴에요.",
        /* 17 */ "미션을 클리어하면 보상을 받을 수 있어요.",
        /* 18 */ "마지막으로 옵션 메뉴에요.",
        /* 19 */ "옵션 메뉴에서는 커뮤니티, 도움말, 각종 설정을 이용할 수 있어요.",
        /* 20 */ "선물코드를 받으셨다면 이곳에서 입력해 주세요.",
        /* 21 */ "그럼 이제 전투를 시작해 볼까요!?!?",
    },
    /* ja */ {},
    /* en */ {},
};
