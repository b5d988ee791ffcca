/*
 * Every writer of several fields here ends with one release store: init() and post() on oneIn,
 * resetPurchase() on appState. The relaxed stores before it need no order among themselves, since
 * a thread that acquires the value stored last also sees them. A new field therefore has to be
 * stored before that final line.
 */
#include "app/JniRet.hpp"

JniRet sJniRet;

void JniRet::init(int languageValue, int startFlagValue)
{
    appState.store(static_cast<std::int32_t>(JniRequest::Idle), std::memory_order_relaxed);
    cashIdx.store(0, std::memory_order_relaxed);
    cashResult.store(-1, std::memory_order_relaxed);
    startFlag.store(startFlagValue, std::memory_order_relaxed);
    language.store(languageValue, std::memory_order_relaxed);
    oneIn.store(0, std::memory_order_release);
}

void JniRet::post(JniRequest code)
{
    appState.store(static_cast<std::int32_t>(code), std::memory_order_relaxed);
    oneIn.store(1, std::memory_order_release);
}

// The counters go in ahead of post(), because its release store of oneIn is what publishes them.
void JniRet::postRanking(int suspicious, int intelligence)
{
    suspiciousArea.store(suspicious, std::memory_order_relaxed);
    intelligenceArea.store(intelligence, std::memory_order_relaxed);
    post(JniRequest::Ranking);
}

void JniRet::resetPurchase()
{
    cashIdx.store(0, std::memory_order_relaxed);
    cashResult.store(-1, std::memory_order_relaxed);
    // Last, so that a reader seeing idle also sees the cleared parameters.
    appState.store(static_cast<std::int32_t>(JniRequest::Idle), std::memory_order_release);
}

JniRet* jniRecord() { return &sJniRet; }

void jniRetInit(int language, int startFlag) { sJniRet.init(language, startFlag); }
