// The Java side's native calls with arbitrary values, in any order, then the
// game's readers of the record: the language as a table index, a purchase
// answer, the ranking counters.

#include "FuzzSupport.hpp"

#include "app/JniRet.hpp"
#include "app/PurchasePoll.hpp"
#include "text/MainMenuBettleText.hpp"
#include "text/MainMenuShopText.hpp"

#include <jni.h>

#include <cstring>

extern "C" {
// With C linkage the linker matches these by name alone. A parameter list that no longer agrees
// with the definition would still link, so both have to be changed together.
JNIEXPORT void JNICALL Java_com_korval_util_AppJni_jniInit(JNIEnv*, jclass, jint, jint);
JNIEXPORT void JNICALL Java_com_korval_util_AppJni_setOneIn(JNIEnv*, jclass, jint);
JNIEXPORT jint JNICALL Java_com_korval_util_AppJni_getOneIn(JNIEnv*, jclass);
JNIEXPORT jint JNICALL Java_com_korval_util_AppJni_getAppState(JNIEnv*, jclass);
JNIEXPORT jint JNICALL Java_com_korval_util_AppJni_getCashIdx(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_korval_util_AppJni_setCashIdx(JNIEnv*, jclass, jint);
JNIEXPORT void JNICALL Java_com_korval_util_AppJni_setCashResult(JNIEnv*, jclass, jint);
JNIEXPORT jint JNICALL Java_com_korval_util_AppJni_getSuspiciousArea(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_korval_util_AppJni_setSuspiciousArea(JNIEnv*, jclass, jint);
JNIEXPORT jint JNICALL Java_com_korval_util_AppJni_getIntelligenceArea(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_korval_util_AppJni_setIntelligenceArea(JNIEnv*, jclass, jint);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made afresh for each input, whereas sJniRet is global and not reset here, so its values
    // carry over from one input to the next.
    PurchasePoll purchase;
    long seen = 0;
    // Each call: one op byte, then a 4-byte value.
    for (std::size_t i = 0; i + 5 <= size; i += 5) {
        // Only whole 5-byte groups are run: 12 bytes make two calls and the last two bytes are
        // ignored.
        jint v = 0;
        // Copying avoids an unaligned read, as the value starts one byte into its group.
        std::memcpy(&v, data + i + 1, sizeof v);
        // Twelve remainders for nine numbered cases: 9, 10 and 11 all fall to the default, which
        // reads the getters. A byte of 21 gives 9, for example.
        switch (data[i] % 12) {
        case 0: Java_com_korval_util_AppJni_jniInit(nullptr, nullptr, v, v >> 3); break;
        case 1: Java_com_korval_util_AppJni_setOneIn(nullptr, nullptr, v); break;
        case 2: Java_com_korval_util_AppJni_setCashIdx(nullptr, nullptr, v); break;
        case 3: Java_com_korval_util_AppJni_setCashResult(nullptr, nullptr, v); break;
        case 4: Java_com_korval_util_AppJni_setSuspiciousArea(nullptr, nullptr, v); break;
        case 5: Java_com_korval_util_AppJni_setIntelligenceArea(nullptr, nullptr, v); break;
        // Going through unsigned keeps the product within 0 to 19. A signed remainder could be
        // negative, while -1 becomes 4294967295 here and gives 15.
        case 6: static_cast<void>(purchase.post(static_cast<int>(static_cast<unsigned>(v) % 20u))); break;
        case 7: {
            const PurchasePoll::Answer a = purchase.poll();
            // The product is checked only for these two results; with any other the answer is not
            // looked at.
            if ((a.result == PurchasePoll::Result::Success || a.result == PurchasePoll::Result::Failure) &&
                (a.product < 0 || a.product > 19)) {
                // The trap ends the process, which is how the fuzzer learns that this input broke
                // the rule.
                __builtin_trap(); // a grant only ever names a product we could post
            }
            break;
        }
        // Stored as it comes, negative or huge, so the text lookups below have to cope with any
        // int as the language.
        case 8: sJniRet.language.store(v); break;
        default:
            seen += static_cast<long>(Java_com_korval_util_AppJni_getOneIn(nullptr, nullptr));
            seen += static_cast<long>(Java_com_korval_util_AppJni_getAppState(nullptr, nullptr));
            seen += static_cast<long>(Java_com_korval_util_AppJni_getCashIdx(nullptr, nullptr));
            seen += static_cast<long>(Java_com_korval_util_AppJni_getSuspiciousArea(nullptr, nullptr));
            seen += static_cast<long>(Java_com_korval_util_AppJni_getIntelligenceArea(nullptr, nullptr));
            break;
        }
        // Runs after every call, so each change to the record is followed at once by a text
        // lookup. strlen walks the returned string to its end, which makes a bad pointer show
        // itself here.
        seen += static_cast<long>(std::strlen(MainMenuShopText::getMsg(1)) + std::strlen(MainMenuBettleText::getMsg(0)));
    }
    static_cast<void>(seen);
    return 0;
}
