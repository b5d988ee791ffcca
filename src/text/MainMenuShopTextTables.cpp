// The shop's text tables. Language-major: [0 Korean][1 Japanese][2 English];
// an entry left out is an empty text. UTF-8.

#include "text/MainMenuShopText.hpp"

// Neighbouring packs share a size name, so i / 2 gives the group: pack 7 is in group 3, the large
// one (대). The three rows hold the same texts, so the title does not change with the language. The
// trailing " : " is part of the text and leaves room for something to follow it.
const char* const MainMenuShopText::TXT_QEL_TITLE[TextTable::kLanguages][kQelPacks] = {
    /* ko */ {
        /*  0 */ "QEL (한정판매) : ",
        /*  1 */ "QEL (한정판매) : ",
        /*  2 */ "QEL (소) : ",
        /*  3 */ "QEL (소) : ",
        /*  4 */ "QEL (중) : ",
        /*  5 */ "QEL (중) : ",
        /*  6 */ "QEL (대) : ",
        /*  7 */ "QEL (대) : ",
        /*  8 */ "QEL (특) : ",
        /*  9 */ "QEL (특) : ",
    },
    /* ja */ {
        /*  0 */ "QEL (한정판매) : ",
        /*  1 */ "QEL (한정판매) : ",
        /*  2 */ "QEL (소) : ",
        /*  3 */ "QEL (소) : ",
        /*  4 */ "QEL (중) : ",
        /*  5 */ "QEL (중) : ",
        /*  6 */ "QEL (대) : ",
        /*  7 */ "QEL (대) : ",
        /*  8 */ "QEL (특) : ",
        /*  9 */ "QEL (특) : ",
    },
    /* en */ {
        /*  0 */ "QEL (한정판매) : ",
        /*  1 */ "QEL (한정판매) : ",
        /*  2 */ "QEL (소) : ",
        /*  3 */ "QEL (소) : ",
        /*  4 */ "QEL (중) : ",
        /*  5 */ "QEL (중) : ",
        /*  6 */ "QEL (대) : ",
        /*  7 */ "QEL (대) : ",
        /*  8 */ "QEL (특) : ",
        /*  9 */ "QEL (특) : ",
    },
};

// These are finished labels, with the thousands comma and the won sign typed in, so a price change
// means editing the text. A label does not identify its pack: packs 0 and 2 both read 1,100원, and
// packs 1 and 9 both read 99,000원. The empty braces leave ten null pointers in the row.
const char* const MainMenuShopText::TXT_QEL_PRICE[TextTable::kLanguages][kQelPacks] = {
    /* ko */ {
        /*  0 */ "1,100원",
        /*  1 */ "99,000원",
        /*  2 */ "1,100원",
        /*  3 */ "3,300원",
        /*  4 */ "11,000원",
        /*  5 */ "22,000원",
        /*  6 */ "44,000원",
        /*  7 */ "55,000원",
        /*  8 */ "77,000원",
        /*  9 */ "99,000원",
    },
    /* ja */ {},
    /* en */ {},
};

// Filled with the pack's base amount and, for packs 4..9, its bonus, both as
// thousands-grouped texts.
const char* const MainMenuShopText::TXT_QEL_GET[kQelPacks] = {
    /* 0 */ "%sQEL",
    /* 1 */ "%sQEL",
    /* 2 */ "%sQEL",
    /* 3 */ "%sQEL",
    /* 4 */ "%sQEL+%sQEL",
    /* 5 */ "%sQEL+%sQEL",
    /* 6 */ "%sQEL+%sQEL",
    /* 7 */ "%sQEL+%sQEL",
    /* 8 */ "%sQEL+%sQEL",
    /* 9 */ "%sQEL+%sQEL",
};

