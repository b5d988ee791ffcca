// The exchange record with a second thread playing the Java side: it waits
// for a posted request, answers purchases and clears the flag, while the game
// thread posts and polls once a "frame" and the Java side also rewrites the
// ranking counters and the language. Every purchase is answered exactly once,
// for the product posted; run under the thread sanitizer, no race is allowed.

#include "app/JniRet.hpp"
#include "app/PurchasePoll.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(ExchangeThreads, JavaThreadAnswersWhileTheGamePolls)
{
    constexpr int kRounds = 2000;
    JniRet record;
    record.init(0, 0);
    std::atomic<bool> done{false};

    // The Java side: what the app does with the native methods' loads and stores.
    std::thread java([&] {
        int answered = 0;
        while (!done.load(std::memory_order_acquire)) {
            record.suspiciousArea.store(answered, std::memory_order_release);
            record.language.store(answered % 4, std::memory_order_release);
            if (record.oneIn.load(std::memory_order_acquire) != 1) {
                std::this_thread::yield();
                continue;
            }
            if (record.appState.load(std::memory_order_acquire) == static_cast<int>(JniRequest::Purchase)) {
                const int product = record.cashIdx.load(std::memory_order_acquire);
                record.cashResult.store(product % 3 == 0 ? 0 : 1, std::memory_order_release);
                ++answered;
            }
            record.oneIn.store(0, std::memory_order_release);
        }
    });

    PurchasePoll purchase(record);
    int successes = 0;
    int failures = 0;
    for (int round = 0; round < kRounds; ++round) {
        const int product = round % 20;
        ASSERT_TRUE(purchase.post(product)) << round;
        PurchasePoll::Answer a;
        do {
            std::this_thread::yield();
            a = purchase.poll();
            EXPECT_GE(record.languageIndex(), 0);
        } while (a.result == PurchasePoll::Result::Waiting);
        ASSERT_EQ(a.product, product) << round;
        if (a.result == PurchasePoll::Result::Success) {
            ++successes;
        } else {
            ASSERT_EQ(a.result, PurchasePoll::Result::Failure) << round;
            ++failures;
        }
        EXPECT_EQ(purchase.poll().result, PurchasePoll::Result::Idle) << "an answer is taken once";
        if (round % 100 == 0) {
            record.postRanking(round, -round); // a request with no answer between purchases
            while (record.oneIn.load(std::memory_order_acquire) == 1) {
                std::this_thread::yield();
            }
        }
    }
    done.store(true, std::memory_order_release);
    java.join();
    EXPECT_EQ(successes + failures, kRounds);
    EXPECT_EQ(failures, kRounds / 20 * 7); // products 0, 3, 6, ..., 18 of every 20
}

} // namespace
