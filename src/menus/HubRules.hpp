#pragma once
// The hub's rules of numbers: the room of a thousands-grouped number, the popup's quantity arrows
// and the top bar's experience fill. Kept apart from the hub's nodes so that
// they can be checked alone; `MainUI` calls them.

#include "media/GameUtil.hpp"
#include "text/MainUIDate.hpp"

#include <cstddef>

class HubRules {
public:
    HubRules() = delete;

    /// The lists of five across (inventories, the shop's and the factory's
    /// characters): the column 0..4 a touch at `x` (in the list's content)
    /// hits, or -1. Columns hit 107 apart and 102 wide, against cells laid out
    /// 105 apart, so the gaps and the right edge take no touch.
    [[nodiscard]] static int listColumnAt(float x);
    /// Rows such a list needs for `count` entries.
    [[nodiscard]] static int listRows(int count) { return count > 0 ? (count + kListColumns - 1) / kListColumns : 0; }
    static constexpr int kListColumns = 5;

    /// The hub tour runs (the save's tutorial value is 0 or more). No control
    /// of a screen the tour shows may act meanwhile: its touches only move
    /// the guide's text on.
    [[nodiscard]] static bool tourRunning();

    /// a + b for counts read from an editable save: saturates at the int range.
    [[nodiscard]] static int addSat(int a, int b);

    /// Room for any number of GameUtil::funcNumber.
    static constexpr std::size_t kNumberChars = GameUtil::kNumberChars;

    /// Qel price of one unit of a quantity popup: 100 for a dummy, else the
    /// shop's item box price (kinds 6..14); 0 for kinds without a price.
    [[nodiscard]] static int popupUnitPrice(MainUIDate::PopupState state);

    /// One arrow step of the quantity popup (dir 0 down, 1 up) at `price` Qel
    /// a unit with `qel` owned. Down from 1 wraps to the most that can be
    /// paid (0 when not even one); up past what can be paid, or to 1000,
    /// wraps to 1.
    [[nodiscard]] static int stepPopupCount(int count, int dir, int price, int qel);

    /// Full width of the experience fill, design points.
    static constexpr float kExpBarWidth = 220.0f;

    /// Width of the experience fill for `exp` of `expNeeded`: the share of
    /// the bar, never below 0 nor past its full width.
    [[nodiscard]] static float expFillWidth(int exp, int expNeeded);
};
