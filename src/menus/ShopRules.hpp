#pragma once
// What the shop's purchases do to the save, apart from its nodes, so that
// every grant, price and refusal can be checked on a bare save.
//
// Every operation that changes the save saves before it returns (the game
// has no autosave). None of them checks the balance again: the screen
// refuses first (etcRefusal, dummyAffordable, exchangeAffordable, the draw
// cost) and the hub's quantity popup keeps count x price inside the Qel.
//
// Special-quest counters (progress record): 0 packages, 1 limited Qel
// packs, 2 dummies, 3 equipment from draws, 4 shop purchases of any kind.
// Regular Qel packs and costumes count toward none.
//
//     if (ShopRules::etcRefusal(7) < 0) { ...popup...; ShopRules::buyTeam(); }
//     ShopRules::DrawResult r[ShopRules::kDrawSlots];
//     ShopRules::draw(false, r);   // eleven pieces, saved one by one

#include "engine/Vec2.hpp"

#include <string>

class ShopRules {
public:
    ShopRules() = delete;

    static constexpr int kDummyPriceNew = 1200; //!< Qel for a dummy not owned
    static constexpr int kDummyPriceCopy = 100; //!< Qel per extra copy, whatever the dummy
    static constexpr int kMaxTeams = 5;
    static constexpr int kDrawSlots = 11;       //!< results of the 10+1 draw
    static constexpr int kEquipmentKinds = 60;  //!< pieces a draw can give: ids 0..59
    static constexpr int kLimitedPacks = 2;     //!< Qel packs 0 and 1 sell once
    static constexpr int kGiftsPerBox = 10;     //!< random gifts in one gift box

    enum Counter {
        kCountPackages = 0,
        kCountLimitedPacks = 1,
        kCountDummies = 2,
        kCountDrawnEquipment = 3,
        kCountShopPurchases = 4,
    };

    // --- texts --------------------------------------------------------------

    /// Shop message i. The Japanese and English rows hold Korean texts, rows
    /// 10..13 shifted by one and the rest empty, so a success would read
    /// "sold out": the Korean row is the one that says what happened.
    [[nodiscard]] static const char* message(int i);
    /// Title of other-items box i (0..8); the same reason, the Korean row.
    [[nodiscard]] static const char* itemTitle(int box);
    /// The name under a package's item icon: "QEL" (ids 0..9), "Game Money"
    /// (10, in every language), the item box title (11..17), else empty.
    [[nodiscard]] static std::string packageItemName(int id);

    // --- real money -----------------------------------------------------------

    /// Products 0..9 are the packages, 10..19 the Qel packs.
    [[nodiscard]] static bool isPackage(int product) { return product >= 0 && product < 10; }
    [[nodiscard]] static bool isQelPack(int product) { return product >= 10 && product < 20; }
    /// Base plus bonus Qel of pack i (0..9).
    [[nodiscard]] static int qelPackAmount(int pack);
    [[nodiscard]] static bool limitedPack(int pack) { return pack >= 0 && pack < kLimitedPacks; }
    [[nodiscard]] static bool qelPackSoldOut(int pack);
    /// A paid Qel pack: its Qel; a limited one is also sold out from now on and
    /// counts 1 and 4. Saves. A pack outside 0..9 changes nothing.
    static void grantQelPack(int pack);
    /// A paid package: every slot's contents (ids 0..9 Qel, 10 money, 11..16
    /// items 8..13, 17 that many random gifts), sold out, counts 0 and 4. Saves.
    static void grantPackage(int k);

    // --- other items (page 5) -------------------------------------------------

    /// Why box i (0..8) cannot be bought now, as a shop message: 0 Qel short,
    /// 19 teams at the maximum, 20 keys full; -1 when it can.
    [[nodiscard]] static int etcRefusal(int box);
    /// count x item (8 + box) for boxes 0..5. Saves.
    static void buyItems(int box, int count);
    /// count gift boxes: 10 x count gifts, each one of the eight kinds at random. Saves.
    static void buyGifts(int count);
    /// One more team; at the maximum nothing changes and nothing is paid. Saves.
    static void buyTeam();
    /// Keys back to the maximum. Saves.
    static void refillKeys();
    [[nodiscard]] static bool teamsFull();

    // --- dummies (page 2) -------------------------------------------------------

    [[nodiscard]] static bool dummyOwned(int d);
    /// Qel of the next copy of dummy d: 1,200 when not owned, else 100.
    [[nodiscard]] static int dummyPrice(int d);
    /// A dummy not owned: its template with 0 copies, a slot in the inventory,
    /// the inventory re-sorted, counts 2 and 4. Saves. Ids outside 0..29 buy nothing.
    static void buyNewDummy(int d);
    /// count more copies of an owned dummy, counts 2 and 4. Saves.
    static void buyDummyCopies(int d, int count);

    // --- exchange (page 4) ----------------------------------------------------------

    [[nodiscard]] static bool exchangeAffordable(int box);
    /// Qel of box i (0..7) for its money. Saves.
    static void exchange(int box);

    // --- draw (page 3) ------------------------------------------------------------

    /// One drawn piece: equipment `id` (costume -1) or costume `costume` of dummy `id`.
    struct DrawResult {
        int id = -1;      //!< -1: an empty slot
        int costume = -1; //!< -1: equipment
        [[nodiscard]] bool empty() const { return id < 0; }
        [[nodiscard]] bool equipment() const { return id >= 0 && costume < 0; }
    };

    /// Toolboxes (item 13) a draw costs: 100 for the 10+1 draw, 10 for one.
    [[nodiscard]] static int drawCost(bool single);
    [[nodiscard]] static bool drawAffordable(bool single);
    /// Pays the draw's toolboxes and saves.
    static void payDraw(bool single);
    /// Some dummy still lacks one of its costumes.
    [[nodiscard]] static bool costumeLeft();
    /// One piece: 2 % a costume not owned (while any is left), else one of
    /// the 60 pieces of equipment. Saves.
    static DrawResult drawOne();
    /// One or eleven pieces into out[0..]; the rest of out is emptied.
    static void draw(bool single, DrawResult (&out)[kDrawSlots]);

    // --- layout shared by the screen and its tests ------------------------------------

    /// Centre of box i of the Qel, exchange and other-items grids.
    [[nodiscard]] static engine::Vec2 gridPoint(int i);
    /// Column 0..4 of the dummy list hit at x (list space), -1 between columns.
    [[nodiscard]] static int dummyColumn(float x);
    /// The buy area of a package page, tested with the screen point where the
    /// touch began. It covers only the button's top edge and the space above
    /// it; the shop counts the button's own rectangle as well.
    [[nodiscard]] static bool inPackageBuyArea(engine::Vec2 began);

    static constexpr float kPackageTableY = 67.0f;
    static constexpr float kDummyTableX = 5.0f;

private:
    static void count(int a, int b);
    static void addGifts(int n);
};
