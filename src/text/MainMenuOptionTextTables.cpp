// The options screen's text tables. Language-major: [0 Korean][1 Japanese]
// [2 English]; an entry left out is an empty text. UTF-8.

#include "text/MainMenuOptionText.hpp"

// One text per language and no second dimension, which is why getGiftTitle hands TextTable::pick
// the table alone. The position in the list decides the language, not the ko, ja and en remarks,
// so the rows must stay in the order Korean, Japanese, English. The square brackets are part of
// the string: the Korean title includes them around its word, and the Japanese and English rows
// consist of just the bracket pair, which is a text of two characters and not an empty entry.
const char* const MainMenuOptionText::TXT_GIFT_TITLE[TextTable::kLanguages] = {
    /* ko */ "[교환소]",
    /* ja */ "[]",
    /* en */ "[]",
};

// Same layout as the title above: row 0 Korean, row 1 Japanese, row 2 English. Swapping two lines
// would compile without complaint and give one language the caption of another. The Japanese row
// is a bracket pair, while the Korean and English rows hold real captions.
const char* const MainMenuOptionText::TXT_GIFT_BTN_OK[TextTable::kLanguages] = {
    /* ko */ "확인",
    /* ja */ "[]",
    /* en */ "OK",
};

// All three languages have their own wording here. The literals are plain char strings, so their
// bytes follow the encoding this source is saved and compiled in; converting it away from UTF-8
// would change the Korean and Japanese texts without touching the code.
const char* const MainMenuOptionText::TXT_TOUCH_ME[TextTable::kLanguages] = {
    /* ko */ "이곳을 터치해 주세요.",
    /* ja */ "ここをタッチしてください。",
    /* en */ "touch is here.",
};

// 0 code already used, 1 enter a code (or the shared code is used up), 35 no such code.
const char* const MainMenuOptionText::TXT_LINE_MSG[TextTable::kLanguages][128] = {
    /* ko */ {
        /*  0 */ "지급된 코드입니다.",
        /*  1 */ "선물코드를 입력해주세요.",
        /*   2..9 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 10..17 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 18..25 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 26..33 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /*     34 */ nullptr,
        /* 35 */ "잘못된 선물코드입니다.",
    },
    /* ja */ {},
    /* en */ {},
};

// Toast of a redeemed code, by its index in the 512-code table; codes 20..511
// show an empty toast.
const char* const MainMenuOptionText::TXT_LINE_MSG1[TextTable::kLanguages][512] = {
    /* ko */ {
        /*  0 */ "파로미네 사전예약:2000QEL, 지원사격 20, 연사 20 지급",
        /*  1 */ "파로미네 스페셜쿠폰:4000QEL, 지원사격 40, 연사 40, 게임머니 5만 지급",
        /*  2 */ "도가루 사전예약 : 2000QEL, 지원사격 20, 연사 20",
        /*  3 */ "도가루 프리미엄 : 6000QEL, 지원사격 40, 연사 40, 전투횟수 감소 50",
        /*  4 */ "사전예약 : 2000QEL, 지원사격 20, 연사 20",
        /*  5 */ "세누 스페셜 : 6000QEL, 지원사격 40, 연사 40, 전투횟수 감소 50",
        /*  6 */ "키바른 레전드 : 3000QEL, 지원사격 20, 연사 20, 전투횟수 감소 40 지급",
        /*  7 */ "키바른 플러스 : 4000QEL, 지원사격 40, 연사 40, 게임머니 5만 지급",
        /*  8 */ "타보 - 20,000QEL, 지원사격 200, 연사 200, 게임머니 20만, 수리공구 500",
        /*  9 */ "누비온 파로미네 : 1000QEL, 지원사격 5, 연사 5, 전투횟수 감소 5",
        /* 10 */ "누비온 파로미네 : 1000QEL, 지원사격 5, 연사 5, 전투횟수 감소 5",
        /* 11 */ "누비온 파로미네 : 1000QEL, 지원사격 5, 연사 5, 전투횟수 감소 5",
        /* 12 */ "누비온 파로미네 : 1000QEL, 지원사격 5, 연사 5, 전투횟수 감소 5",
        /* 13 */ "누비온 파로미네 : 1000QEL, 지원사격 5, 연사 5, 전투횟수 감소 5",
        /* 14 */ "누비온 파로미네 : 1000QEL, 지원사격 5, 연사 5, 전투횟수 감소 5",
        /* 15 */ "누비온 파로미네 : 1000QEL, 지원사격 5, 연사 5, 전투횟수 감소 5",
        /* 16 */ "누비온 레어 : 2000QEL, 지원사격 10, 연사 10, 게임머니 2만 지급",
        /* 17 */ "벨라모 : 2000QEL, 지원사격 10, 연사 10, 게임머니 2만 지급",
        /* 18 */ "1500QEL, 지원사격 20, 연사 20 지급완료!",
        /* 19 */ "TOP 10 : 7,000QEL, 지원사격 100, 연사 100, 게임머니 5만",
    },
    /* ja */ {},
    /* en */ {},
};

