#pragma once
// A constant point of the screens' data tables, in design points (origin
// bottom-left, y up). Plain data so the tables stay constant-initialised;
// screens turn it into the engine's point where they place a node.

struct TablePoint {
    float x = 0.0f; //!< design points
    float y = 0.0f; //!< design points
};
