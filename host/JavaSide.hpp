#pragma once
// The Android app's Java side, played on the desktop: it serves the requests
// the game posts in the exchange record `sJniRet` once after every frame.
//
// A purchase (code 0) is answered `delayFrames` frames after it is seen, the
// way a store dialog takes a while: `cashResult` 1 (success) or 0 (failure),
// then `oneIn` cleared, both with release. With PurchaseAnswer::Never the
// request stays posted for good. Ranking (2), community page (3), store
// review (4) and save backup (7) are logged as one line each and cleared at
// once; so is any other code, with a warning.

#include "host/HostOptions.hpp"

#include <cstdint>
#include <optional>

class JavaSide {
public:
    static constexpr int kPurchaseDelayFrames = 30;

    explicit JavaSide(PurchaseAnswer answer, int delayFrames = kPurchaseDelayFrames);

    /// Serves the record after frame `frame` has run (frames count from 1).
    void afterFrame(std::int64_t frame);

    /// True while a purchase has been seen and not yet answered.
    [[nodiscard]] bool purchasePending() const { return m_pendingSince.has_value(); }

private:
    PurchaseAnswer m_answer;
    int m_delay;                                //!< frames from seeing a purchase to answering it
    std::optional<std::int64_t> m_pendingSince; //!< frame the open purchase was seen
    int m_pendingProduct = 0;                   //!< its cashIdx
};
