#pragma once
// The organizing page of the troops screen: five team buttons (locked from
// the team count up), three member boxes with the member's portrait,
// property, level, number and name (the name only once affection reached
// 100), and a stat table under each box. It owns no save logic: choosing a
// member goes through TroopsRules, and the screen decides what a touch does.

#include "menus/TroopsRules.hpp"

#include "engine/Vec2.hpp"

namespace engine {
class Label;
class Node;
class Sprite;
class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
} // namespace engine

class MyTableView;

class TroopsOrganizing {
public:
    static constexpr int kButtons = TroopsRules::kTeamButtons;
    static constexpr int kMembers = TroopsRules::kMembers;
    static constexpr int kStatRows = 9;

    /// Builds every node into `layer`; the stat tables ask `source`.
    void build(engine::Node* layer, engine::TableViewDataSource* source, engine::TableViewDelegate* delegate);

    /// Shows team t: portraits, badges, labels, the selection icon, the stat tables.
    void changeTeam(int t);
    [[nodiscard]] int team() const { return m_team; }

    /// Press feedback: every button under the point at 0.9, the others at 1.
    void pressFeedback(engine::Vec2 p);
    /// The team button hit by a touch end (all set back to full scale), or -1.
    [[nodiscard]] int buttonAt(engine::Vec2 p);
    /// The member box whose upper part (above its stat table) holds p, or -1.
    [[nodiscard]] int memberBoxAt(engine::Vec2 p) const;

    /// Shows (and lets touch) or hides the three stat tables; shown ones reload.
    void showTables(bool on);
    /// A stat table has a touch under way.
    [[nodiscard]] bool tableTouched() const;
    /// The member slot of a stat table, or -1 for another table.
    [[nodiscard]] int tableSlot(const engine::TableView* t) const;
    /// Fills row `row` of stat table `slot`.
    void statCell(engine::TableViewCell* cell, int slot, int row) const;

    // Nodes, for the screen and tests.
    [[nodiscard]] engine::Sprite* button(int i) const { return m_button[i]; }
    [[nodiscard]] engine::Sprite* lock(int i) const { return m_lock[i]; }
    [[nodiscard]] engine::Sprite* memberBox(int m) const { return m_box[m]; }
    [[nodiscard]] engine::Label* nameLabel(int m) const { return m_name[m]; }
    [[nodiscard]] engine::Label* numberLabel(int m) const { return m_number[m]; }
    [[nodiscard]] engine::Label* levelLabel(int m) const { return m_level[m]; }
    [[nodiscard]] engine::Label* ingLabel(int m) const { return m_ing[m]; }
    [[nodiscard]] engine::Sprite* selectIcon(int i) const { return m_select[i]; }
    [[nodiscard]] engine::Sprite* body(int m) const { return m_portrait[m][0]; }
    [[nodiscard]] MyTableView* statTable(int m) const { return m_table[m]; }

private:
    void removePortraits();

    int m_team = 0;
    engine::Sprite* m_button[kButtons] = {};
    engine::Sprite* m_select[kButtons] = {};
    engine::Sprite* m_lock[kButtons] = {};
    engine::Sprite* m_box[kMembers] = {};
    engine::Label* m_ing[kMembers] = {};
    engine::Sprite* m_property[kMembers] = {};
    engine::Label* m_level[kMembers] = {};
    engine::Label* m_name[kMembers] = {};
    engine::Label* m_number[kMembers] = {};
    engine::Sprite* m_portrait[kMembers][2] = {}; //!< body, worn costume; cleared when removed
    MyTableView* m_table[kMembers] = {};
};
