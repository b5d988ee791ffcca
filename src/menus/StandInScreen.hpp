#pragma once
// The common body of the hub's placeholder screens (troops, factory, shop,
// missions, options) until their own screens are built: an empty page that
// remembers the title-strip page chosen and leaves for the battle lobby on
// the back key, as every menu screen does.

#include "engine/Layer.hpp"

class MainUI;

class StandInScreen : public engine::Layer {
public:
    explicit StandInScreen(MainUI* hub);

    /// The title strip picked page `page` of this menu.
    void funcTitleMenu(int page) { m_page = page; }
    /// The page last picked (0 at first).
    [[nodiscard]] int page() const { return m_page; }

protected:
    MainUI* m_hub; //!< the hub that built this screen; outlives it

private:
    /// Back key: to the battle lobby, outside the tour, popups and locks.
    void keyReleased(int code);

    int m_page = 0;
};
