#pragma once
// The character inventory of the troops screen, shared by the organizing
// and dormitory pages: a list in rows of five boxes (portrait, property,
// type, level, team, number, the stored sort kind's value and a badge for
// characters on a procurement run) and the sort panel of 13 kinds that
// flies out of its one visible button.
//
// Sort panel: closed -> opening (0.2 s) -> open -> closing (0.1 - 0.2 s) ->
// closed. Both animations call back into the screen, which holds the input
// lock meanwhile.

#include "engine/Vec2.hpp"

#include <functional>

namespace engine {
class Label;
class Node;
class Sprite;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
} // namespace engine

class MyTableView;

class TroopsInventory {
public:
    static constexpr int kSortKinds = 13;
    static constexpr float kRestX = 482;
    static constexpr float kRestY = 658;
    static constexpr float kSortStep = 44; //!< kind k opens to kRestY - 44k

    /// Builds the sort buttons and the list (hidden, untouchable) into `layer`.
    void build(engine::Node* layer, engine::TableViewDataSource* source, engine::TableViewDelegate* delegate);

    /// Called at the end of each button's opening / closing animation.
    std::function<void()> onOpened;
    std::function<void()> onClosed;

    [[nodiscard]] MyTableView* list() const { return m_list; }
    /// Shows or hides the list with its touches.
    void showList(bool on);

    /// Fills row `row` (slots 5 row .. 5 row + 4) of the list.
    static void rowCell(engine::TableViewCell* cell, int row);
    /// The character in column c of a list row, if its box is shown.
    [[nodiscard]] static bool columnShown(engine::TableViewCell* cell, int c);

    // --- sort panel -------------------------------------------------------------------

    [[nodiscard]] bool isOpen() const { return m_open; }
    /// The sort kind whose button (shown and fully opaque) holds p, or -1.
    [[nodiscard]] int buttonAt(engine::Vec2 p) const;
    /// Only the stored kind's button shows, opaque.
    void funcDummyOrder();
    /// Opens the panel: every button flies out and fades in.
    void open();
    /// Closes it: the stored kind's button flies home, the others fade out.
    void close();
    /// End of a closing animation: only the stored kind's button stays shown.
    void callEnd();
    /// Stores kind k, re-sorts the inventory (saved) and reloads the list
    /// where it was scrolled.
    void choose(int k);

    [[nodiscard]] engine::Sprite* sortButton(int k) const { return m_sort[k]; }

private:
    MyTableView* m_list = nullptr;
    engine::Sprite* m_sort[kSortKinds] = {};
    engine::Label* m_sortLabel[kSortKinds] = {};
    bool m_open = false;
};
