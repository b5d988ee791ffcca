#pragma once
// Helpers shared by the shop's three source files (MainMenuShop.cpp,
// MainMenuShopBuy.cpp, MainMenuShopDraw.cpp); not for other screens.

#include "menus/HubRules.hpp"
#include "menus/MainUI.hpp"
#include "menus/MenuGraphics.hpp"

#include "engine/Label.hpp"
#include "engine/Node.hpp"

#include <string>

namespace shoplocal {

constexpr engine::Rgba kWhite{255, 255, 255, 255};
constexpr engine::Rgba kBlack{0, 0, 0, 255};
constexpr engine::Rgba kRed{255, 0, 0, 255};

constexpr int kToolboxItem = 13; //!< the draw's currency
constexpr int kTeamBox = 7;      //!< other-items box of one more team
constexpr int kKeyBox = 8;       //!< other-items box of the key refill
constexpr const char* kToolboxIcon = "mainUI/menuTroops/giftIcon/itemIcon2";
constexpr const char* kSoldOut = "mainUI/menuShop/soldout";

} // namespace shoplocal
