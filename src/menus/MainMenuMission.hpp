#pragma once
// The missions screen, hub menu 4: one quest list per tab (normal, repeat,
// stage, chosen in the hub's title strip; the special list is built and never
// shown). Tapping a complete row pays its reward (see MissionRules) and
// reloads the list where it stands; an incomplete row only says so.
//
// The screen has no touch listener of its own: every touch reaches it
// through its lists, whose data source and delegate it is.

#include "menus/MyTableView.hpp"

#include "text/MainMenuMissionDate.hpp"

#include "engine/Layer.hpp"
#include "engine/TableView.hpp"

namespace engine {
class TableViewCell;
} // namespace engine

class MainUI;

class MainMenuMission : public engine::Layer,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
public:
    using MainState = MainMenuMissionDate::MainState;
    static constexpr int kTables = MainMenuMissionDate::kTabs;

    explicit MainMenuMission(MainUI* hub);
    ~MainMenuMission() override;

    // --- called by the hub -------------------------------------------------------------

    /// Shows tab 0..2 (the same tab again is reloaded).
    void funcTitleMenu(int tab);
    /// The normal list takes no touches for the rest of this screen's life (the hub tour).
    void funcNomalTableTouchOFF();

    // --- rows of the current tab ----------------------------------------------------------

    [[nodiscard]] bool funcComplteChk(int row) const;
    [[nodiscard]] static int funcNomalQuestInfoCnt(int row);
    [[nodiscard]] static int funcNowNomalQuestInfoCnt(int row);
    [[nodiscard]] static int funcRepeatQuestInfoCnt(int row);
    [[nodiscard]] static int funcNowRepeatQuestInfoCnt(int row);
    [[nodiscard]] static int funcStageQuestInfoCnt(int row);
    [[nodiscard]] static int funcNowStageQuestInfoCnt(int row);

    void funcMenuOn(MainState tab);
    void funcMenuOff(MainState tab);

    // --- for tests ----------------------------------------------------------------------------

    [[nodiscard]] int currentTab() const { return m_tab; }
    [[nodiscard]] MyTableView* table(int tab) const { return tab >= 0 && tab < kTables ? m_tables[tab] : nullptr; }

    // --- lists ----------------------------------------------------------------------------------

    engine::Size cellSize(engine::TableView* table) override;
    engine::TableViewCell* cellAt(engine::TableView* table, std::size_t index) override;
    std::size_t cellCount(engine::TableView* table) override;
    void onCellTapped(engine::TableView* table, engine::TableViewCell* cell) override;
    void onScroll(engine::ScrollView* view) override;
    void onZoom(engine::ScrollView* view) override;

    // Parts of a cell, in building order (tags 0..8).
    void removeCell(engine::TableViewCell* cell, int row);
    void cellListBox(engine::TableViewCell* cell, int row);
    void cellListQuestCnt(engine::TableViewCell* cell, int row);
    void cellListComplteBtn(engine::TableViewCell* cell, int row);
    void cellListComplteText(engine::TableViewCell* cell, int row);
    void cellListQuestNumber(engine::TableViewCell* cell, int row);
    void cellListQuestTitle(engine::TableViewCell* cell, int row);
    void cellListQuestInfo(engine::TableViewCell* cell, int row);
    void cellListQuestGetItemIcon(engine::TableViewCell* cell, int row);
    void cellListQuestGetItemNumber(engine::TableViewCell* cell, int row);

private:
    void keyReleased(int code);
    void claim(int row);

    MainUI* m_hub;
    int m_tab = MainMenuMissionDate::MS_NOMAL;
    bool m_nomalTouchOff = false;
    engine::Layer* m_container = nullptr;
    MyTableView* m_tables[kTables] = {};
};
