/*
 * Runs one purchase at a time: post() arms the record and m_pending, and poll() turns the answer
 * into a single final result and clears both.
 */
#include "app/PurchasePoll.hpp"

bool PurchasePoll::post(int product)
{
    if (m_pending)
        return false;
    m_pending = true;
    m_product = product;
    m_record.appState.store(static_cast<std::int32_t>(JniRequest::Purchase), std::memory_order_relaxed);
    m_record.cashIdx.store(product, std::memory_order_relaxed);
    // Wipes a result left from earlier, which poll() would otherwise take as the answer to this
    // purchase.
    m_record.cashResult.store(-1, std::memory_order_relaxed);
    m_record.oneIn.store(1, std::memory_order_release);
    return true;
}

PurchasePoll::Answer PurchasePoll::poll()
{
    const std::int32_t state = m_record.appState.load(std::memory_order_acquire);
    if (state != static_cast<std::int32_t>(JniRequest::Purchase))
        return m_pending ? Answer{Result::Waiting, m_product} : Answer{};

    const std::int32_t result = m_record.cashResult.load(std::memory_order_acquire);
    if (result != 0 && result != 1)
        return m_pending ? Answer{Result::Waiting, m_product} : Answer{};

    m_record.resetPurchase();
    // A record still all 0 reads as a purchase answered 0; with nothing pending it ends here,
    // already reset.
    if (!m_pending)
        return Answer{Result::Discarded, -1};

    m_pending = false;
    return Answer{result == 1 ? Result::Success : Result::Failure, m_product};
}
