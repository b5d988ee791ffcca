#pragma once
// A text picture of a node tree, for tests and the desktop host.
//
// One line per node in visit order (z < 0 children, the node, z >= 0
// children), two spaces of indent per depth:
//   kind [name=N] [tex=T] [text="..."] pos=(x,y) size=WxH vis=0|1 op=N
//        [tag=N] [z=N] [scale=S | scale=SX,SY] [rot=R] [pct=P]
// The bracketed fields appear only when set / not default (tag -1, z 0,
// scale 1, rotation 0, percent 0). Numbers have at most 3 decimals, without
// trailing zeros. In text, '"', '\' and line breaks are escaped (\" \\ \n).

#include <string>

namespace engine {

class Node;

class TreeDump {
public:
    TreeDump() = delete;
    /// The dump of `root` and its subtree (root at depth 0).
    [[nodiscard]] static std::string of(const Node& root);
    /// One number as the dump writes it.
    [[nodiscard]] static std::string number(double v);
};

} // namespace engine

// Example:
//   Scene pos=(0,0) size=540x960 vis=1 op=255
//     Sprite tex=res/sprite/bg.png pos=(270,480) size=540x960 vis=1 op=255 z=-1
//     Label text="Start" pos=(270,100) size=60x28.8 vis=1 op=255 tag=3
