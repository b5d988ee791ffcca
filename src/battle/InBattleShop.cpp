/*
 * Maps products to currency packs and, for a bought pack, adds its amount to the save and writes
 * it out.
 */
#include "battle/InBattleShop.hpp"

#include "battle/BattleResultTables.hpp"
#include "data/GameFile.hpp"

int InBattleShop::packOf(int product)
{
    const int pack = product - kProductOffset;
    return pack >= 0 && pack < kPacks ? pack : -1;
}

int InBattleShop::packQel(int pack)
{
    return BattleResultTables::getCashPack(pack);
}

bool InBattleShop::credit(GameFile& file, int pack)
{
    // This also rejects the -1 that packOf gives for a foreign product.
    if (pack < 0 || pack >= kPacks)
        return false;
    file.addQel(packQel(pack));
    file.saveGame();
    return true;
}

const char* InBattleShop::resultText(bool success)
{
    return success ? "구매에 성공하였습니다." : "구매에 실패하였습니다.";
}