// The Japanese and English rows carry Korean texts: rows 0..9 as in Korean,
// rows 10..13 the Korean rows 11..14.
const char* const MainMenuShopText::TXT_MSG[TextTable::kLanguages][32] = {
    /* ko */ {
        /*  0 */ "QEL이 부족합니다.",
        /*  1 */ "(%sQEL)",
        /*  2 */ "전투횟수 줄이기 아이템을 구매하시겠습니까?.",
        /*  3 */ "시스템 초기화 아이템을 구매하시겠습니까?.",
        /*  4 */ "지원사격 아이템을 구매하시겠습니까?.",
        /*  5 */ "연사 아이템을 구매하시겠습니까?.",
        /*  6 */ "전체공격 아이템을 구매하시겠습니까?.",
        /*  7 */ "수리공구 아이템을 구매하시겠습니까?.",
        /*  8 */ "선물 아이템을 구매하시겠습니까?",
        /*  9 */ "부대확장 아이템을 구매하시겠습니까?.",
        /* 10 */ "열쇠를 최대치로 회복하시겠습니까?",
        /* 11 */ "부대를 최대로 구매하였습니다.",
        /* 12 */ "부대를 확장 하시겠습니까?",
        /* 13 */ "구매가 완료 되었습니다.",
        /* 14 */ "매진되었습니다.",
        /* 15 */ "아직 찾지못한 더미를 구매하시겠습니까?",
        /* 16 */ "더미를 구매하시겠습니까?",
        /* 17 */ "아직 찾지못한 장비를 구매하시겠습니까?\n(장비는 장착하지 않아도 수치가 반영됩니다.)",
        /* 18 */ "장비를 구매하시겠습니까?\n(장비는 장착하지 않아도 수치가 반영됩니다.)",
        /* 19 */ "부대의 수가 최대입니다.",
        /* 20 */ "열쇠가 최대치 입니다.",
        /* 21 */ "QEL을 게임머니로 교환하시겠습니까?",
        /* 22 */ "공구상자가 부족합니다.",
        /* 23 */ "구매에 실패하였습니다.",
    },
    /* ja */ {
        /*  0 */ "QEL이 부족합니다.",
        /*  1 */ "(%sQEL)",
        /*  2 */ "전투횟수 줄이기 아이템을 구매하시겠습니까?.",
        /*  3 */ "시스템 초기화 아이템을 구매하시겠습니까?.",
        /*  4 */ "지원사격 아이템을 구매하시겠습니까?.",
        /*  5 */ "연사 아이템을 구매하시겠습니까?.",
        /*  6 */ "전체공격 아이템을 구매하시겠습니까?.",
        /*  7 */ "수리공구 아이템을 구매하시겠습니까?.",
        /*  8 */ "선물 아이템을 구매하시겠습니까?",
        /*  9 */ "부대확장 아이템을 구매하시겠습니까?.",
        /* 10 */ "부대를 최대로 구매하였습니다.",
        /* 11 */ "부대를 확장 하시겠습니까?",
        /* 12 */ "구매가 완료 되었습니다.",
        /* 13 */ "매진되었습니다.",
    },
    /* en */ {
        /*  0 */ "QEL이 부족합니다.",
        /*  1 */ "(%sQEL)",
        /*  2 */ "전투횟수 줄이기 아이템을 구매하시겠습니까?.",
        /*  3 */ "시스템 초기화 아이템을 구매하시겠습니까?.",
        /*  4 */ "지원사격 아이템을 구매하시겠습니까?.",
        /*  5 */ "연사 아이템을 구매하시겠습니까?.",
        /*  6 */ "전체공격 아이템을 구매하시겠습니까?.",
        /*  7 */ "수리공구 아이템을 구매하시겠습니까?.",
        /*  8 */ "선물 아이템을 구매하시겠습니까?",
        /*  9 */ "부대확장 아이템을 구매하시겠습니까?.",
        /* 10 */ "부대를 최대로 구매하였습니다.",
        /* 11 */ "부대를 확장 하시겠습니까?",
        /* 12 */ "구매가 완료 되었습니다.",
        /* 13 */ "매진되었습니다.",
    },
};

// In the Korean row, box i goes with the Korean purchase question i + 2 in TXT_MSG: box 0 (fewer
// battles) with message 2, box 7 (troop extension) with message 9 and box 8 (keys) with message
// 10. Reordering the boxes or inserting a message breaks that pairing. Only the Korean row fills
// all nine slots; in the other two, slots 7 and 8 are null.
const char* const MainMenuShopText::TXT_ITEM_ETC_TITLE[TextTable::kLanguages][kItemBoxes] = {
    /* ko */ {
        /*  0 */ "전투횟수 줄이기",
        /*  1 */ "시스템 초기화",
        /*  2 */ "지원사격",
        /*  3 */ "연사",
        /*  4 */ "전체공격",
        /*  5 */ "수리공구",
        /*  6 */ "선물",
        /*  7 */ "부대확장",
        /*  8 */ "열쇠",
    },
    /* ja */ {
        /*  0 */ "부대확장",
        /*  1 */ "시스템 초기화",
        /*  2 */ "지원사격",
        /*  3 */ "연사",
        /*  4 */ "전체공격",
        /*  5 */ "전체공격",
        /*  6 */ "선물",
    },
    /* en */ {
        /*  0 */ "부대확장",
        /*  1 */ "시스템 초기화",
        /*  2 */ "지원사격",
        /*  3 */ "연사",
        /*  4 */ "전체공격",
        /*  5 */ "전체공격",
        /*  6 */ "선물",
    },
};

