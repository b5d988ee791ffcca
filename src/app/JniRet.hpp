#pragma once
// The exchange record shared with the Android app's Java side. Java threads
// read and write it through the native methods while the game reads it on the
// main thread, so every field is an atomic of its own width. A poster writes
// the code and parameters first and `oneIn` last (release); a reader that
// loads `oneIn` with acquire then sees the whole request.

#include <atomic>
#include <cstddef>
#include <cstdint>

struct JniRet {
    std::atomic<std::uint8_t> oneIn{0};          //!< request flag: 1 posted; cleared by Java
    std::atomic<std::int32_t> appState{0};       //!< request code, -1 idle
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
};

static_assert(sizeof(JniRet) == 32, "the exchange record is 32 bytes");
static_assert(std::atomic<std::int32_t>::is_always_lock_free && std::atomic<std::uint8_t>::is_always_lock_free,
              "the Java side shares the record without locks");

/// The one record; all fields are 0 until the Java side's first call.
extern JniRet sJniRet;

/// What the Java side's init call does to the record: idle state, language and
/// start flag stored; the two rescue counters keep their values.
void jniRetInit(int language, int startFlag);
