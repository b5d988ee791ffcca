#pragma once
// The battle lobby, hub menu 0: choose a mode (the hub's title strip), a
// sub-mode, an act (the fly-out of a Defence or Attack sub-mode button) and a
// stage row, then a team on the team-select page, whose start button pays the
// keys and enters the battle. Mode 3 is procurement: one team per warehouse
// sent on a run that the battles count (see Procurement). The back key asks
// whether to leave the game; the lobby also asks once per reached milestone
// for a store review (see ReviewRequest).
//
// The lobby is the data source and delegate of its five lists and answers
// each by the list that asks: the three stage lists (Defence, Attack,
// Rescue), the procurement team list and the team-select list.
//
// Team pages: the team-select list maps team t to content x = -347 t and the
// procurement list to -350 t (its cells are 350 wide in a view of 347); the
// snapping is the lists' own.

#include "menus/MyTableView.hpp"

#include "engine/Layer.hpp"
#include "engine/TableView.hpp"

#include <functional>

namespace engine {
class ColorLayer;
class Label;
class Sprite;
class Touch;
} // namespace engine

class MainUI;

class MainMenuBettle : public engine::Layer,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate {
public:
    static constexpr int kModes = 4;
    static constexpr int kSubs = 3;
    static constexpr int kActs = 9;
    static constexpr int kWarehouses = 3;
    static constexpr int kRewardSlots = 4;
    static constexpr int kFlyModes = 2; //!< modes with act fly-outs: Defence and Attack

    explicit MainMenuBettle(MainUI* hub);
    ~MainMenuBettle() override;

    /// How a started battle is entered: the game state switch to the battle
    /// (state 3). Tests replace it.
    static std::function<void()>& enterBattle();

    // --- called by the hub -------------------------------------------------------------

    /// Mode switch from the title strip: 0 Defence, 1 Attack, 2 Rescue, 3 procurement.
    void funcTitleMenu(int mode);
    /// Blocks (true) or frees (false) touches on the current mode's stage list.
    void funcMagTouch(bool open);
    void funcSubMenuVisible();
    /// Yes of the abandon popup, button of the completion popup: the run ends.
    void funcPopupProcureYes();
    /// Button of the busy-team popup: the team list takes touches again.
    void funcPopupProcureTableTouch();
    /// The team list takes no touches (the hub tour).
    void funcPopupProcureTableTouch1();
    /// No of the exit and review questions: the current list takes touches again.
    void funcExitNo();
    /// Yes of the review question.
    void funcRePlayYes();

    // --- team select ---------------------------------------------------------------------

    void funcTeamSelect(int row);
    void funcGameTeamSelect();
    void setTabTeamIdx();
    void funcGameTeamSelectBack();
    /// The team the team-select list shows, always inside the team count.
    [[nodiscard]] int funcTabTeamIdx() const;
    /// -1 when all three members of the team are empty, else 0.
    [[nodiscard]] static int funcTeamAllNull(int team);
    /// The warehouse whose run the team is on, or -1.
    [[nodiscard]] static int funcChkTeam(int team);

    // --- procurement -----------------------------------------------------------------------

    [[nodiscard]] static int funcProcureMaxCnt(int w);
    void funcProcureBtnSelect(int w);
    void funcProcureRefreshBtn(int w);
    void funcProcurRefreshIcon(int w);
    void funcProcurRefreshNumber(int w);
    void funcProcureTitleText();
    void funcProcureWinCnt();
    void funcProcureInfoText(int w);
    void funcProcureGift();
    void funcTableTeam(int w);
    /// The team the procurement list shows, always inside the team count.
    [[nodiscard]] int funcTabCellIdx() const;
    [[nodiscard]] int funcEqTeam() const;
    [[nodiscard]] static bool funcTeamFull(int team);
    [[nodiscard]] static bool funcTeamLvAverage(int w, int team);

    // --- state, for the hub and for tests ----------------------------------------------------

    [[nodiscard]] int mode() const { return m_mode; }
    [[nodiscard]] int subMode() const { return m_sub; }
    [[nodiscard]] int act() const { return m_act; }
    [[nodiscard]] bool flyOutOpen() const { return m_flyOpen; }
    [[nodiscard]] bool teamSelectShown() const;
    [[nodiscard]] MyTableView* stageList(int mode) const;
    [[nodiscard]] MyTableView* teamSelectList() const { return m_tableTeamSelect; }
    [[nodiscard]] MyTableView* procureTeamList() const { return m_tableTeam; }
    [[nodiscard]] engine::Sprite* subMenuButton(int mode, int sub) const { return m_subBtn[mode][sub]; }
    /// Null outside the fly-out modes, sub-modes and acts.
    [[nodiscard]] engine::Sprite* actButton(int mode, int sub, int act) const;
    [[nodiscard]] engine::Sprite* startButton() const { return m_startBtn; }
    [[nodiscard]] engine::Sprite* closeButton() const { return m_closeBtn; }
    [[nodiscard]] engine::Sprite* procureButton() const { return m_procBtn; }
    [[nodiscard]] engine::Sprite* refreshButton() const { return m_refreshBtn; }
    [[nodiscard]] engine::Sprite* procurePanel() const { return m_procPanel; }
    [[nodiscard]] engine::Sprite* teamSelectPanel() const { return m_tsPanel; }

