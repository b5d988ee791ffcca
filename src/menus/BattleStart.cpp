#include "menus/BattleStart.hpp"

#include "menus/LobbyRules.hpp"
#include "menus/Procurement.hpp"

#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"

bool BattleStart::teamEmpty(int t)
{
    GameFile* save = GameFile::callFile();
    for (int m = 0; m < 3; ++m) {
        if (save->getTeam(t, m) >= 0) {
            return false;
        }
    }
    return true;
}

int BattleStart::cost()
{
    const PublicValue* rules = PublicValue::callValue();
    // Rescue rows show the cost of their 0-based place in the cycle; the
    // stored stage is 1-based like the row, so the price paid is the one shown.
    return LobbyRules::stageRowKeyCost(rules->getBettleMain(), rules->getBettleSub(), rules->getBettleMag(),
                                       rules->getBettleStage());
}

BattleStart::Result BattleStart::start(int t)
{
    GameFile* save = GameFile::callFile();
    const PublicValue* rules = PublicValue::callValue();
    const int main = rules->getBettleMain();
    const int sub = rules->getBettleSub();
    const int keys = cost();

    save->setSelectTeam(main, sub, t);
    save->saveGame();

    if (teamEmpty(t)) {
        return Result::EmptyTeam;
    }
    if (Procurement::warehouseOfTeam(t) >= 0) {
        return Result::TeamOnRun;
    }
    if (save->getNowKey() < keys) {
        return Result::TooFewKeys;
    }
    if (keys > 0) {
        save->addNowKey(-keys);
        save->saveGame();
    }
    return Result::Start;
}