// Shares its index with TXT_ITEM_ETC_TITLE, so the Korean rows of both tables have to be reordered
// together. Amounts such as the x10 of box 6 are literal characters, not conversions, and do not
// follow a change of the amount made elsewhere. The \n marks are line breaks inside the
// description.
const char* const MainMenuShopText::TXT_ITEM_ETC_INFO[TextTable::kLanguages][kItemBoxes] = {
    /* ko */ {
        /*  0 */ "조달의 전투횟수를 줄인다",
        /*  1 */ "스텟이 1/10로 되고,\n레벨 초기화",
        /*  2 */ "뒤에서 미사일을 발사.\n아이템x1",
        /*  3 */ "전투기에서 연사\n아이템x1",
        /*  4 */ "적 전체를 공격\n아이템x1",
        /*  5 */ "장비가챠에 사용되는 아이템\n아이템x1",
        /*  6 */ "선물이 랜덤으로 나온다.\nx10",
        /*  7 */ "부대를 1개 확장한다.",
        /*  8 */ "열쇠를 최대값으로 회복한다.",
    },
    /* ja */ {},
    /* en */ {},
};

// The square brackets belong to the Korean texts only; the other rows hold the same Korean names
// without them. Code that adds brackets of its own would double them in Korean.
const char* const MainMenuShopText::TXT_PACKAGE_TITLE[TextTable::kLanguages][kPackages] = {
    /* ko */ {
        /*  0 */ "[기초의 서]",
        /*  1 */ "[훈련의 서]",
        /*  2 */ "[미숙의 서]",
        /*  3 */ "[입문의 서]",
        /*  4 */ "[전투를 위한 준비]",
        /*  5 */ "[인생 돈이 최고]",
        /*  6 */ "[내일을 위한 준비]",
        /*  7 */ "[압승을 위한 도구]",
        /*  8 */ "[위험한 전장을 위한 도구]",
        /*  9 */ "[숙련자의 도구]",
    },
    /* ja */ {
        /*  0 */ "기초의 서",
        /*  1 */ "훈련의 서",
        /*  2 */ "미숙의 서",
        /*  3 */ "입문의 서",
        /*  4 */ "전투를 위한 준비",
        /*  5 */ "인생 돈이 최고",
        /*  6 */ "내일을 위한 준비",
        /*  7 */ "압승을 위한 도구",
        /*  8 */ "위험한 전장을 위한 도구",
        /*  9 */ "숙련자의 도구",
    },
    /* en */ {
        /*  0 */ "기초의 서",
        /*  1 */ "훈련의 서",
        /*  2 */ "미숙의 서",
        /*  3 */ "입문의 서",
        /*  4 */ "전투를 위한 준비",
        /*  5 */ "인생 돈이 최고",
        /*  6 */ "내일을 위한 준비",
        /*  7 */ "압승을 위한 도구",
        /*  8 */ "위험한 전장을 위한 도구",
        /*  9 */ "숙련자의 도구",
    },
};

// One text per language with no second index, which is why the getter calls pick with the table
// alone. The position is the language, so the nullptr entries keep their places in the order.
const char* const MainMenuShopText::TXT_PACKAGE_BTN_TEXT[TextTable::kLanguages] = {
    /* ko */ "구매",
    /* ja */ nullptr,
    /* en */ nullptr,
};

