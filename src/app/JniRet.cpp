#include "app/JniRet.hpp"

JniRet sJniRet;

void jniRetInit(int language, int startFlag)
{
    sJniRet.appState.store(-1, std::memory_order_relaxed);
    sJniRet.cashIdx.store(0, std::memory_order_relaxed);
    sJniRet.cashResult.store(-1, std::memory_order_relaxed);
    sJniRet.startFlag.store(startFlag, std::memory_order_relaxed);
    sJniRet.language.store(language, std::memory_order_relaxed);
    sJniRet.oneIn.store(0, std::memory_order_release);
}
