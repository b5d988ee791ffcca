// The missions screen's constant tables. -1 marks a slot without a quest.
// Icon ids: 0..9 Qel, 10 money, 11..17 items (images in MainMenuMissionText).

#include "text/MainMenuMissionDate.hpp"

const int MainMenuMissionDate::CNT_MISSION[kTabs] = {
    /* 0 normal  */  5,
    /* 1 repeat  */ 10,
    /* 2 stage   */ 22,
    /* 3 special */  0,
};

const int MainMenuMissionDate::ITEM_ICON[kTabs][kQuestSlots] = {
    //                 q0  q1  q2  q3  q4  q5  q6  q7  q8  q9 q10 q11 q12 q13 q14 q15 q16 q17 q18 q19 q20 q21
    /* 0 normal  */ {   0, 10, 11, 13, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 },
    /* 1 repeat  */ {  14, 10, 10, 14, 10, 11, 11, 12, 10, 10, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 },
    /* 2 stage   */ {   0,  0,  0,  0,  0,  0, 10, 10, 10, 10, 10, 10, 10, 10, 10,  0, 11,  0,  0,  0,  0,  0 },
    /* 3 special */ {   0,  0,  0,  0,  0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 },
};

const int MainMenuMissionDate::ITEM_CNT[kTabs][kQuestSlots] = {
    /* 0 normal  */ {
        /* q0..q4   */     100, 100000,     10,      5,      5,
        /* q5..q9   */      -1,     -1,     -1,     -1,     -1,
        /* q10..q14 */      -1,     -1,     -1,     -1,     -1,
        /* q15..q19 */      -1,     -1,     -1,     -1,     -1,
        /* q20..q21 */      -1,     -1,
    },
    /* 1 repeat  */ {
        /* q0..q4   */      10,   2000,  10000,     10,  50000,
        /* q5..q9   */       2,      2,      1,   5000,   3000,
        /* q10..q14 */      -1,     -1,     -1,     -1,     -1,
        /* q15..q19 */      -1,     -1,     -1,     -1,     -1,
        /* q20..q21 */      -1,     -1,
    },
    /* 2 stage   */ {
        /* q0..q4   */     100,    120,    150,    120,    150,
        /* q5..q9   */     200,  50000,  50000,  50000,  50000,
        /* q10..q14 */   50000,  50000,  50000,  50000,  50000,
        /* q15..q19 */     500,      2,    150,    200,    120,
        /* q20..q21 */     150,    200,
    },
    /* 3 special */ {
        /* q0..q4   */     500,    500,    500,    500,   1000,
        /* q5..q9   */      -1,     -1,     -1,     -1,     -1,
        /* q10..q14 */      -1,     -1,     -1,     -1,     -1,
        /* q15..q19 */      -1,     -1,     -1,     -1,     -1,
        /* q20..q21 */      -1,     -1,
    },
};

const float MainMenuMissionDate::ITEM_ICON_SCA[kIconIds] = {
    /*  0..4  Qel  */ 0.6f, 0.6f, 0.6f, 0.6f, 0.6f,
    /*  5..9  Qel  */ 0.6f, 0.6f, 0.6f, 0.6f, 0.6f,
    /* 10 money    */ 0.9f,
    /* 11..12      */ 0.7f, 0.7f,
    /* 13..15      */ 0.5f, 0.4f, 0.5f,
    /* 16..17      */ 0.4f, 0.6f,
    /* 18..31 none */ 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};