// The index is the one used by TXT_PACKAGE_TITLE, not a rank by price: in Korean, package 6 costs
// 16,500원 and package 7 only 11,000원. The other two rows rise by 1,000 per package from 1,100원, so
// package 4 reads 5,100원 there. The won sign is part of the label in all three rows.
const char* const MainMenuShopText::TXT_PACKAGE_BUY_PRICE[TextTable::kLanguages][kPackages] = {
    /* ko */ {
        /*  0 */ "2,200원",
        /*  1 */ "3,300원",
        /*  2 */ "3,300원",
        /*  3 */ "4,400원",
        /*  4 */ "6,600원",
        /*  5 */ "9,900원",
        /*  6 */ "16,500원",
        /*  7 */ "11,000원",
        /*  8 */ "27,500원",
        /*  9 */ "88,000원",
    },
    /* ja */ {
        /*  0 */ "1,100원",
        /*  1 */ "2,100원",
        /*  2 */ "3,100원",
        /*  3 */ "4,100원",
        /*  4 */ "5,100원",
        /*  5 */ "6,100원",
        /*  6 */ "7,100원",
        /*  7 */ "8,100원",
        /*  8 */ "9,100원",
        /*  9 */ "10,100원",
    },
    /* en */ {
        /*  0 */ "1,100원",
        /*  1 */ "2,100원",
        /*  2 */ "3,100원",
        /*  3 */ "4,100원",
        /*  4 */ "5,100원",
        /*  5 */ "6,100원",
        /*  6 */ "7,100원",
        /*  7 */ "8,100원",
        /*  8 */ "9,100원",
        /*  9 */ "10,100원",
    },
};

// Each row keeps exactly one %d, because the caller passes the same single integer whatever the
// language. A count of 3 gives "보유:3" in Korean and "Count:3" in English.
const char* const MainMenuShopText::TXT_DUMMY_CNT[TextTable::kLanguages] = {
    /* ko */ "보유:%d",
    /* ja */ "保有:%d",
    /* en */ "Count:%d",
};

// The larger draw comes first: index 0 is the 10+1 draw, eleven pieces, and index 1 the single
// one. The count is typed into the text, so passing a draw size as the index would miss the entry.
const char* const MainMenuShopText::TXT_TITLE_EQ_BUY[TextTable::kLanguages][2] = {
    /* ko */ {
        /* 0 ten plus one */ "10+1개 장비 및 코스튬 획득",
        /* 1 one          */ "1개 장비 및 코스튬 획득",
    },
    /* ja */ {},
    /* en */ {},
};

// Both draws carry the same three-line text. The index stays so that one i selects the title and
// the description alike, and a change meant for both draws has to be made twice.
const char* const MainMenuShopText::TXT_INFO_EQ_BUY[TextTable::kLanguages][2] = {
    /* ko */ {
        /* 0 ten plus one */ "장비 및 코스튬을 획득합니다.\n장비는 장착없이 적용됩니다.\n(코스튬은 부대->숙소에서 확인가능.)",
        /* 1 one          */ "장비 및 코스튬을 획득합니다.\n장비는 장착없이 적용됩니다.\n(코스튬은 부대->숙소에서 확인가능.)",
    },
    /* ja */ {},
    /* en */ {},
};

// Amount patterns by package icon id (0..9 Qel, 10 money, 11..17 items), one
// %s each: the thousands-grouped amount.
const char* const MainMenuShopText::SRC_PACKAGE_ITEM_EA[TextTable::kLanguages][kIconIds] = {
    /* ko */ {
        /*  0 */ "%sQEL",
        /*  1 */ "%sQEL",
        /*  2 */ "%sQEL",
        /*  3 */ "%sQEL",
        /*  4 */ "%sQEL",
        /*  5 */ "%sQEL",
        /*  6 */ "%sQEL",
        /*  7 */ "%sQEL",
        /*  8 */ "%sQEL",
        /*  9 */ "%sQEL",
        /* 10 */ "%s",
        /* 11 */ "%s개",
        /* 12 */ "%s개",
        /* 13 */ "%s개",
        /* 14 */ "%s개",
        /* 15 */ "%s개",
        /* 16 */ "%s개",
        /* 17 */ "%s개",
    },
    /* ja */ {
        /*  0 */ "%sQEL",
        /*  1 */ "%sQEL",
        /*  2 */ "%sQEL",
        /*  3 */ "%sQEL",
        /*  4 */ "%sQEL",
        /*  5 */ "%sQEL",
        /*  6 */ "%sQEL",
        /*  7 */ "%sQEL",
        /*  8 */ "%sQEL",
        /*  9 */ "%sQEL",
        /* 10 */ "%s",
        /* 11 */ "%sEA",
        /* 12 */ "%sEA",
        /* 13 */ "%sEA",
        /* 14 */ "%sEA",
        /* 15 */ "%sEA",
        /* 16 */ "%sEA",
        /* 17 */ "%sEA",
    },
    /* en */ {
        /*  0 */ "%sQEL",
        /*  1 */ "%sQEL",
        /*  2 */ "%sQEL",
        /*  3 */ "%sQEL",
        /*  4 */ "%sQEL",
        /*  5 */ "%sQEL",
        /*  6 */ "%sQEL",
        /*  7 */ "%sQEL",
        /*  8 */ "%sQEL",
        /*  9 */ "%sQEL",
        /* 10 */ "%s",
        /* 11 */ "%sEA",
        /* 12 */ "%sEA",
        /* 13 */ "%sEA",
        /* 14 */ "%sEA",
        /* 15 */ "%sEA",
        /* 16 */ "%sEA",
        /* 17 */ "%sEA",
    },
};

