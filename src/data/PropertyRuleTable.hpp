#pragma once
// The rules that give the enemies of a battle their elements: one row per
// (mode, sub-mode, acts), filling the battle's 64-entry property list.
//
// A fill either sets all 64 entries to one draw each ("all"), or sets
// entries 0..2 to fixed head values and each of entries 3..63 to its own
// draw. Draws are evaluated in entry order from the shared random engine.

#include <cstdint>

struct PropertyDraw {
    enum class Kind : std::uint8_t {
        Fixed,     //!< the value a
        StageMod3, //!< (stage + a) mod 3, never negative
        Uniform,   //!< a uniform integer in [a, b]
        Below,     //!< u(0, a) < b ? pass : *otherwise
        Above,     //!< u(0, a) > b ? pass : *otherwise
    };
    Kind kind;
    int a;
    int b;
    int pass;
    const PropertyDraw* otherwise; //!< drawn only when the test fails
};

struct PropertyFill {
    bool all;            //!< entries 0..2 are draws too
    int head[3];         //!< entries 0..2 when not all
    PropertyDraw draw;
};

struct PropertyRule {
    int main;            //!< 0 Defence, 1 Attack, 2 Rescue
    int sub;
    int magFirst;        //!< acts covered, 0-based, both ends included
    int magLast;
    PropertyFill fill;
    bool hasStage10;     //!< stage 10 has a fill of its own
    PropertyFill atStage10;
};

constexpr int kPropertyRuleCount = 28;
constexpr int kPropertyListSize = 64;

extern const PropertyRule kPropertyRules[kPropertyRuleCount];
