#pragma once
// One screen's real-money purchase through the exchange record. The screen
// posts a product, then calls poll() once a frame; the Java side answers by
// writing `cashResult` from its own thread.
//
// The answer is trusted only while this poller's own request is pending: a
// result that turns up with nothing posted is dropped (the record goes back
// to idle), and the product reported is the one posted here, whatever the
// record's `cashIdx` says by then.
//
//     PurchasePoll purchase;              // a member of the shop or the battle
//     purchase.post(pack + 10);           // on the tap; then lock the input
//     ...
//     const PurchasePoll::Answer a = purchase.poll();   // in update()
//     if (a.result == PurchasePoll::Result::Success) grant(a.product);

#include "app/JniRet.hpp"

class PurchasePoll {
public:
    enum class Result {
        Idle,      //!< nothing of ours pending
        Waiting,   //!< our request is out, no answer yet
        Success,   //!< answered 1: grant `Answer::product`; the record is idle again
        Failure,   //!< answered 0: grant nothing; the record is idle again
        Discarded, //!< a result arrived with nothing of ours pending; dropped, record idle
    };

    struct Answer {
        Result result = Result::Idle;
        int product = -1; //!< the product posted, for Waiting, Success and Failure; else -1
    };

    explicit PurchasePoll(JniRet& record = sJniRet) : m_record(record) {}
    PurchasePoll(const PurchasePoll&) = delete;
    PurchasePoll& operator=(const PurchasePoll&) = delete;

    /// Posts a purchase of `product` (0..9 packages, 10..19 Qel packs):
    /// `appState` 0, `cashIdx`, `cashResult` -1, then `oneIn` 1 with release.
    /// Refused (false, record untouched) while a request of ours is pending.
    bool post(int product);

    /// One look at the record; call once a frame. Acts on a result of 1 or 0
    /// only while our request is pending and the record still holds a
    /// purchase; any other result value keeps waiting.
    Answer poll();

    [[nodiscard]] bool pending() const { return m_pending; }
    /// The product of the pending request, -1 when none.
    [[nodiscard]] int product() const { return m_pending ? m_product : -1; }

private:
    JniRet& m_record; //!< the shared record, never owned
    bool m_pending = false; //!< our request is out and unanswered
    int m_product = -1;     //!< what we posted
};
