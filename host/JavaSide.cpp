/*
 * Plays the answering half of a flag handshake: the game posts a request with `oneIn` at 1 and a
 * code in `appState`, and this side sets the flag back to 0 when it is done. A call either carries
 * on with the one open purchase or looks for a new request, not both.
 */
#include "host/JavaSide.hpp"

#include "app/JniRet.hpp"
#include "engine/Log.hpp"

#include <string>

namespace {

void say(const std::string& text) { engine::Log::write(engine::LogLevel::Info, "java", text); }

} // namespace

JavaSide::JavaSide(PurchaseAnswer answer, int delayFrames) : m_answer(answer), m_delay(delayFrames) {}

void JavaSide::afterFrame(std::int64_t frame)
{
    // With the delay at 30, a purchase seen after frame 100 is held through frame 129 and answered
    // after frame 130. No other code is looked at meanwhile.
    if (m_pendingSince) {
        if (m_answer == PurchaseAnswer::Never || frame - *m_pendingSince < m_delay)
            return;
        const bool success = m_answer == PurchaseAnswer::Success;
        // The result goes in before the flag is cleared, so a reader that acquires the cleared
        // `oneIn` also sees the result.
        sJniRet.cashResult.store(success ? 1 : 0, std::memory_order_release);
        sJniRet.oneIn.store(0, std::memory_order_release);
        say("purchase of product " + std::to_string(m_pendingProduct) + (success ? " succeeded" : " failed"));
        m_pendingSince.reset();
        return;
    }
    // Acquire keeps the relaxed reads below from moving ahead of this check.
    if (sJniRet.oneIn.load(std::memory_order_acquire) != 1)
        return;
    const int code = sJniRet.appState.load(std::memory_order_relaxed);
    switch (code) {
    case 0:
        m_pendingSince = frame;
        m_pendingProduct = sJniRet.cashIdx.load(std::memory_order_relaxed);
        say("purchase of product " + std::to_string(m_pendingProduct) + " requested" +
            (m_answer == PurchaseAnswer::Never ? "; it will never be answered"
                                               : "; answer in " + std::to_string(m_delay) + " frames"));
        // Returns with `oneIn` still 1, since clearing it is what marks a request as finished.
        return;
    case 2:
        say("ranking submitted: suspiciousArea " +
            std::to_string(sJniRet.suspiciousArea.load(std::memory_order_relaxed)) + ", intelligenceArea " +
            std::to_string(sJniRet.intelligenceArea.load(std::memory_order_relaxed)));
        break;
    case 3: say("community page opened"); break;
    case 4: say("store review page opened"); break;
    case 7: say("save backup requested"); break;
    default:
        engine::Log::write(engine::LogLevel::Warn, "java", "unknown request code " + std::to_string(code) + " ignored");
        break;
    }
    sJniRet.oneIn.store(0, std::memory_order_release);
}
