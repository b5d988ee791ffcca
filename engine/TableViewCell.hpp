#pragma once
// One row (or column) of a TableView. Recycled, not destroyed, when it leaves
// the view; reusableCell() hands it out again.

#include "engine/Node.hpp"

#include <cstddef>

namespace engine {

class TableViewCell : public Node {
public:
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    [[nodiscard]] static TableViewCell* make();

    /// The data index it shows (kNoIndex while queued for reuse).
    [[nodiscard]] std::size_t index() const { return m_index; }
    void setIndex(std::size_t i) { m_index = i; }

    [[nodiscard]] const char* kind() const override { return "TableViewCell"; }

private:
    std::size_t m_index = kNoIndex;
};

} // namespace engine
