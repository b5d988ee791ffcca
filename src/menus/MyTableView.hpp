#pragma once
// The table view of every menu list: the engine's table view with three
// changes to its touch handling.
//
// 1. It takes only touches that begin inside its own rectangle while it is
//    shown (and claims them even while its touches are off, so that nothing
//    under it reacts).
// 2. It scrolls only after the finger has moved more than 50 points, so that
//    smaller movements still tap a cell; the move that crosses the line only
//    arms the drag.
// 3. After an armed drag the horizontal one-item-per-page lists settle on a
//    whole page by their TableState (see PageSnap), and the selected page
//    becomes the page settled on.

#include "menus/PageSnap.hpp"
#include "menus/TableState.hpp"

#include "engine/TableView.hpp"

class MyTableView : public engine::TableView {
public:
    /// Finger movement, in points along either axis, that starts a drag.
    static constexpr float kDragThreshold = 50.0f;

    MyTableView(engine::TableViewDataSource* source, engine::Size viewSize);

    /// A new list (an orphan until added); the caller sets delegate,
    /// direction, fill order, position and table state, then reloads.
    [[nodiscard]] static MyTableView* create(engine::TableViewDataSource* source, engine::Size viewSize);
    /// The hub's usual list: `delegate` told of taps, scrolling one way,
    /// cells filled from the top; the caller places it and sets its state.
    [[nodiscard]] static MyTableView* create(engine::TableViewDataSource* source, engine::TableViewDelegate* delegate,
                                             engine::Size viewSize, engine::ScrollView::Direction direction);

    /// Reloads the cells and puts the list back where it was scrolled to,
    /// brought inside the content's bounds.
    void reloadKeepingOffset();

    void setTableState(TableState s) { m_tableState = s; }
    [[nodiscard]] TableState tableState() const { return m_tableState; }
    void setScrollSelect(int page) { m_scrollSelect = page; }
    [[nodiscard]] int getScrollSelect() const { return m_scrollSelect; }
    /// A touch that began inside the shown view is still under way.
    [[nodiscard]] bool getTouchStartF() const { return m_touchStartF; }
    /// The finger's movement since it went down (view space).
    [[nodiscard]] engine::Vec2 dragDelta() const { return m_dragDelta; }

    bool began(const engine::Touch& t) override;
    void moved(const engine::Touch& t) override;
    void ended(const engine::Touch& t) override;

private:
    void snap();

    bool m_touchStartF = false;   //!< a touch that began inside is under way
    bool m_dragArmed = false;     //!< that touch moved past the threshold
    engine::Vec2 m_touchStart;    //!< where it began, view space
    engine::Vec2 m_dragDelta;     //!< latest position less m_touchStart
    int m_scrollSelect = 0;       //!< the selected page
    TableState m_tableState = TS_NONE;
};
