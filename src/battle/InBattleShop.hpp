#pragma once
// The currency shop that opens over the game-over box: eight Qel packs
// (boxes 2..9; boxes 0 and 1 are built hidden), each product pack + 10 of the
// Java side. The purchase itself goes through the application's PurchasePoll,
// which acts only on the request this battle posted; this class gives the
// packs and credits an answered purchase.

class GameFile;

class InBattleShop {
public:
    InBattleShop() = delete;

    static constexpr int kPacks = 10;
    static constexpr int kProductOffset = 10; //!< Qel packs are products 10..19

    /// Packs that can be bought here (their boxes are shown): 2..9.
    [[nodiscard]] static bool sellsPack(int pack) { return pack >= 2 && pack < kPacks; }
    /// Product of the Java side for a pack.
    [[nodiscard]] static int product(int pack) { return pack + kProductOffset; }
    /// Pack of a product, -1 for a product that is not a Qel pack.
    [[nodiscard]] static int packOf(int product);
    /// Qel credited for a pack.
    [[nodiscard]] static int packQel(int pack);

    /// Credits a bought pack (cashAdd) and saves before the popup shows.
    /// A pack outside 0..9 credits nothing and returns false.
    static bool credit(GameFile& file, int pack);

    /// Popup text of an answered purchase (the same in every language).
    [[nodiscard]] static const char* resultText(bool success);
};

// Example: the per-frame poll while the result screen is up.
//   const PurchasePoll::Answer a = purchase.poll();
//   if (a.result == PurchasePoll::Result::Success) InBattleShop::credit(*file, InBattleShop::packOf(a.product));
