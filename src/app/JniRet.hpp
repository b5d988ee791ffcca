#pragma once
// The exchange record shared with the Android app's Java side. Java threads
// read and write it through the native methods while the game reads it on the
// main thread, so every field is an atomic of its own width. A poster writes
// the code and parameters first and `oneIn` last (release); a reader that
// loads `oneIn` with acquire then sees the whole request.

#include <atomic>
#include <cstddef>
#include <cstdint>

/// Request codes the game posts in `JniRet::appState`. 1, 5 and 6 are unused.
enum class JniRequest : std::int32_t {
    Idle = -1,
    Purchase = 0,  //!< product `cashIdx`; answered through `cashResult`
    Ranking = 2,   //!< with the two rescue counters
    Community = 3, //!< open the community page
    Review = 4,    //!< open the store review page
    Backup = 7,    //!< save backup
};

struct JniRet {
    std::atomic<std::uint8_t> oneIn{0};          //!< request flag: 1 posted; cleared by Java
    std::atomic<std::int32_t> appState{0};       //!< request code (`JniRequest`), -1 idle
    std::atomic<std::int32_t> cashIdx{0};        //!< product of a purchase: 0..9 packages, 10..19 Qel packs
    std::atomic<std::int32_t> cashResult{0};     //!< 1 success, 0 failure, -1 pending
    std::atomic<std::int32_t> suspiciousArea{0}; //!< first rescue counter, posted with a ranking
    std::atomic<std::int32_t> intelligenceArea{0}; //!< second rescue counter, posted with a ranking
    std::atomic<std::int32_t> startFlag{0};      //!< second start-up value from Java; stored only
    std::atomic<std::int32_t> language{0};       //!< 0 Korean, 1 Japanese, 2 English (as Java wrote it)

    /// `language` clamped to 0..2, for indexing tables.
    [[nodiscard]] int languageIndex() const
    {
        const std::int32_t l = language.load(std::memory_order_relaxed);
        return l < 0 ? 0 : (l > 2 ? 2 : l);
    }

    /// The Java side's start call: idle state, language and start flag stored;
    /// the two rescue counters keep their values.
    void init(int languageValue, int startFlagValue);

    /// Posts a request that expects no answer (ranking, pages, backup): the
    /// code first, then the flag with release. Purchases go through
    /// `PurchasePoll`, which also arms `cashResult`.
    void post(JniRequest code);

    /// Posts a ranking request with the two rescue counters.
    void postRanking(int suspicious, int intelligence);

    /// Back to idle after a purchase answer: `appState` -1, `cashIdx` 0,
    /// `cashResult` -1. `oneIn` is the Java side's to clear.
    void resetPurchase();
};

static_assert(sizeof(JniRet) == 32, "the exchange record is 32 bytes");
static_assert(offsetof(JniRet, appState) == 4 && offsetof(JniRet, language) == 28,
              "fields in the order the Java side's native methods expect");
static_assert(std::atomic<std::int32_t>::is_always_lock_free && std::atomic<std::uint8_t>::is_always_lock_free,
              "the Java side shares the record without locks");

/// The one record; all fields are 0 until the Java side's first call.
extern JniRet sJniRet;

/// The record as the native methods reach it: &sJniRet. The application
/// object's `cJavaReturn()` returns the same address.
[[nodiscard]] JniRet* jniRecord();

/// `sJniRet.init(language, startFlag)`.
void jniRetInit(int language, int startFlag);
