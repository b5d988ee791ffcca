#pragma once
// Helpers shared by the shop's three source files (MainMenuShop.cpp,
// MainMenuShopBuy.cpp, MainMenuShopDraw.cpp); not for other screens.

#include "menus/HubRules.hpp"
#include "menus/MainUI.hpp"
#include "menus/MenuGraphics.hpp"

#include "engine/Label.hpp"
#include "engine/Node.hpp"

#include <cstdarg>
#include <cstdio>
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

[[gnu::format(printf, 1, 2)]] inline std::string format(const char* pattern, ...)
{
    char buf[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buf, sizeof buf, pattern, args);
    va_end(args);
    return buf;
}

/// v with thousands groups, as the hub writes numbers.
inline std::string number(int v)
{
    char buf[HubRules::kNumberChars];
    return MainUI::funcNumber(v, buf);
}

inline engine::Label* outlined(engine::Label* l, engine::Rgba text, engine::Rgba outline, float width)
{
    l->setTextColor(text);
    l->enableOutline(outline, width);
    return l;
}

/// A shown node whose box (in its parent's space) holds p.
inline bool inBox(const engine::Node* n, engine::Vec2 p)
{
    return n != nullptr && n->isVisible() && n->boundingBox().contains(p);
}

} // namespace shoplocal
