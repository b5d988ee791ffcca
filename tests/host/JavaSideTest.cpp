/*
 * Plays the game's part in the exchange over the global record sJniRet: a test posts a request,
 * then calls afterFrame() with rising frame numbers. JavaSide is expected to notice the raised
 * oneIn flag, log the request under the tag "java" and lower the flag again; for a purchase that
 * happens only together with the answer in cashResult. Record and log sink are shared by the whole
 * process, so the fixture resets the first and borrows the second for each test.
 */
#include "host/JavaSide.hpp"

#include "app/JniRet.hpp"
#include "engine/Log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class JavaSideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        jniRetInit(0, 0);
        // The sink captures this fixture, so TearDown() has to put the old one back before the
        // fixture is destroyed.
        m_old = engine::Log::setSink([this](engine::LogLevel, std::string_view tag, std::string_view text) {
            if (tag == "java")
                lines.emplace_back(text);
        });
    }
    void TearDown() override { engine::Log::setSink(m_old); }

    static void post(int code, int product = 0)
    {
        sJniRet.appState.store(code, std::memory_order_relaxed);
        sJniRet.cashIdx.store(product, std::memory_order_relaxed);
        // The flag is stored last and with release order, so a reader that acquires it also sees
        // the code and product written before it.
        sJniRet.oneIn.store(1, std::memory_order_release);
    }

    std::vector<std::string> lines;

private:
    engine::Log::Sink m_old;
};

TEST_F(JavaSideTest, PurchaseIsAnsweredThirtyFramesAfterItIsSeen)
{
    for (const PurchaseAnswer answer : {PurchaseAnswer::Success, PurchaseAnswer::Fail}) {
        SCOPED_TRACE(answer == PurchaseAnswer::Success ? "success" : "fail");
        // The first round leaves its answer in cashResult, so the second needs a fresh record to
        // start from -1 again.
        jniRetInit(0, 0);
        lines.clear();
        JavaSide java(answer);
        java.afterFrame(1);
        post(0, 12);
        java.afterFrame(10); // posted during frame 10
        EXPECT_TRUE(java.purchasePending());
        // Seen after frame 10, the purchase is due at 10 + 30 = 40; through frame 39 the result
        // must stay -1 and the flag raised.
        for (std::int64_t f = 11; f < 40; ++f) {
            java.afterFrame(f);
            ASSERT_EQ(sJniRet.cashResult.load(), -1) << "answered early, after frame " << f;
            ASSERT_EQ(sJniRet.oneIn.load(), 1);
        }
        java.afterFrame(40);
        EXPECT_EQ(sJniRet.cashResult.load(), answer == PurchaseAnswer::Success ? 1 : 0);
        EXPECT_EQ(sJniRet.oneIn.load(), 0);
        EXPECT_FALSE(java.purchasePending());
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "purchase of product 12 requested; answer in 30 frames");
        EXPECT_EQ(lines[1], answer == PurchaseAnswer::Success ? "purchase of product 12 succeeded"
                                                              : "purchase of product 12 failed");
    }
}

TEST_F(JavaSideTest, NeverLeavesThePurchasePending)
{
    JavaSide java(PurchaseAnswer::Never);
    post(0, 3);
    for (std::int64_t f = 1; f < 500; ++f)
        java.afterFrame(f);
    // The flag stays up for good, so the game keeps waiting, and the request is logged once rather
    // than on each frame.
    EXPECT_EQ(sJniRet.oneIn.load(), 1);
    EXPECT_EQ(sJniRet.cashResult.load(), -1);
    EXPECT_EQ(lines, (std::vector<std::string>{"purchase of product 3 requested; it will never be answered"}));
}

TEST_F(JavaSideTest, OtherRequestsAreLoggedOnceAndCleared)
{
    sJniRet.suspiciousArea.store(4);
    sJniRet.intelligenceArea.store(9);
    struct Case {
        int code;
        const char* line;
    };
    const Case cases[] = {
        {2, "ranking submitted: suspiciousArea 4, intelligenceArea 9"},
        {3, "community page opened"},
        {4, "store review page opened"},
        {7, "save backup requested"},
        {5, "unknown request code 5 ignored"},
    };
    JavaSide java(PurchaseAnswer::Success);
    std::int64_t frame = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        lines.clear();
        post(c.code);
        java.afterFrame(++frame);
        // The second frame would bring a repeated log line if the request had not been cleared by
        // the first.
        java.afterFrame(++frame);
        EXPECT_EQ(sJniRet.oneIn.load(), 0);
        EXPECT_EQ(lines, (std::vector<std::string>{c.line}));
    }
}

TEST_F(JavaSideTest, IdleRecordIsLeftAlone)
{
    JavaSide java(PurchaseAnswer::Success);
    sJniRet.appState.store(0); // a code without the flag is no request
    for (std::int64_t f = 1; f < 100; ++f)
        java.afterFrame(f);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(sJniRet.cashResult.load(), -1);
}

} // namespace
