#include "text/TextTable.hpp"

#include "app/JniRet.hpp"
#include "media/GameUtil.hpp"

int TextTable::language() { return sJniRet.languageIndex(); }

const char* TextTable::text(const char* entry) { return GameUtil::ANSItoUTF8(entry != nullptr ? entry : ""); }
