// Native methods of the Java class com.korval.util.AppJni. The Java side calls
// them from its own threads; each is one atomic access of the exchange record
// (stores release, loads acquire), so no lock is needed.

#include <jni.h>

#include "app/AppDelegate.hpp"
#include "app/JniRet.hpp"

namespace {

// Through the application object, which needs no instance: Java may call
// before the start hook has run.
JniRet& record() { return *AppDelegate::cJavaReturn(); }

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_korval_util_AppJni_jniInit(JNIEnv*, jclass, jint language, jint startFlag)
{
    record().init(language, startFlag);
}

JNIEXPORT void JNICALL Java_com_korval_util_AppJni_setOneIn(JNIEnv*, jclass, jint flag)
{
    record().oneIn.store(flag != 0 ? 1 : 0, std::memory_order_release);
}

JNIEXPORT jint JNICALL Java_com_korval_util_AppJni_getOneIn(JNIEnv*, jclass)
{
    return record().oneIn.load(std::memory_order_acquire);
}

JNIEXPORT jint JNICALL Java_com_korval_util_AppJni_getAppState(JNIEnv*, jclass)
{
    return record().appState.load(std::memory_order_acquire);
}

JNIEXPORT jint JNICALL Java_com_korval_util_AppJni_getCashIdx(JNIEnv*, jclass)
{
    return record().cashIdx.load(std::memory_order_acquire);
}

JNIEXPORT void JNICALL Java_com_korval_util_AppJni_setCashIdx(JNIEnv*, jclass, jint index)
{
    record().cashIdx.store(index, std::memory_order_release);
}

JNIEXPORT void JNICALL Java_com_korval_util_AppJni_setCashResult(JNIEnv*, jclass, jint result)
{
    record().cashResult.store(result, std::memory_order_release);
}

JNIEXPORT jint JNICALL Java_com_korval_util_AppJni_getSuspiciousArea(JNIEnv*, jclass)
{
    return record().suspiciousArea.load(std::memory_order_acquire);
}

JNIEXPORT void JNICALL Java_com_korval_util_AppJni_setSuspiciousArea(JNIEnv*, jclass, jint value)
{
    record().suspiciousArea.store(value, std::memory_order_release);
}

JNIEXPORT jint JNICALL Java_com_korval_util_AppJni_getIntelligenceArea(JNIEnv*, jclass)
{
    return record().intelligenceArea.load(std::memory_order_acquire);
}

JNIEXPORT void JNICALL Java_com_korval_util_AppJni_setIntelligenceArea(JNIEnv*, jclass, jint value)
{
    record().intelligenceArea.store(value, std::memory_order_release);
}

} // extern "C"
