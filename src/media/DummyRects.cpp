/*
 * Holds the top-left corner of each character's portrait window, with one size shared by all rows.
 * A row's position is its character id and the trailing numbers are only labels, so rows must not
 * be reordered. The extern declaration in the included header gives this constexpr array external
 * linkage; without it the table would be private to this translation unit.
 */
#include "media/DummyRects.hpp"

namespace {
// cardSize in the header is exactly half of this window, so the two must change together.
constexpr float kW = 268.0f; // portrait window, texture pixels
constexpr float kH = 608.0f;
} // namespace

// clang-format off
constexpr std::array<engine::Rect, kDummyKinds> dummyRects = {{
    //       x      y            id
    {178.0f,   0.0f, kW, kH}, //  0
    {178.0f,   0.0f, kW, kH}, //  1
    { 38.0f,  60.0f, kW, kH}, //  2
    {136.0f,   0.0f, kW, kH}, //  3
    {136.0f,  70.0f, kW, kH}, //  4
    { 95.0f, 120.0f, kW, kH}, //  5
    { 50.0f, 130.0f, kW, kH}, //  6
    {179.0f,  90.0f, kW, kH}, //  7
    { 80.0f,  46.0f, kW, kH}, //  8
    {168.0f,  36.0f, kW, kH}, //  9
    { 28.0f,  80.0f, kW, kH}, // 10
    {177.0f,  36.0f, kW, kH}, // 11
    {138.0f,  30.0f, kW, kH}, // 12
    { 50.0f,  44.0f, kW, kH}, // 13
    {106.0f,  24.0f, kW, kH}, // 14
    {130.0f,  38.0f, kW, kH}, // 15
    {157.0f,  12.0f, kW, kH}, // 16
    {118.0f,   0.0f, kW, kH}, // 17
    {150.0f,   0.0f, kW, kH}, // 18
    { 16.0f,  30.0f, kW, kH}, // 19
    {138.0f,   0.0f, kW, kH}, // 20
    {130.0f,  10.0f, kW, kH}, // 21
    {158.0f,   0.0f, kW, kH}, // 22
    {186.0f,   0.0f, kW, kH}, // 23
    {143.0f,   0.0f, kW, kH}, // 24
    {108.0f,   0.0f, kW, kH}, // 25
    {108.0f,   0.0f, kW, kH}, // 26
    {108.0f,   0.0f, kW, kH}, // 27
    {136.0f,   0.0f, kW, kH}, // 28
    { 55.0f,  40.0f, kW, kH}, // 29
}};
// clang-format on
