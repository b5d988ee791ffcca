// Test-only natives of com.korval.util.AppJniProbe: they let the Java test
// look at the whole record and drive the game's purchase poller from the Java
// main thread. The library links libdunmare.so rather than the game archives,
// so the record it sees is the one the AppJni natives write.

#include <jni.h>

#include <memory>

#include "app/JniRet.hpp"
#include "app/PurchasePoll.hpp"

namespace {

std::unique_ptr<PurchasePoll> gPoll = std::make_unique<PurchasePoll>();

jintArray intArray(JNIEnv* env, const jint* values, jsize count)
{
    jintArray array = env->NewIntArray(count);
    if (array != nullptr)
        env->SetIntArrayRegion(array, 0, count, values);
    return array;
}

} // namespace

extern "C" {

/// {oneIn, appState, cashIdx, cashResult, suspiciousArea, intelligenceArea, startFlag, language}
JNIEXPORT jintArray JNICALL Java_com_korval_util_AppJniProbe_record(JNIEnv* env, jclass)
{
    const JniRet& r = sJniRet;
    const jint values[] = {
        r.oneIn.load(), r.appState.load(), r.cashIdx.load(), r.cashResult.load(),
        r.suspiciousArea.load(), r.intelligenceArea.load(), r.startFlag.load(), r.language.load(),
    };
    return intArray(env, values, 8);
}

JNIEXPORT jint JNICALL Java_com_korval_util_AppJniProbe_languageIndex(JNIEnv*, jclass)
{
    return sJniRet.languageIndex();
}

JNIEXPORT jboolean JNICALL Java_com_korval_util_AppJniProbe_sameRecord(JNIEnv*, jclass)
{
    return jniRecord() == &sJniRet ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_korval_util_AppJniProbe_postRanking(JNIEnv*, jclass, jint suspicious,
                                                                    jint intelligence)
{
    sJniRet.postRanking(suspicious, intelligence);
}

JNIEXPORT jboolean JNICALL Java_com_korval_util_AppJniProbe_post(JNIEnv*, jclass, jint product)
{
    return gPoll->post(product) ? JNI_TRUE : JNI_FALSE;
}

/// {result ordinal of PurchasePoll::Result, product}
JNIEXPORT jintArray JNICALL Java_com_korval_util_AppJniProbe_poll(JNIEnv* env, jclass)
{
    const PurchasePoll::Answer answer = gPoll->poll();
    const jint values[] = {static_cast<jint>(answer.result), answer.product};
    return intArray(env, values, 2);
}

JNIEXPORT jboolean JNICALL Java_com_korval_util_AppJniProbe_pending(JNIEnv*, jclass)
{
    return gPoll->pending() ? JNI_TRUE : JNI_FALSE;
}

/// A fresh poller, as when the screen that posted is replaced.
JNIEXPORT void JNICALL Java_com_korval_util_AppJniProbe_newPoller(JNIEnv*, jclass)
{
    gPoll = std::make_unique<PurchasePoll>();
}

} // extern "C"
