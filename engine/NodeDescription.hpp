#pragma once
// The kind-specific fields of one tree-dump line (see engine/TreeDump.hpp).

#include <optional>
#include <string>

namespace engine {

struct NodeDescription {
    const char* kind = "Node";      //!< "Sprite", "Label", ...
    std::string texture;            //!< file or frame name; empty: none
    std::optional<std::string> text; //!< a label's text
    std::optional<float> percent;   //!< a progress bar's percent
};

} // namespace engine
