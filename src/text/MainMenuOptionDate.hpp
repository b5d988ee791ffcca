#pragma once
// Constants of the options screen: the icon offset of its buttons and the two
// gift-code tables (see GiftCodes.hpp).

#include "text/TablePoint.hpp"

class MainMenuOptionDate {
public:
    MainMenuOptionDate() = delete;

    static constexpr int kCodes = 512;       //!< codes with a used flag each
    static constexpr int kSharedCodes = 3000; //!< codes that share one used flag (flag 19)

    static const TablePoint POS_ICON;
    static const char* const TXT_OPTION_TOP10CODE[kSharedCodes];

    /// Offset of a button's icon: (38, 38).
    [[nodiscard]] static TablePoint getPosIcon();
    /// Gift code i (0..511): nine upper-case letters or digits (entry 383 has eighteen).
    [[nodiscard]] static const char* getCode(int i);
    /// Shared gift code i (0..2999): nine upper-case letters or digits.
    [[nodiscard]] static const char* getTop20Code(int i);
};
