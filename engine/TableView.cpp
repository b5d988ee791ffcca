/*
 * Keeps cells in the container only while they overlap the view, and recycles the others. A reload
 * takes the count and cell size from the source; later offset changes reach layoutCells through
 * offsetChanged, which queues cells that left and asks for those that came in. Shown cells sit in
 * m_used, sorted by index, while m_free owns the detached ones. recycle moves a cell from the
 * first to the second, and reusableCell releases it to the caller.
 */
#include "engine/TableView.hpp"

#include "engine/Runtime_local.hpp"
#include "engine/Touch.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

TableView::TableView(TableViewDataSource* source, Size viewSize) : ScrollView(viewSize, nullptr), m_source(source)
{
    setDirection(Direction::Vertical);
}

TableView::~TableView() = default;

TableView* TableView::make(TableViewDataSource* source, Size viewSize)
{
    return engine::make<TableView>(source, viewSize);
}

void TableView::setDelegate(TableViewDelegate* d)
{
    m_tableDelegate = d;
    // The base keeps its own pointer for onScroll, so both must be set together.
    ScrollView::setDelegate(d);
}

Vec2 TableView::cellOrigin(std::size_t index) const
{
    const float i = static_cast<float>(index);
    if (direction() == Direction::Horizontal)
        return {i * m_cell.width, 0};
    // Depends on the content size being set first. With 5 rows of 40 the content is 200 high, so
    // index 0 sits at y 160 and index 4 at 0.
    if (m_order == FillOrder::TopDown)
        return {0, contentSize().height - (i + 1) * m_cell.height};
    return {0, i * m_cell.height};
}

void TableView::pruneUsed() const
{
    // Run before m_used is walked, because the loops dereference the entries without a null check.
    std::erase_if(m_used, [this](const NodeRef<TableViewCell>& r) {
        const TableViewCell* c = r.get();
        return !c || c->parent() != container();
    });
}

void TableView::recycle(TableViewCell* cell)
{
    std::erase(m_used, NodeRef<TableViewCell>(cell));
    cell->stopActions();
    cell->cancelAll();
    cell->setIndex(TableViewCell::kNoIndex);
    // Queued only if detach hands over ownership; otherwise the cell is just dropped from m_used.
    if (std::unique_ptr<Node> owned = cell->detach())
        m_free.push_back(std::move(owned));
}

TableViewCell* TableView::reusableCell()
{
    if (m_free.empty())
        return nullptr;
    Node* raw = m_free.back().release();
    m_free.pop_back();
    detail::registerOrphan(raw);
    // The cast holds because recycle, the one place that fills m_free, accepts only TableViewCell.
    return static_cast<TableViewCell*>(raw);
}

TableViewCell* TableView::cellAtIndex(std::size_t index) const
{
    pruneUsed();
    for (const auto& r : m_used)
        if (r->index() == index)
            return r.get();
    return nullptr;
}

std::vector<TableViewCell*> TableView::shownCells() const
{
    pruneUsed();
    std::vector<TableViewCell*> out;
    out.reserve(m_used.size());
    for (const auto& r : m_used)
        out.push_back(r.get());
    return out;
}

void TableView::reload()
{
    pruneUsed();
    // Ends because recycle erases the entry it is given.
    while (!m_used.empty())
        recycle(m_used.back().get());
    m_touched.reset();
    if (!isVisible() || !m_source) {
        m_needsReload = true; // a hidden table is never queried
        return;
    }
    m_needsReload = false;
    m_count = m_source->cellCount(this);
    m_cell = m_source->cellSize(this);
    const Size view = viewSize();
    const float n = static_cast<float>(m_count);
    if (direction() == Direction::Horizontal)
        setContentSize({n * m_cell.width, view.height});
    else
        setContentSize({view.width, n * m_cell.height});
    // Top-down starts with the content's top edge at the view's top: 40 rows of 50 in a view 700
    // high give 700 - 2000 = -1300.
    const float y = (direction() != Direction::Horizontal && m_order == FillOrder::TopDown)
                        ? view.height - contentSize().height
                        : 0.0f;
    setOffset({0, y});
    // setOffset has already laid out through offsetChanged, so this pass asks only for visible
    // indexes that still lack a cell.
    layoutCells();
}

