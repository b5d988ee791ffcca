#pragma once
// The four item buttons: which save item each slot spends, when a press
// counts, and the spending itself, which is written to the save before the
// effect runs so that a battle left or lost afterwards keeps it.

#include <cstdint>

class GameFile;

/// The item buttons, top to bottom.
enum ItemSlot : int {
    IS_TIME = 0,     //!< time reduction (save item 14)
    IS_HACK = 1,     //!< nuke bomb (save item 12)
    IS_SUPPORT = 2,  //!< support fire (save item 10)
    IS_RAPID = 3,    //!< rapid fire (save item 11)
};

class BattleItems {
public:
    BattleItems() = delete;

    static constexpr int kSlots = 4;

    /// Save item id of a slot (funcItemIdx), -1 outside 0..3.
    [[nodiscard]] static int itemId(int slot);

    /// A press of slot counts with at least one item in the save; the time
    /// item also only outside the boss phase.
    [[nodiscard]] static bool canUse(const GameFile& file, int slot, bool bossPhase);

    /// Spends one item of slot and saves at once; returns the count left for
    /// the label. Never takes a count below 0 (nothing spent, -1 returned).
    static int spend(GameFile& file, int slot);

    /// The stage timer after a time item: playTime - seconds, never below 0.
    [[nodiscard]] static float timeAfterItem(float playTime, float seconds);

    /// x of the buttons, the skill panel and the boost button on side 0
    /// (right) and side 1 (left).
    [[nodiscard]] static float columnX(int side) { return side == 1 ? 60.0f : 485.0f; }
    /// y of item button slot: 800 - 55 x slot.
    [[nodiscard]] static float buttonY(int slot) { return 800.0f - 55.0f * static_cast<float>(slot); }
};

// Example: an item operation pressed on its button (pickup false).
//   const int left = BattleItems::spend(*file, IS_HACK);    // saved before the effect
//   if (left >= 0)
//       itemCntLabel[IS_HACK]->setString("x" + std::to_string(left));
//   funcItemHackBoom();
