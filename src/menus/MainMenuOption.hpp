#pragma once
// The options screen, hub menu 5: the sound and vibration switches (saved),
// three requests to the Java side (community page, save backup, ranking; the
// last two buttons are hidden but still answer touches), the help list with
// its one-button popup, and the gift-code box (see GiftCodeRules).
//
// Two views: the main view (switches, requests, gift box) and the help view
// (help list and its back button). The OK button of the gift box answers
// touches under the help view too, with the box as it was.

#include "menus/MyTableView.hpp"

#include "engine/EditBox.hpp"
#include "engine/Layer.hpp"
#include "engine/TableView.hpp"

#include <string>

namespace engine {
class Label;
class Sprite;
class Touch;
} // namespace engine

class MainUI;

class MainMenuOption : public engine::Layer,
                       public engine::EditBoxDelegate,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate {
public:
    static constexpr int kButtons = 6; //!< sound, vibration, community, save, help, ranking
    static constexpr int kHelpPages = 10;

    enum Button { BtnSound, BtnVibrate, BtnCafe, BtnSave, BtnHelp, BtnRank };

    explicit MainMenuOption(MainUI* hub);
    ~MainMenuOption() override;

    /// The help popup's button: the help list takes touches again.
    void funcPopupOK();

    /// Gift-code table B: flag 19 of the first equal code, -1 for none.
    [[nodiscard]] int funcTop10Code() const;
    /// Grants the reward of table A code `index`.
    static void getServiceItem(int index);
    /// Grants reward kind `kind` and saves.
    static void funcCodeGetItem(int kind);

    /// The part of a switch icon's picture (two frames, off then on) that a
    /// setting shows; any value but 1 is off.
    [[nodiscard]] static engine::Rect switchFrame(int setting, float w, float h);

    // --- for tests and the host's dumps ------------------------------------------------

    [[nodiscard]] engine::Sprite* button(int i) const { return m_btn[i]; }
    [[nodiscard]] engine::Sprite* icon(int i) const { return m_icon[i]; }
    [[nodiscard]] engine::EditBox* giftField() const { return m_giftField; }
    [[nodiscard]] engine::Sprite* giftOkButton() const { return m_giftOk; }
    [[nodiscard]] engine::Sprite* giftBox() const { return m_giftBox; }
    [[nodiscard]] MyTableView* helpList() const { return m_tableHelp; }
    [[nodiscard]] engine::Layer* mainView() const { return m_mainLayer; }
    [[nodiscard]] engine::Layer* helpView() const { return m_helpLayer; }
    [[nodiscard]] engine::Sprite* helpBackButton() const { return m_helpBack; }

    // --- edit box ----------------------------------------------------------------------

    void onEditBegin(engine::EditBox* box) override;
    void onEditEnd(engine::EditBox* box) override;
    void onTextChanged(engine::EditBox* box, const std::string& text) override;
    void onReturn(engine::EditBox* box) override;

    // --- help list ---------------------------------------------------------------------

    engine::Size cellSize(engine::TableView* table) override;
    engine::TableViewCell* cellAt(engine::TableView* table, std::size_t index) override;
    std::size_t cellCount(engine::TableView* table) override;
    void onCellTapped(engine::TableView* table, engine::TableViewCell* cell) override;
    void onScroll(engine::ScrollView* view) override;
    void onZoom(engine::ScrollView* view) override;

private:
    void initLayers();
    void initListeners();
    void initButtons();
    void initIcons();
    void initGiftBox();
    void initGiftField();
    void initGiftOk();
    void initGiftTitle();
    void initHelpList();
    void initHelpBack();

    bool touchBegan(const engine::Touch& t);
    void touchMoved(const engine::Touch& t);
    void touchEnded(const engine::Touch& t);
    void keyReleased(int code);

    void teMenuIconSound(engine::Vec2 p);
    void teMenuIconVibrate(engine::Vec2 p);
    void teMenuIconCafe(engine::Vec2 p);
    void teMenuIconSave(engine::Vec2 p);
    void teMenuIconHelp(engine::Vec2 p);
    void teMenuIconRank(engine::Vec2 p);
    void teMenuGiftOK(engine::Vec2 p);
    void teHelpBack(engine::Vec2 p);
    /// A main-view button under p while the main view is shown.
    [[nodiscard]] bool onMainButton(int i, engine::Vec2 p) const;
    void showSwitch(int i, int setting);

    MainUI* m_hub;
    MyTableView* m_tableHelp = nullptr;
    engine::Layer* m_mainLayer = nullptr;
    engine::Layer* m_helpLayer = nullptr;
    engine::Sprite* m_btn[kButtons] = {};
    engine::Sprite* m_icon[kButtons] = {};
    engine::Sprite* m_giftBox = nullptr;
    engine::Sprite* m_giftOk = nullptr;
    engine::Label* m_giftOkCaption = nullptr;
    engine::Label* m_giftTitle = nullptr;
    engine::EditBox* m_giftField = nullptr;
    engine::Sprite* m_helpBack = nullptr;
};
