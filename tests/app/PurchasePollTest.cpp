/*
 * Plays scripted posts, answers and frames against a purchase poller and checks both what each
 * poll reports and what is left in the record that the poller shares with the Java side. A table
 * of sequences goes through one loop, with a new record and a new poller for each row. Two
 * separate tests look at the fields a post writes and at the record used when none is passed in.
 * That last record is global, so its test initialises it before use and again at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PurchasePoll.hpp"

namespace {

using R = PurchasePoll::Result;

enum class Op {
    Post,        //!< the game posts `value`; expects it accepted
    PostRefused, //!< the game posts `value`; expects a refusal
    Answer,      //!< Java: setCashResult(value)
    JavaIdx,     //!< Java: setCashIdx(value)
    Overwrite,   //!< someone writes request code `value` into appState
    NewPoller,   //!< the posting screen is replaced by a fresh one
    Poll,        //!< one frame: expects `want` and `product`
};

// Only Poll reads `want` and `product`, and NewPoller reads no field but `op`. The defaults let a
// row give just an operation and its value.
struct Step {
    Op op;
    int value = 0;
    R want = R::Idle;
    int product = -1;
};

// The record's fields after the last step. The request flag `oneIn` is not part of it; the post
// test below checks that one.
struct Record {
    int appState, cashIdx, cashResult;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
    Record end;
};

// Gives results as text, so that a failed comparison prints "Waiting" rather than a bare number.
const char* nameOf(R r)
{
    switch (r) {
    case R::Idle: return "Idle";
    case R::Waiting: return "Waiting";
    case R::Success: return "Success";
    case R::Failure: return "Failure";
    case R::Discarded: return "Discarded";
    }
    return "?";
}

// The default product -1 is what a poll must report when it is Idle or Discarded.
Step poll(R want, int product = -1) { return {Op::Poll, 0, want, product}; }

// An end of {-1, 0, -1} is the idle record. Two rows end otherwise because of how they run: in the
// stale result row, Post 12 puts cashResult back from 1 to -1, so the poll waits and the record
// stays {0, 12, -1}; in the overwritten row, appState is 2 instead of the purchase code 0, so the
// answer 1 is left in place and the end is {2, 5, 1}.
const std::vector<Sequence> kSequences = {
    {"success grants the posted product once",
     {{Op::Post, 15}, poll(R::Waiting, 15), poll(R::Waiting, 15), {Op::Answer, 1}, poll(R::Success, 15),
      poll(R::Idle)},
     {-1, 0, -1}},
    {"failure resets the record like a success",
     {{Op::Post, 3}, {Op::Answer, 0}, poll(R::Failure, 3), poll(R::Idle)},
     {-1, 0, -1}},
    {"the store rewriting cashIdx does not change what is granted",
     {{Op::Post, 14}, {Op::JavaIdx, 3}, {Op::Answer, 1}, poll(R::Success, 14)},
     {-1, 0, -1}},
    {"result values other than 0 and 1 keep waiting",
     {{Op::Post, 10}, {Op::Answer, 2}, poll(R::Waiting, 10), {Op::Answer, -5}, poll(R::Waiting, 10),
      {Op::Answer, 1}, poll(R::Success, 10)},
     {-1, 0, -1}},
    {"a purchase answer with nothing posted is dropped and the record idled",
     {{Op::Overwrite, 0}, {Op::JavaIdx, 19}, {Op::Answer, 1}, poll(R::Discarded)},
     {-1, 0, -1}},
    {"the replaced screen's answer is dropped by the new one",
     {{Op::Post, 18}, {Op::NewPoller}, poll(R::Idle), {Op::Answer, 1}, poll(R::Discarded), poll(R::Idle)},
     {-1, 0, -1}},
    {"a stale result on an idle record answers no later request",
     {{Op::Answer, 1}, poll(R::Idle), {Op::Post, 12}, poll(R::Waiting, 12)},
     {0, 12, -1}},
    {"a second post is refused while one is pending, accepted after the answer",
     {{Op::Post, 10}, {Op::PostRefused, 11}, poll(R::Waiting, 10), {Op::Answer, 0}, poll(R::Failure, 10),
      {Op::Post, 11}, {Op::Answer, 1}, poll(R::Success, 11)},
     {-1, 0, -1}},
    {"an answer after another request overwrote ours is not taken",
     {{Op::Post, 5}, {Op::Overwrite, 2}, {Op::Answer, 1}, poll(R::Waiting, 5)},
     {2, 5, 1}},
    {"other requests are no business of the poller",
     {{Op::Overwrite, 7}, {Op::Answer, 1}, poll(R::Idle)},
     {7, 0, 1}},
};

} // namespace

TEST(PurchasePoll, SequencesOfPostsAnswersAndFrames)
{
    for (const Sequence& seq : kSequences) {
        SCOPED_TRACE(seq.name);
        JniRet record;
        record.init(0, 0);
        // Held by pointer so that NewPoller can replace it halfway through a sequence while the
        // record, declared before it, lives on.
        auto poller = std::make_unique<PurchasePoll>(record);
        for (std::size_t i = 0; i < seq.steps.size(); ++i) {
            const Step& s = seq.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            switch (s.op) {
            case Op::Post: EXPECT_TRUE(poller->post(s.value)); break;
            case Op::PostRefused: EXPECT_FALSE(poller->post(s.value)); break;
            case Op::Answer: record.cashResult = s.value; break;
            case Op::JavaIdx: record.cashIdx = s.value; break;
            case Op::Overwrite: record.appState = s.value; break;
            case Op::NewPoller: poller = std::make_unique<PurchasePoll>(record); break;
            case Op::Poll: {
                const PurchasePoll::Answer a = poller->poll();
                EXPECT_STREQ(nameOf(a.result), nameOf(s.want));
                EXPECT_EQ(a.product, s.product);
                // Waiting is the one result that leaves a purchase pending; after any other, the
                // poller must be free for a new post.
                EXPECT_EQ(poller->pending(), a.result == R::Waiting);
                break;
            }
            }
        }
        // Catches a poller that reports the right results but leaves the record in the wrong state
        // for the next request.
        EXPECT_EQ(record.appState.load(), seq.end.appState);
        EXPECT_EQ(record.cashIdx.load(), seq.end.cashIdx);
        EXPECT_EQ(record.cashResult.load(), seq.end.cashResult);
    }
}

TEST(PurchasePoll, PostArmsTheResultAndRaisesTheFlagLeavingTheRest)
{
    JniRet record;
    // The non-zero language and suspiciousArea would reveal a post that resets the whole record
    // instead of only the purchase fields.
    record.init(2, 8);
    record.suspiciousArea = 4;
    record.cashResult = 1; // stale
    PurchasePoll poller(record);
    ASSERT_TRUE(poller.post(17));
    EXPECT_EQ(record.oneIn.load(), 1);
    EXPECT_EQ(record.appState.load(), 0);
    EXPECT_EQ(record.cashIdx.load(), 17);
    EXPECT_EQ(record.cashResult.load(), -1);
    EXPECT_EQ(record.suspiciousArea.load(), 4);
    EXPECT_EQ(record.language.load(), 2);
    EXPECT_EQ(poller.product(), 17);

    // Plays the Java side: takes the request, then answers it. The answer has to come after the
    // post, which sets cashResult to -1 and would wipe an earlier one.
    record.oneIn = 0;
    record.cashResult = 1;
    EXPECT_EQ(poller.poll().result, R::Success);
    EXPECT_EQ(record.oneIn.load(), 0) << "the poller never raises or clears the flag after posting";
    EXPECT_EQ(poller.product(), -1);
}

TEST(PurchasePoll, UsesTheSharedRecordByDefault)
{
    sJniRet.init(0, 0);
    PurchasePoll poller;
    ASSERT_TRUE(poller.post(11));
    EXPECT_EQ(sJniRet.cashIdx.load(), 11);
    sJniRet.cashResult = 0;
    EXPECT_EQ(poller.poll().result, R::Failure);
    EXPECT_EQ(sJniRet.appState.load(), -1);
    // The record outlives this test, so it is initialised again for whatever runs next in the same
    // process.
    sJniRet.init(0, 0);
}
