/*
 * Holds the title screen's texts twice, as UTF-8 literals and as CP949 bytes, with one entry per
 * language. The UTF-8 getters hand their table to TextTable::pick, while the CP949 getters index
 * theirs directly with TextTable::language().
 */
#include "scenes/TitleText.hpp"

const char* const TitleText::TXT_TITLE_NAME[TextTable::kLanguages] = {"은빛 들판", "은빛 들판", "은빛 들판"};
const char* const TitleText::TXT_TITLE_TOUCH[TextTable::kLanguages] = {"화면을 터치해 주세요.", "은빛 들판",
                                                                      "은빛 들판"};

namespace {
// "은빛 들판" and "화면을 터치해 주세요." in CP949.
#define TITLE_NAME_CP949 "\xc0\xba\xba\xfb\x20\xb5\xe9\xc6\xc7"
// Each byte is an escape, even the space (\x20) and the full stop (\x2e), because a hex escape
// runs on through whatever hex digits follow it.
#define TITLE_TOUCH_CP949 "\xc8\xad\xb8\xe9\xc0\xbb\x20\xc5\xcd\xc4\xa1\xc7\xd8\x20\xc1\xd6\xbc\xbc\xbf\xe4\x2e"
} // namespace

const char* const TitleText::TITLE_NAME[TextTable::kLanguages] = {TITLE_NAME_CP949, TITLE_NAME_CP949,
                                                                  TITLE_NAME_CP949};
const char* const TitleText::TITLE_TOUCH[TextTable::kLanguages] = {TITLE_TOUCH_CP949, TITLE_NAME_CP949,
                                                                   TITLE_NAME_CP949};

#undef TITLE_NAME_CP949
#undef TITLE_TOUCH_CP949

const char* TitleText::getTextTitleName() { return TextTable::pick(TXT_TITLE_NAME); }
const char* TitleText::getTextTitleTouch() { return TextTable::pick(TXT_TITLE_TOUCH); }

// The raw CP949 bytes, not the UTF-8 pass-through of the other getters.
const char* TitleText::getTitleName() { return TITLE_NAME[TextTable::language()]; }
const char* TitleText::getTitleTouch() { return TITLE_TOUCH[TextTable::language()]; }