// The purchase popup's own texts; the shop now uses the hub's shared popup.
const char* const MainMenuShopText::TXT_POPUP_TITLE[TextTable::kLanguages][32] = {
    /* ko */ {
        /*  0 */ "구매 확인",
        /*  1 */ "구매 완료",
        /*  2 */ "구매 실패",
        /*  3 */ "매진",
    },
    /* ja */ {},
    /* en */ {},
};

// Runs parallel to TXT_POPUP_TITLE: 0 asks for confirmation, 1 reports success, 2 failure and 3
// sold out. Texts 1, 2 and 3 repeat the Korean messages 13, 23 and 14 of TXT_MSG, so a new wording
// has to be entered in both tables. Of the 32 slots in the Korean row, 4 to 31 are null.
const char* const MainMenuShopText::TXT_POPUP_INFO[TextTable::kLanguages][32] = {
    /* ko */ {
        /*  0 */ "구매하시겠습니까?",
        /*  1 */ "구매가 완료 되었습니다.",
        /*  2 */ "구매에 실패하였습니다.",
        /*  3 */ "매진되었습니다.",
    },
    /* ja */ {},
    /* en */ {},
};

// Indexed by language alone, like TXT_POPUP_BTN_NO, so the two captions are separate tables and
// not entries 0 and 1 of one.
const char* const MainMenuShopText::TXT_POPUP_BTN_YES[TextTable::kLanguages] = {
    /* ko */ "예",
    /* ja */ nullptr,
    /* en */ nullptr,
};

// The Korean caption has three syllables against one for yes, so a button sized for the yes
// caption may be too narrow.
const char* const MainMenuShopText::TXT_POPUP_BTN_NO[TextTable::kLanguages] = {
    /* ko */ "아니오",
    /* ja */ nullptr,
    /* en */ nullptr,
};

// An array of one, because plain takes a table and an index; getDummyNo passes 0. Number 7 gives
// "No. 7", without leading zeros.
const char* const MainMenuShopText::TXT_DUMMY_NO[1] = {
    /* 0 */ "No. %d",
};

// The label and the value share one pattern, so an attack of 120 gives "공격력 120". The space before
// %d is the only gap between them.
const char* const MainMenuShopText::TXT_ITEM_INFO_ATTACK[TextTable::kLanguages] = {
    /* ko */ "공격력 %d",
    /* ja */ nullptr,
    /* en */ nullptr,
};

// Has no language dimension, unlike the attack pattern beside it, so it is read through plain at
// index 0. Translating it would take a row per language and a switch to pick.
const char* const MainMenuShopText::TXT_ITEM_INF_HP[1] = {
    /* 0 */ "HP %d",
};

// The index is the page number, and TXT_MENU_ENGLISH_NAME uses the same order, so moving a page
// means changing both tables. Six slots are declared and five are named, which leaves slot 5 null
// in Korean.
const char* const MainMenuShopText::TXT_MENU_LOCAL_NAME[TextTable::kLanguages][6] = {
    //          0 package    1 Qel     2 dummy    3 equipment   4 other
    /* ko */ {  "패키지",    "QEL",    "더미",    "장비",       "기타"  },
    /* ja */ {},
    /* en */ {},
};

// The partner of TXT_MENU_LOCAL_NAME: page 3 is "장비" there and "EQUIPMENT" here. With no language
// dimension, the caption stays English whatever the language. Slot 5 is null here as well.
const char* const MainMenuShopText::TXT_MENU_ENGLISH_NAME[6] = {
    /* 0 */ "PACKAGE",
    /* 1 */ "QEL",
    /* 2 */ "DUMMY",
    /* 3 */ "EQUIPMENT",
    /* 4 */ "ETC",
};
