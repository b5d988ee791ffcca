#pragma once
// The 512 gift codes of the options screen; code i owns used flag i of the
// save. Constant data, complete before the first frame. The table and the
// 3,000 shared codes (MainMenuOptionDate::TXT_OPTION_TOP10CODE) are generated
// together by tools/giftcodes into GiftCodes.cpp; all 3,512 are distinct.

/// Nine upper-case letters or digits each; entry 383 has eighteen, so it can
/// never be typed into the nine-character field.
extern const char* const giftCodes[512];
