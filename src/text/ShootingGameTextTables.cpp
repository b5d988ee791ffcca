// The battle's text tables. Language-major: [0 Korean][1 Japanese][2 English];
// an entry left out is an empty text. UTF-8.

#include "text/ShootingGameText.hpp"

const char* const ShootingGameText::TXT_MENU_BTN[TextTable::kLanguages][3] = {
    //           0 continue     1 retry        2 exit
    /* ko */ {   "계속하기",    "다시하기",    "나가기"   },
    /* ja */ {   "계속하기",    "다시하기",    "나가기"   },
    /* en */ {   "계속하기",    "다시하기",    "나가기"   },
};

const char* const ShootingGameText::TXT_GAMEOVER_INFO[TextTable::kLanguages] = {
    /* ko */ "이어하시려면 %dQEL이 필요합\n니다. 이어하시겠습니까?",
    /* ja */ "이어하시려면 %dQEL이 필요합니다.\n이어하시겠습니까?",
    /* en */ "이어하시려면 %dQEL이 필요합니다.\n이어하시겠습니까?",
};

const char* const ShootingGameText::TXT_NOT_QEL[TextTable::kLanguages] = {
    /* ko */ "열쇠가 부족합니다.",
    /* ja */ nullptr,
    /* en */ nullptr,
};

const char* const ShootingGameText::TXT_TOUCH[TextTable::kLanguages] = {
    /* ko */ "메뉴버튼을 눌러주세요.",
    /* ja */ nullptr,
    /* en */ nullptr,
};

const char* const ShootingGameText::TXT_SKILL2[TextTable::kLanguages][kSkillCount] = {
    /* ko */ {
        /*  0 */ "응급수리",
        /*  1 */ "비상수단",
        /*  2 */ "지원사격",
        /*  3 */ "연사",
        /*  4 */ "핵파괴!",
        /*  5 */ "빠른귀가",
        /*  6 */ "실드강화",
        /*  7 */ "미사일강화",
        /*  8 */ "화염공격",
        /*  9 */ "헤일",
        /* 10 */ "숲의화염",
        /* 11 */ "미사일정지",
        /* 12 */ "핵 미사일정지",
        /* 13 */ "부자의 길",
    },
    /* ja */ {},
    /* en */ {},
};

// The training battle's guide. Rows 0..13 are shown one per touch before the
// battle; row 14 stays empty while the box closes; 31..34 come on the result
// screen. Korean only.
const char* const ShootingGameText::TXT_TUTO[TextTable::kLanguages][kTutoLines] = {
    /* ko */ {
        /*  0 greeting        */ "드디어 오셨군요!\n얼마나 기다렸는지 몰라요.",
        /*  1 support         */ "저희 더미들은 언제나 대장님의 전투기 곁에서 힘을 보태드릴 거예요.",
        /*  2 steering        */ "전투기는 화면을 드래그해서 움직여요.\n빛나는 아래쪽 영역에서 움직이면 가장 편해요.",
        /*  3 skill panel     */ "지금 빛나는 곳이 저희 더미들의 필살기 패널이에요.",
        /*  4 one each        */ "더미들은 모두 자기만의 필살기를 하나씩 가지고 있어요.",
        /*  5 waiting time    */ "필살기는 한 번 쓰고 나면 대기시간이 지나야 다시 쓸 수 있어요.",
        /*  6 items           */ "이번에 빛나는 곳은 아이템 버튼이에요.",
        /*  7 where from      */ "아이템은 상점에서 구매하거나 전투와 미션의 보상으로 얻을 수 있어요.",
        /*  8 level matters   */ "아이템과 필살기의 위력은 팀에 있는 더미들의 레벨에 따라 달라져요.",
        /*  9 turbo           */ "마지막으로 알려드릴 기능은 터보 버튼이에요.",
        /* 10 turbo doubles   */ "대기시간이 종료되면 비행기의 연사 속도가 2배 상승하게 됩니다.",
        /* 11 training starts */ "그럼 이제 훈련을 시작해 볼까요?",
        /* 12 no HP lost      */ "훈련이니까 전투기의 체력은 줄지 않으니 안심하고 훈련에 임해주세요.",
        /* 13 rules           */ "다만 아이템은 실제로 소모되고,\n필살기와 터보의 대기시간은 절반으로 줄어들어요.",
        /* 14..30 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 31 finished        */ "훈련을 마치셨군요!",
        /* 32 press menu      */ "이제 반짝이는 메뉴 버튼을 눌러보세요!",
        /* 33 press menu      */ "반짝이는 메뉴 버튼을 눌러주세요!",
        /* 34 press menu      */ "반짝이는 메뉴 버튼을 누르면 본부로 돌아갈 수 있어요!",
    },
    /* ja */ {},
    /* en */ {},
};
