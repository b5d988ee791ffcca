#pragma once
// Supply-warehouse rewards: the amount bounds of each reward kind per
// warehouse. An amount is drawn uniformly between the two bounds, both
// included.

#include <cstdint>

constexpr int kSupplyRewardKindCount = 15; //!< reward kinds 0..14
constexpr int kSupplyWarehouseCount = 3;   //!< warehouses 0..2
constexpr int kSupplyRewardsPerWarehouse = 4;

// Rows by reward kind, columns by warehouse 0, 1, 2.
inline constexpr std::int32_t rewardMin[kSupplyRewardKindCount][kSupplyWarehouseCount] = {
    {1, 2, 4},             // 0  flower
    {1, 2, 4},             // 1  ice cream
    {1, 2, 4},             // 2  cake
    {1, 2, 4},             // 3  pretzel
    {1, 2, 4},             // 4  coffee
    {1, 2, 4},             // 5  oil
    {1, 2, 4},             // 6  candy
    {1, 2, 4},             // 7  chocolate
    {1, 1, 1},             // 8  keys (up to the key maximum)
    {1, 2, 3},             // 9  reset item
    {2, 5, 8},             // 10 support-fire item
    {2, 5, 8},             // 11 rapid-fire item
    {2, 5, 8},             // 12 all-attack item
    {10000, 30000, 100000}, // 13 money
    {5, 15, 20},           // 14 Qel
};

inline constexpr std::int32_t rewardMax[kSupplyRewardKindCount][kSupplyWarehouseCount] = {
    {2, 4, 6},             // 0  flower
    {2, 4, 6},             // 1  ice cream
    {2, 4, 6},             // 2  cake
    {2, 4, 6},             // 3  pretzel
    {2, 4, 6},             // 4  coffee
    {2, 4, 6},             // 5  oil
    {2, 4, 6},             // 6  candy
    {2, 4, 6},             // 7  chocolate
    {2, 2, 2},             // 8  keys
    {2, 3, 4},             // 9  reset item
    {4, 7, 10},            // 10 support-fire item
    {4, 7, 10},            // 11 rapid-fire item
    {4, 7, 10},            // 12 all-attack item
    {20000, 40000, 150000}, // 13 money
    {8, 19, 30},           // 14 Qel
};