    // --- lists ---------------------------------------------------------------------------------

    engine::Size cellSize(engine::TableView* table) override;
    engine::TableViewCell* cellAt(engine::TableView* table, std::size_t index) override;
    std::size_t cellCount(engine::TableView* table) override;
    void onCellTapped(engine::TableView* table, engine::TableViewCell* cell) override;
    void onScroll(engine::ScrollView* view) override;

private:
    void onKeyAndTouch();
    void initSubMenu();
    void initMag();
    void initTableStage();
    void initProcure();
    void initProcureGiftIcons();
    void removeProcureGiftIcon();
    void initTableTeam();
    void initTeamSelect();
    void initTableTeamSelect();
    void initReplay();

    bool touchBegan(const engine::Touch& t);
    void touchMoved(const engine::Touch& t);
    void touchEnded(const engine::Touch& t);
    void keyReleased(int code);
    [[nodiscard]] bool inert() const;

    void tbmSubMenuBtn(engine::Vec2 p);
    void teSubMenuBtn(engine::Vec2 p);
    void teMag(engine::Vec2 p);
    void funcMagOpen(int sub);
    void funcMagClose();
    void funcMagTouch1();
    void teTeamSelect(engine::Vec2 p);

    void tbProcure(engine::Vec2 p);
    void tbmProcureBtn(engine::Vec2 p);
    void teProcureBtn(engine::Vec2 p);
    void teProcureRefreshBtn(engine::Vec2 p);
    /// A child of the procurement panel in lobby coordinates.
    [[nodiscard]] bool inPanel(const engine::Node* node, engine::Vec2 p) const;
    void funcPopupProcureGift();
    void refreshProcurePanel(int w);
    /// The list of the current mode: a stage list, or the procurement team list.
    [[nodiscard]] MyTableView* currentList() const;

    void cellStageRow(engine::TableViewCell* cell, int mode, int row);
    void cellTeamRow(engine::TableViewCell* cell, int team);
    static void removeCell(engine::TableViewCell* cell);
    void stageRowTouched(int mode, int row);

    MainUI* m_hub;
    int m_mode = 0;
    int m_sub = 0;
    int m_flyMode = 0; //!< mode (0 or 1) whose fly-out m_flySub opened; the page may change under it
    int m_flySub = 0;
    int m_act = 0;
    bool m_flyOpen = false;

    MyTableView* m_tableTeam = nullptr;       //!< procurement teams
    MyTableView* m_tableTeamSelect = nullptr; //!< team select
    MyTableView* m_tableDef = nullptr;
    MyTableView* m_tableAtt = nullptr;
    MyTableView* m_tableRes = nullptr;

    engine::Layer* m_mainLayer = nullptr;
    engine::Layer* m_teamSelectLayer = nullptr;

    engine::Sprite* m_subBtn[kModes][kSubs] = {};
    engine::Sprite* m_actBtn[kFlyModes][kSubs][kActs] = {};
    engine::Sprite* m_actSlash[kFlyModes][kSubs][kActs] = {};
    engine::Label* m_actCaption[kFlyModes][kSubs][kActs] = {};
    engine::Sprite* m_actLock[kFlyModes][kSubs][kActs] = {};

    // Procurement panel.
    engine::Sprite* m_procPanel = nullptr;
    engine::Label* m_procTitle = nullptr;
    engine::Sprite* m_procInfoIcon = nullptr;
    engine::Label* m_procWinCnt = nullptr;
    engine::Sprite* m_procRewardBox = nullptr;
    engine::Sprite* m_procGiftIcon[kWarehouses][kRewardSlots] = {};
    engine::Label* m_procGiftCount[kRewardSlots] = {};
    engine::Sprite* m_procBtn = nullptr;
    engine::Sprite* m_procBtnIcon[3] = {};
    engine::Label* m_procBtnCaption = nullptr;
    engine::Sprite* m_refreshBtn = nullptr;
    engine::Sprite* m_refreshIcon = nullptr;
    engine::Label* m_refreshCaption = nullptr;
    engine::Label* m_refreshPrice = nullptr;
    engine::Sprite* m_procInfoBox = nullptr;
    engine::Label* m_procInfoText = nullptr;

    // Team-select page.
    engine::Sprite* m_tsPanel = nullptr;
    engine::Sprite* m_startBtn = nullptr;
    engine::Sprite* m_closeBtn = nullptr;
    engine::Label* m_tsModeName = nullptr;
    engine::Label* m_tsStageTitle = nullptr;
};
