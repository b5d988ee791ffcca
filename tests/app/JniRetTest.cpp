/*
 * Checks the record that carries requests between the game and the Java side: its start values,
 * which fields init, the post calls and the purchase reset change, and how the language is
 * clamped. Each test but the last works on a record of its own; the last uses the shared one and
 * puts it back to idle.
 */
#include <gtest/gtest.h>

#include "app/JniRet.hpp"

namespace {

// Plain copy of the record, so one comparison covers all eight values. The member order is the
// order of the numbers in the expectations below.
struct Fields {
    int oneIn, appState, cashIdx, cashResult, suspicious, intelligence, startFlag, language;
    bool operator==(const Fields&) const = default;
};

Fields fieldsOf(const JniRet& r)
{
    return {r.oneIn.load(),          r.appState.load(),         r.cashIdx.load(),   r.cashResult.load(),
            r.suspiciousArea.load(), r.intelligenceArea.load(), r.startFlag.load(), r.language.load()};
}

// The second counter gets v + 1 so that swapped counters would show: 33 gives 33 and 34.
void fill(JniRet& r, int v)
{
    r.oneIn = 1;
    r.appState = v;
    r.cashIdx = v;
    r.cashResult = v;
    r.suspiciousArea = v;
    r.intelligenceArea = v + 1;
    r.startFlag = v;
    r.language = 1;
}

} // namespace

TEST(JniRet, StartsAllZeroSoTheLanguageIsKorean)
{
    const JniRet fresh;
    EXPECT_EQ(fieldsOf(fresh), (Fields{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fresh.languageIndex(), 0);
}

TEST(JniRet, InitGoesIdleAndKeepsTheRescueCounters)
{
    JniRet r;
    fill(r, 33);
    r.init(2, 9);
    EXPECT_EQ(fieldsOf(r), (Fields{0, -1, 0, -1, 33, 34, 9, 2}));
}

TEST(JniRet, LanguageIsStoredAsWrittenAndClampedForTables)
{
    const struct {
        int written, index;
    } rows[] = {{-7, 0}, {-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {1000, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.written);
        JniRet r;
        r.init(row.written, 0);
        EXPECT_EQ(r.language.load(), row.written);
        EXPECT_EQ(r.languageIndex(), row.index);
    }
}

TEST(JniRet, RequestsWithoutAnswerRaiseTheFlagAndStay)
{
    JniRet r;
    r.init(0, 0);
    r.postRanking(4, 9);
    // Posting raised oneIn to 1 and set appState to 2; the purchase fields keep their idle values
    // 0 and -1.
    EXPECT_EQ(fieldsOf(r), (Fields{1, 2, 0, -1, 4, 9, 0, 0}));

    r.oneIn = 0; // the Java side took it
    r.post(JniRequest::Backup);
    EXPECT_EQ(fieldsOf(r), (Fields{1, 7, 0, -1, 4, 9, 0, 0})) << "the counters stay for the next ranking";
}

TEST(JniRet, PurchaseResetLeavesTheFlagAndCountersToTheJavaSide)
{
    JniRet r;
    fill(r, 5);
    r.resetPurchase();
    // Only appState, cashIdx and cashResult differ from the filled values.
    EXPECT_EQ(fieldsOf(r), (Fields{1, -1, 0, -1, 5, 6, 5, 1}));
}

TEST(JniRet, TheNativesAndTheInitFunctionReachTheOneRecord)
{
    EXPECT_EQ(jniRecord(), &sJniRet);
    const int keptSuspicious = sJniRet.suspiciousArea.load();
    jniRetInit(1, 3);
    EXPECT_EQ(sJniRet.language.load(), 1);
    EXPECT_EQ(sJniRet.startFlag.load(), 3);
    EXPECT_EQ(sJniRet.appState.load(), -1);
    EXPECT_EQ(sJniRet.suspiciousArea.load(), keptSuspicious);
    // The shared record outlives this test, so the language must not stay at 1 for later ones.
    sJniRet.init(0, 0);
}
