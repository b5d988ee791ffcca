/*
 * Small calculations for the hub's popup, top bar and lists; they keep no state, and the tour
 * check alone reads the save.
 */
#include "menus/HubRules.hpp"

#include "data/GameFile.hpp"
#include "text/MainMenuShopDate.hpp"

#include <algorithm>
#include <climits>

bool HubRules::tourRunning() { return GameFile::callFile()->getTutoreal() >= 0; }

int HubRules::popupUnitPrice(MainUIDate::PopupState state)
{
    if (state == MainUIDate::PS_DUMMY_BUY) {
        return 100;
    }
    if (state >= MainUIDate::PS_BUY_BETTLE_DOWN && state <= MainUIDate::PS_BUY_KEY) {
        return MainMenuShopDate::getQelEtcItemPrice(state - MainUIDate::PS_BUY_BETTLE_DOWN);
    }
    return 0;
}

// With price 100 and 350 Qel, down from 1 searches from 999 downwards to the largest count that
// can be paid, 3; up from 3 would cost 400 and gives 1. The products are 64-bit, so a large price
// cannot overflow.
int HubRules::stepPopupCount(int count, int dir, int price, int qel)
{
    constexpr int kMaxCount = 1000; // never shown: the count wraps before it
    const long long unit = price;
    if (dir == 0) {
        --count;
        if (count <= 0) {
            count = 0;
            for (int n = kMaxCount - 1; n >= 0; --n) {
                if (unit * n <= qel) {
                    count = n;
                    break;
                }
            }
        }
    } else {
        ++count;
        if (unit * count > qel || count >= kMaxCount) {
            count = 1;
        }
    }
    return count;
}

float HubRules::expFillWidth(int exp, int expNeeded)
{
    if (expNeeded <= 0) {
        return kExpBarWidth;
    }
    const float w = kExpBarWidth / static_cast<float>(expNeeded) * static_cast<float>(exp);
    if (!(w > 0.0f)) {
        return 0.0f;
    }
    return w > kExpBarWidth ? kExpBarWidth : w;
}

int HubRules::addSat(int a, int b)
{
    const long long s = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(s, INT_MIN, INT_MAX));
}

int HubRules::listColumnAt(float x)
{
    for (int c = 0; c < kListColumns; ++c) {
        const float left = 107.0f * static_cast<float>(c);
        // Both edges are exclusive: x = 108 is column 1, while 102 to 107 lies in the gap and hits
        // nothing.
        if (x > left && x < left + 102.0f) {
            return c;
        }
    }
    return -1;
}