void TableView::layoutCells()
{
    // The m_layingOut check stops a source that moves the offset inside cellAt from re-entering
    // while m_used is being changed.
    if (!isVisible() || !m_source || m_layingOut)
        return;
    m_layingOut = true;
    const bool horizontal = direction() == Direction::Horizontal;
    const float cellLen = horizontal ? m_cell.width : m_cell.height;
    // The view window along the scrolling axis, in container space.
    const float lo = horizontal ? -offset().x : -offset().y;
    const float hi = lo + (horizontal ? viewSize().width : viewSize().height);
    const auto shown = [&](std::size_t i) {
        const Vec2 o = cellOrigin(i);
        const float start = horizontal ? o.x : o.y;
        // Strict comparisons: a cell that merely touches the view's edge is not shown.
        return cellLen > 0 && start < hi && start + cellLen > lo;
    };
    std::size_t first = 0, last = 0; // [first, last)
    if (cellLen > 0 && m_count > 0) {
        // The estimate is one cell wider at each end, and shown() makes the exact choice. For 40
        // top-down rows of 50, a view 700 high and offset -1300, the window is 1300 to 2000, a is
        // -1 and b is 15. Clamping gives 0 to 15, and shown() rejects row 14, which ends exactly
        // at 1300.
        double a = 0, b = 0;
        if (!horizontal && m_order == FillOrder::TopDown) {
            const double total = contentSize().height;
            a = std::floor((total - hi) / cellLen) - 1;
            b = std::ceil((total - lo) / cellLen) + 1;
        } else {
            a = std::floor(lo / cellLen) - 1;
            b = std::ceil(hi / cellLen) + 1;
        }
        // Clamped while still a double, because converting a negative value to size_t is
        // undefined.
        first = static_cast<std::size_t>(std::clamp(a, 0.0, static_cast<double>(m_count)));
        last = static_cast<std::size_t>(std::clamp(b, 0.0, static_cast<double>(m_count)));
    }
    pruneUsed();
    // Walks backwards since recycle erases from m_used. It runs before new cells are requested, so
    // those just freed can be reused at once.
    for (std::size_t k = m_used.size(); k-- > 0;) {
        TableViewCell* c = m_used[k].get();
        if (c->index() >= m_count || !shown(c->index()))
            recycle(c);
    }
    for (std::size_t i = first; i < last; ++i) {
        if (!shown(i) || cellAtIndex(i))
            continue;
        TableViewCell* cell = m_source->cellAt(this, i);
        // A null cell leaves a gap, and the index is asked for again at the next layout while it
        // is in view.
        if (!cell)
            continue;
        // The index must be set before the insertion below, which keeps m_used sorted by it.
        cell->setIndex(i);
        cell->setPosition(cellOrigin(i));
        if (cell->parent() != container())
            container()->addChild(cell);
        m_used.insert(std::upper_bound(m_used.begin(), m_used.end(), i,
                                       [](std::size_t v, const NodeRef<TableViewCell>& c) { return v < c->index(); }),
                      NodeRef<TableViewCell>(cell));
    }
    m_layingOut = false;
}

void TableView::updateCellAtIndex(std::size_t index)
{
    if (TableViewCell* c = cellAtIndex(index))
        recycle(c);
    // The recycled index now lacks a cell, so the layout asks for it again if it is still in view.
    layoutCells();
}

void TableView::setVisible(bool v)
{
    // Read before the base call changes it; showing an already visible table does no work.
    const bool wasHidden = !isVisible();
    ScrollView::setVisible(v);
    if (v && wasHidden) {
        if (m_needsReload)
            reload();
        else
            layoutCells();
    }
}

void TableView::offsetChanged()
{
    // Cells are laid out first, so onScroll finds them in place for the new offset.
    layoutCells();
    ScrollView::offsetChanged();
}

TableViewCell* TableView::cellUnder(Vec2 world) const
{
    const Vec2 p = container()->toNodeSpace(world);
    pruneUsed();
    // Hit areas use the common cell size from the last reload, not each cell's own size.
    for (const auto& r : m_used)
        if (Rect(r->position(), m_cell).contains(p))
            return r.get();
    return nullptr;
}

bool TableView::began(const Touch& t)
{
    if (!ScrollView::began(t))
        return false;
    m_touched = cellUnder(t.location());
    return true;
}

void TableView::moved(const Touch& t)
{
    m_touched.reset();
    ScrollView::moved(t);
}

void TableView::ended(const Touch& t)
{
    TableViewCell* cell = m_touched.get();
    // Forgotten before the callback runs, so no remembered cell outlives the release.
    m_touched.reset();
    // A touch whose tracking was dropped (touches switched off meanwhile,
    // perhaps by this very release) taps nothing.
    const bool tracked = trackedTouches() > 0;
    if (tracked && cell && cell->parent() == container() && m_tableDelegate)
        m_tableDelegate->onCellTapped(this, cell);
    // Comes after the tap because the base clears tracking, which the check above reads.
    ScrollView::ended(t);
}

void TableView::cancelled(const Touch& t)
{
    m_touched.reset();
    ScrollView::cancelled(t);
}

} // namespace engine
