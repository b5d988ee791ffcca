#pragma once
// A scroll view of equal cells built on demand from a data source.
//
// The data source is asked only by reload(), when an offset change brings
// cells into view while the table itself is visible, and by setVisible(true):
// a hidden table is never queried (a reload while hidden waits for
// setVisible(true)). Cells leaving the view are queued for reuse.
//
// Tap: began remembers the cell under the finger, the first base moved()
// forgets it, ended reports a remembered cell to onCellTapped if the view
// still tracks the touch (switching touches off drops it: no tap).

#include "engine/ScrollView.hpp"
#include "engine/TableViewCell.hpp"

#include <memory>
#include <vector>

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    /// The one size of every cell.
    virtual Size cellSize(TableView* table) = 0;
    /// The cell for `index`: reusableCell() or a new TableViewCell (an orphan).
    virtual TableViewCell* cellAt(TableView* table, std::size_t index) = 0;
    virtual std::size_t cellCount(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void onCellTapped(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

class TableView : public ScrollView {
public:
    enum class FillOrder { TopDown, BottomUp };

    TableView(TableViewDataSource* source, Size viewSize);
    ~TableView() override;
    /// A vertical table; call reload() once the data source is ready.
    [[nodiscard]] static TableView* make(TableViewDataSource* source, Size viewSize);

    void setDataSource(TableViewDataSource* s) { m_source = s; }
    [[nodiscard]] TableViewDataSource* dataSource() const { return m_source; }
    /// Also the ScrollViewDelegate (onScroll).
    void setDelegate(TableViewDelegate* d);
    [[nodiscard]] TableViewDelegate* delegate() const { return m_tableDelegate; }

    /// [BottomUp] TopDown puts index 0 at the top.
    void setFillOrder(FillOrder o) { m_order = o; }
    [[nodiscard]] FillOrder fillOrder() const { return m_order; }

    /// Recycles every cell, asks count and size, sets the content size, resets
    /// the offset (x 0; y: top-down viewH - contentH, bottom-up 0) and asks for
    /// the cells in view.
    void reload();
    /// A queued cell (now an orphan again), or null.
    [[nodiscard]] TableViewCell* reusableCell();
    /// The shown cell for an index, or null.
    [[nodiscard]] TableViewCell* cellAtIndex(std::size_t index) const;
    /// Re-asks the data source for one shown index.
    void updateCellAtIndex(std::size_t index);
    /// Cells shown now, in index order.
    [[nodiscard]] std::vector<TableViewCell*> shownCells() const;
    /// Cells waiting for reuse.
    [[nodiscard]] std::size_t queuedCells() const { return m_free.size(); }
    /// Where a cell's lower-left corner sits in the container.
    [[nodiscard]] Vec2 cellOrigin(std::size_t index) const;

    void setVisible(bool v) override;

    bool began(const Touch& t) override;
    void moved(const Touch& t) override;
    void ended(const Touch& t) override;
    void cancelled(const Touch& t) override;

    [[nodiscard]] const char* kind() const override { return "TableView"; }

protected:
    void offsetChanged() override;

private:
    void layoutCells();
    void recycle(TableViewCell* cell);
    /// Forgets cells the game removed or destroyed itself.
    void pruneUsed() const;
    [[nodiscard]] TableViewCell* cellUnder(Vec2 world) const;

    TableViewDataSource* m_source;
    TableViewDelegate* m_tableDelegate = nullptr;
    FillOrder m_order = FillOrder::BottomUp;
    std::size_t m_count = 0;
    Size m_cell;
    bool m_needsReload = false;
    bool m_layingOut = false;
    mutable std::vector<NodeRef<TableViewCell>> m_used;  //!< shown cells, by index
    std::vector<std::unique_ptr<Node>> m_free;           //!< recycled cells
    NodeRef<TableViewCell> m_touched;                    //!< cell under the finger since began
};

} // namespace engine

// Example (a screen that is its own data source):
//   auto* table = engine::TableView::make(this, {500, 700});
//   table->setFillOrder(engine::TableView::FillOrder::TopDown);
//   table->setDelegate(this);
//   addChild(table);
//   table->reload();
//   ...
//   engine::TableViewCell* cellAt(engine::TableView* t, std::size_t i) override {
//       auto* cell = t->reusableCell();
//       if (!cell) { cell = engine::TableViewCell::make(); cell->addChild(engine::Label::make("", font, 20), 0, 1); }
//       static_cast<engine::Label*>(cell->childWithTag(1))->setString(rows[i]);
//       return cell;
//   }
