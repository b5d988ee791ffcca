/*
 * Adds a drag threshold and page settling to the engine's table view. A touch runs through
 * began(), moved() and ended(): the first stores the start point, the second measures the movement
 * and arms the drag, and the third settles the list if the drag was armed. snap() leaves the
 * choice of page to PageSnap and applies the answer to the offset and the selected page.
 */
#include "menus/MyTableView.hpp"

#include "data/GameFile.hpp"

#include "engine/Touch.hpp"

#include <algorithm>
#include <cmath>

MyTableView::MyTableView(engine::TableViewDataSource* source, engine::Size viewSize)
    : engine::TableView(source, viewSize)
{
}

MyTableView* MyTableView::create(engine::TableViewDataSource* source, engine::Size viewSize)
{
    return engine::make<MyTableView>(source, viewSize);
}

void MyTableView::reloadKeepingOffset()
{
    // Read before reload(), so that the old position can be restored whatever the reload does to
    // it.
    const engine::Vec2 at = offset();
    reload();
    // Kept inside the new content: an offset caught mid-bounce, or one the
    // content shrank under, would otherwise stay past the end for good.
    const engine::Vec2 lo = minOffset();
    const engine::Vec2 hi = maxOffset();
    setOffset({std::clamp(at.x, lo.x, hi.x), std::clamp(at.y, lo.y, hi.y)});
}

MyTableView* MyTableView::create(engine::TableViewDataSource* source, engine::TableViewDelegate* delegate,
                                 engine::Size viewSize, engine::ScrollView::Direction direction)
{
    MyTableView* t = create(source, viewSize);
    t->setDelegate(delegate);
    t->setDirection(direction);
    t->setFillOrder(engine::TableView::FillOrder::TopDown);
    return t;
}

bool MyTableView::began(const engine::Touch& t)
{
    if (!shownOnScreen()) {
        return false;
    }
    m_dragDelta = {};
    const engine::Rect area(position(), viewSize());
    if (!area.contains(t.location())) {
        return false;
    }
    m_touchStart = toNodeSpace(t.location());
    m_touchStartF = true;
    (void)engine::TableView::began(t);
    return true;
}

void MyTableView::moved(const engine::Touch& t)
{
    if (!shownOnScreen() || trackedTouches() == 0) {
        return;
    }
    m_dragDelta = toNodeSpace(t.location()) - m_touchStart;
    if (!m_touchStartF) {
        return;
    }
    // Being armed is tested before the distance, so a drag goes on scrolling when the finger
    // returns near its start. A movement of exactly 50 points does not arm it; 51 does, and
    // scrolling starts with the next move.
    if (m_dragArmed) {
        engine::TableView::moved(t);
    } else if (std::fabs(m_dragDelta.x) > kDragThreshold || std::fabs(m_dragDelta.y) > kDragThreshold) {
        m_dragArmed = true;
    }
}

void MyTableView::ended(const engine::Touch& t)
{
    if (!shownOnScreen()) {
        return;
    }
    // snap() needs m_dragDelta from this drag and must clear the dragged flag before the base
    // class finishes the touch below.
    if (m_dragArmed) {
        snap();
    }
    m_touchStartF = false;
    m_dragArmed = false;
    engine::TableView::ended(t);
}

void MyTableView::snap()
{
    const PageSnap::Paging paging = PageSnap::paging(m_tableState, GameFile::callFile()->getTeamCnt());
    const PageSnap::Result r = PageSnap::snap(paging, offset().x, m_dragDelta.x, m_scrollSelect);
    if (!r.snapped) {
        return;
    }
    // A drag that ends exactly on the threshold is snapped but not animated: coasting stops and
    // the selection stays. In the package list at offset -1760, a movement of -100 does not pass
    // -135, so the list returns to page 3 at -1620.
    if (r.animate) {
        animateOffset({r.targetX, 0}, PageSnap::kSettleSeconds);
    }
    m_scrollSelect = r.scrollSelect;
    setDragged(false); // settle, do not coast
}
