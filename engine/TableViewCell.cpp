/*
 * A new cell has no data index until setIndex() is called.
 */
#include "engine/TableViewCell.hpp"

namespace engine {

TableViewCell* TableViewCell::make() { return engine::make<TableViewCell>(); }

} // namespace engine
