/*
 * Reads the hub's constant tables by id, with no range check.
 */
#include "text/MainUIDate.hpp"

#include "text/TextTable.hpp"

const char* MainUIDate::getGetItemIcon(int id) { return TextTable::plain(SRC_PACKAGE_ITEM_ICON, id); }

int MainUIDate::getIdxDummyObject(int id) { return IDX_DUMMY_OBJECT[id]; }
