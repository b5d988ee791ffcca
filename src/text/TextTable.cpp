/*
 * Picks the current language's entry or the Korean one, and turns null into an empty text.
 */
#include "text/TextTable.hpp"

#include "app/JniRet.hpp"
#include "media/GameUtil.hpp"

int TextTable::language() { return sJniRet.languageIndex(); }

const char* TextTable::text(const char* entry) { return GameUtil::ANSItoUTF8(entry != nullptr ? entry : ""); }

const char* TextTable::shown(int language, const char* korean, const char* own)
{
    // Null is tested before the first character is read.
    const bool empty = own == nullptr || *own == '\0';
    return text(language != 0 && empty ? korean : own);
}
