/*
 * Hands out the options screen's button icon offset and looks up gift codes by index, with no
 * language row involved.
 */
#include "text/MainMenuOptionDate.hpp"

#include "text/GiftCodes.hpp"
#include "text/TextTable.hpp"

const TablePoint MainMenuOptionDate::POS_ICON = {38.0f, 38.0f};

TablePoint MainMenuOptionDate::getPosIcon() { return POS_ICON; }

const char* MainMenuOptionDate::getCode(int i) { return TextTable::plain(giftCodes, i); }

const char* MainMenuOptionDate::getTop20Code(int i) { return TextTable::plain(TXT_OPTION_TOP10CODE, i); }