// The index ties each title to its page in TXT_LINE_INFO: title 8, about resetting a dummy,
// belongs to the Korean page 8, which explains the return to level 1. Inserting or moving a title
// therefore means the same change in that table, and in all three language rows of both. Each row
// has room for 128 entries but fills 0..9; the language sets the remaining pointers, 10..127, to
// null. The Japanese and English rows repeat the Korean titles, so a change of wording has to be
// made three times here.
const char* const MainMenuOptionText::TXT_LINE_TITLE[TextTable::kLanguages][128] = {
    /* ko */ {
        /*  0 */ "슈팅 - 더미의 속성",
        /*  1 */ "슈팅 - 클리어 조건",
        /*  2 */ "메뉴 - 전투 - 방어",
        /*  3 */ "메뉴 - 전투 - 공격",
        /*  4 */ "메뉴 - 전투 - 더미구출",
        /*  5 */ "메뉴 - 전투 - 조달",
        /*  6 */ "메뉴 - 부대 - 숙소",
        /*  7 */ "메뉴 - 부대 - 창고",
        /*  8 */ "메뉴 - 공장 - 더미리셋",
        /*  9 */ "더미",
    },
    /* ja */ {
        /*  0 */ "슈팅 - 더미의 속성",
        /*  1 */ "슈팅 - 클리어 조건",
        /*  2 */ "메뉴 - 전투 - 방어",
        /*  3 */ "메뉴 - 전투 - 공격",
        /*  4 */ "메뉴 - 전투 - 더미구출",
        /*  5 */ "메뉴 - 전투 - 조달",
        /*  6 */ "메뉴 - 부대 - 숙소",
        /*  7 */ "메뉴 - 부대 - 창고",
        /*  8 */ "메뉴 - 공장 - 더미리셋",
        /*  9 */ "더미",
    },
    /* en */ {
        /*  0 */ "슈팅 - 더미의 속성",
        /*  1 */ "슈팅 - 클리어 조건",
        /*  2 */ "메뉴 - 전투 - 방어",
        /*  3 */ "메뉴 - 전투 - 공격",
        /*  4 */ "메뉴 - 전투 - 더미구출",
        /*  5 */ "메뉴 - 전투 - 조달",
        /*  6 */ "메뉴 - 부대 - 숙소",
        /*  7 */ "메뉴 - 부대 - 창고",
        /*  8 */ "메뉴 - 공장 - 더미리셋",
        /*  9 */ "더미",
    },
};

// One page per title. The Japanese and English rows hold the titles instead.
// Shown as plain text in the popup: the '%' of page 9 is a percent sign.
const char* const MainMenuOptionText::TXT_LINE_INFO[TextTable::kLanguages][128] = {
    /* ko */ {
        /*  0 */ "불->물, 물->숲, 숲->불 카드의 색상별로 속성이 다릅니다.",
        /*  1 */ "60초 동안 전투기를 지켜내면 클리어입니다.\n보스 스테이지에서는 보스를 격파해야 클리어됩니다.\n전투기의 체력이 모두 떨어지면 실패합니다.",
        /*  2 */ "일반 - 열쇠 소비 없음.\n총력 - 열쇠 소모 있음.\n핵 : 열쇠 소모 있음.",
        /*  3 */ "일반 - 열쇠 소비 없음.\n급습 - 열쇠 소모 있음.\n핵 : 열쇠 소모 있음.",
        /*  4 */ "의심지역과 첩보지역에서 더미를 구출합니다.\n구출에 성공하면 새로운 더미를 얻을 수 있습니다.\n열쇠 소모 있음.",
        /*  5 */ "팀을 창고로 보내 자원을 조달합니다.\n다른 팀으로 정해진 횟수만큼 전투에서 승리하면 조달이 완료되고 보상을 받습니다.\n조달 중인 팀은 전투에 나갈 수 없습니다.",
        /*  6 */ "더미와 대화하고, 정보와 코스튬을 확인하고, 선물을 줄 수 있습니다.\n원하는 선물을 주면 호감도가 올라갑니다.",
        /*  7 */ "보유한 선물과 아이템의 개수를 확인할 수 있습니다.",
        /*  8 */ "초기화 아이템으로 더미를 레벨 1로 되돌립니다.\n수치는 1/10로 줄어들지만 일부 능력치가 올라갑니다.\n조달 중인 더미는 초기화할 수 없습니다.",
        /*  9 */ "더미는 비행기의 수치에 %로 적용된다.",
    },
    /* ja */ {
        /*  0 */ "슈팅 - 더미의 속성",
        /*  1 */ "슈팅 - 클리어 조건",
        /*  2 */ "메뉴 - 전투 - 방어",
        /*  3 */ "메뉴 - 전투 - 공격",
        /*  4 */ "메뉴 - 전투 - 더미구출",
        /*  5 */ "메뉴 - 전투 - 조달",
        /*  6 */ "메뉴 - 부대 - 숙소",
        /*  7 */ "메뉴 - 부대 - 창고",
        /*  8 */ "메뉴 - 공장 - 더미리셋",
        /*  9 */ "더미",
    },
    /* en */ {
        /*  0 */ "슈팅 - 더미의 속성",
        /*  1 */ "슈팅 - 클리어 조건",
        /*  2 */ "메뉴 - 전투 - 방어",
        /*  3 */ "메뉴 - 전투 - 공격",
        /*  4 */ "메뉴 - 전투 - 더미구출",
        /*  5 */ "메뉴 - 전투 - 조달",
        /*  6 */ "메뉴 - 부대 - 숙소",
        /*  7 */ "메뉴 - 부대 - 창고",
        /*  8 */ "메뉴 - 공장 - 더미리셋",
        /*  9 */ "더미",
    },
};

