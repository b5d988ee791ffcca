/*
 * Builds the constant table from which PublicValue::getProperty picks a battle's enemy elements.
 * Small constexpr helpers pack draws and fills, named constants combine them into weighted
 * choices, and the rows refer to both. getProperty takes the first row whose main, sub and act
 * range match, so ranges that overlap would be decided by row order. Random draws share the game's
 * one generator, so changing a draw's kind or bounds can also shift later random results.
 */
#include "data/PropertyRuleTable.hpp"

#include <climits>

namespace {

using K = PropertyDraw::Kind;

constexpr PropertyDraw fixed(int v) { return {K::Fixed, v, 0, 0, nullptr}; }
// With offset -1, stages 1, 2, 3, 4 give 0, 1, 2, 0; with offset 0 they give 1, 2, 0, 1.
constexpr PropertyDraw stageMod3(int offset) { return {K::StageMod3, offset, 0, 0, nullptr}; }
constexpr PropertyDraw uniform(int lo, int hi) { return {K::Uniform, lo, hi, 0, nullptr}; }
// Keeps only the address of otherwise, so pass a namespace-scope constant; a temporary such as
// fixed(0) would be gone before the draw is evaluated.
constexpr PropertyDraw below(int top, int limit, int pass, const PropertyDraw& otherwise)
{
    return {K::Below, top, limit, pass, &otherwise};
}
// The test is strict: with top 30 and limit 10, a 10 still goes to otherwise. The lifetime rule of
// below applies here too.
constexpr PropertyDraw above(int top, int limit, int pass, const PropertyDraw& otherwise)
{
    return {K::Above, top, limit, pass, &otherwise};
}

// The zero heads are ignored, because getProperty reads them only when the all flag is false.
constexpr PropertyFill all(PropertyDraw d) { return {true, {0, 0, 0}, d}; }
constexpr PropertyFill head(int x, int y, int z, PropertyDraw d) { return {false, {x, y, z}, d}; }

// Fallbacks the two-step draws point at.
constexpr PropertyDraw kZero = fixed(0);
constexpr PropertyDraw kTwo = fixed(2);
constexpr PropertyDraw kOneOrTwo = uniform(1, 2);

// 13 of 16 values pass, about 81 %.
constexpr PropertyDraw kMostlyOne = below(15, 13, 1, kZero);       // 1 for 0..12 of 0..15, else 0
// 20 of 31 values pass, about 65 %.
constexpr PropertyDraw kOneElseTwo = above(30, 10, 1, kTwo);       // 1 for 11..30 of 0..30, else 2
constexpr PropertyDraw kZeroElseTwo = above(30, 10, 0, kTwo);      // 0 for 11..30, else 2
// Chains two tests: 0 comes up in 10 of 21 cases (48 %), then 1 in 11/21 * 20/31 (34 %) and 2 in
// the remaining 19 %.
constexpr PropertyDraw kZeroElseOneOrTwo = above(20, 10, 0, kOneElseTwo); // a second draw only for 0..10
// 5 of 16 values give 0 (31 %); the other 11 split evenly, about 34 % each for 1 and 2.
constexpr PropertyDraw kRareZero = above(15, 10, 0, kOneOrTwo);    // 0 for 11..15, else u(1, 2)

// Placeholder for rows whose stage 10 flag is false, where it is not read. With the flag set, it
// would fill all 64 entries with 0.
constexpr PropertyFill kNone{};

} // namespace

// clang-format off
const PropertyRule kPropertyRules[kPropertyRuleCount] = {
    // main sub acts   fill                                   stage 10?  at stage 10
    // Defence Normal
    {0, 0, 0, 0, all(fixed(0)),                          true,  all(fixed(1))},
    {0, 0, 1, 1, all(fixed(1)),                          true,  all(fixed(2))},
    {0, 0, 2, 2, all(fixed(2)),                          true,  head(2, 2, 2, fixed(0))},
    {0, 0, 3, 3, all(stageMod3(-1)),                     false, kNone},
    {0, 0, 4, 4, head(0, 0, 1, kMostlyOne),              false, kNone},
    {0, 0, 5, 5, head(1, 1, 2, kOneElseTwo),             false, kNone},
    {0, 0, 6, 6, head(0, 0, 2, kZeroElseTwo),            false, kNone},
    // Defence Emergency
    {0, 1, 0, 0, all(fixed(1)),                          true,  all(fixed(2))},
    {0, 1, 1, 1, all(fixed(2)),                          true,  head(0, 1, 2, uniform(0, 2))},
    {0, 1, 2, 2, all(stageMod3(0)),                      false, kNone},
    {0, 1, 3, 3, head(0, 1, 0, kMostlyOne),              false, kNone},
    {0, 1, 4, 4, head(0, 2, 2, kZeroElseTwo),            false, kNone},
    {0, 1, 5, 5, head(0, 1, 2, uniform(0, 2)),           false, kNone},
    // Defence Nucleus
    {0, 2, 0, 2, head(0, 1, 2, uniform(0, 2)),           false, kNone},
    // Attack Normal
    {1, 0, 0, 0, all(stageMod3(-1)),                     false, kNone},
    {1, 0, 1, 1, head(0, 1, 0, kMostlyOne),              false, kNone},
    {1, 0, 2, 2, head(0, 1, 2, kZeroElseOneOrTwo),       false, kNone},
    {1, 0, 3, 3, head(0, 1, 2, uniform(0, 2)),           false, kNone},
    // Attack Swoop
    {1, 1, 0, 0, all(fixed(2)),                          true,  head(0, 1, 2, uniform(0, 1))},
    {1, 1, 1, 1, all(stageMod3(0)),                      false, kNone},
    {1, 1, 2, 2, head(0, 1, 0, kMostlyOne),              false, kNone},
    {1, 1, 3, 3, head(2, 1, 1, kMostlyOne),              false, kNone},
    {1, 1, 4, 4, head(1, 2, 2, kZeroElseOneOrTwo),       false, kNone},
    {1, 1, 5, 5, head(0, 1, 2, uniform(0, 2)),           false, kNone},
    // Attack Nucleus
    {1, 2, 0, 0, head(0, 1, 2, kRareZero),               false, kNone},
    {1, 2, 1, 1, head(0, 1, 2, uniform(0, 2)),           false, kNone},
    // Rescue, every act
    {2, 0, INT_MIN, INT_MAX, all(uniform(0, 2)),         false, kNone},
    {2, 1, INT_MIN, INT_MAX, all(uniform(0, 2)),         false, kNone},
};
// clang-format on
