// The enemy property lists of a battle.

#include "SaveTestSupport.hpp"

#include "data/PublicValue.hpp"

#include <array>
#include <string>
#include <vector>

namespace {

using List = std::array<int, 64>;

// Checks how getProperty fills a 64-entry list of elements 0 to 2 from mode, sub-mode, act and
// stage. Some rules are fixed and draw nothing; others keep a set head of three entries and draw
// the rest, and the rescue rules draw all 64. The tests call it through fill and compare the list
// and the number of generator outputs taken. Scripted outputs pin single decisions, while seeded
// runs check ranges and frequencies.
class PropertyList : public savetest::SaveFixture {
protected:
    // The list is preset to -1, which is no element, so entries that getProperty leaves untouched
    // can be told apart from a written 0.
    List fill(int main, int sub, int mag, int stage)
    {
        List out;
        out.fill(-1);
        PublicValue::callValue()->getProperty(main, sub, mag, stage, out.data());
        return out;
    }

    static List uniformList(int v)
    {
        List l;
        l.fill(v);
        return l;
    }

    // Builds the shape that many rules share: three set entries, then one value for the remaining
    // 61.
    static List headThen(int x, int y, int z, int rest)
    {
        List l;
        l.fill(rest);
        l[0] = x;
        l[1] = y;
        l[2] = z;
        return l;
    }
};

// Stage 10 can change a fixed rule: Defence Normal act 0 gives all 0 at stage 3 but all 1 at stage
// 10. In act 3 the stage picks the element, with 0, 1 and 2 for stages 1 to 3 and 0 again at stage
// 10.
TEST_F(PropertyList, FixedRulesTakeNoDraws)
{
    struct Case {
        const char* name;
        int main, sub, mag, stage;
        List expected;
    };
    const Case cases[] = {
        {"Defence Normal act 0", 0, 0, 0, 3, uniformList(0)},
        {"Defence Normal act 0 stage 10", 0, 0, 0, 10, uniformList(1)},
        {"Defence Normal act 1", 0, 0, 1, 1, uniformList(1)},
        {"Defence Normal act 1 stage 10", 0, 0, 1, 10, uniformList(2)},
        {"Defence Normal act 2", 0, 0, 2, 9, uniformList(2)},
        {"Defence Normal act 2 stage 10: 2, 2, 2 then zeros", 0, 0, 2, 10, headThen(2, 2, 2, 0)},
        {"Defence Normal act 3 stage 1", 0, 0, 3, 1, uniformList(0)},
        {"Defence Normal act 3 stage 2", 0, 0, 3, 2, uniformList(1)},
        {"Defence Normal act 3 stage 3", 0, 0, 3, 3, uniformList(2)},
        {"Defence Normal act 3 stage 10", 0, 0, 3, 10, uniformList(0)},
        {"Defence Emergency act 0", 0, 1, 0, 1, uniformList(1)},
        {"Defence Emergency act 0 stage 10", 0, 1, 0, 10, uniformList(2)},
        {"Defence Emergency act 1", 0, 1, 1, 9, uniformList(2)},
        {"Defence Emergency act 2 stage 1", 0, 1, 2, 1, uniformList(1)},
        {"Defence Emergency act 2 stage 3", 0, 1, 2, 3, uniformList(0)},
        {"Attack Normal act 0 stage 5", 1, 0, 0, 5, uniformList(1)},
        {"Attack Swoop act 0", 1, 1, 0, 4, uniformList(2)},
        {"Attack Swoop act 1 stage 8", 1, 1, 1, 8, uniformList(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarts the output count, so the zero expected below belongs to this case alone.
        engine::Random::reseed(1);
        EXPECT_EQ(fill(c.main, c.sub, c.mag, c.stage), c.expected);
        EXPECT_EQ(engine::Random::outputsTaken(), 0u);
    }
}

// Without a matching rule the caller's list keeps its old contents, so a caller has to fill it
// beforehand if it may ask for such a combination. Negative modes and acts are treated the same
// way as those that are too large.
TEST_F(PropertyList, CombinationsWithoutARuleWriteNothing)
{
    struct Case {
        const char* name;
        int main, sub, mag;
    };
    const Case cases[] = {
        {"Defence Normal act 7", 0, 0, 7},   {"Defence Emergency act 6", 0, 1, 6}, {"Defence Nucleus act 3", 0, 2, 3},
        {"Attack Normal act 4", 1, 0, 4},    {"Attack Swoop act 6", 1, 1, 6},      {"Attack Nucleus act 2", 1, 2, 2},
        {"Rescue sub-mode 2", 2, 2, 0},      {"mode 3", 3, 0, 0},                  {"mode -1", -1, 0, 0},
        {"Defence Normal act -1", 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Random::reseed(1);
        EXPECT_EQ(fill(c.main, c.sub, c.mag, 1), uniformList(-1));
        EXPECT_EQ(engine::Random::outputsTaken(), 0u);
    }
    PublicValue::callValue()->getProperty(0, 0, 0, 1, nullptr); // no list: nothing happens
}

TEST_F(PropertyList, OneThresholdDrawPerEntry)
{
    // Defence Normal act 4: 0, 0, 1, then 1 when u(0, 15) < 13. Outputs 12, 13
    // alternate.
    engine::Random::reseed(1);
    // The loop runs over entry numbers, so the output at each step is meant for entry i: even
    // entries get 12, which is below 13 and gives 1, and odd ones get 13 and 0. The range 0 to 15
    // has 16 values, so nothing is rejected.
    std::vector<std::uint32_t> outputs;
    for (int i = 3; i < 64; ++i)
        outputs.push_back(i % 2 == 0 ? 12u : 13u);
    engine::Random::script(outputs);
    const List list = fill(0, 0, 4, 2);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], 0);
    EXPECT_EQ(list[2], 1);
    for (int i = 3; i < 64; ++i)
        EXPECT_EQ(list[static_cast<std::size_t>(i)], i % 2 == 0 ? 1 : 0) << i;
    // The three head entries take no output, which leaves 64 - 3 = 61 draws.
    EXPECT_EQ(engine::Random::outputsTaken(), 61u);
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
}

TEST_F(PropertyList, SecondDrawsOnlyWhenTheFirstDoesNotDecide)
{
    // Attack Normal act 2: u(0, 20) > 10 gives 0; otherwise u(0, 30) > 10 gives 1, else 2.
    engine::Random::reseed(1);
    // Entry 3 takes 11 and gives 0. Entry 4 takes 10, then 11 as its second draw, and gives 1.
    // Entry 5 takes 10 and 10 and gives 2. For entry 6, 31 lies outside the 21 values of u(0, 20)
    // and is drawn again; the 20 that follows gives 0.
    std::vector<std::uint32_t> outputs = {11, 10, 11, 10, 10, 31 /* rejected */, 20};
    outputs.resize(outputs.size() + 57, 11u); // entries 7..63 decide at once
    engine::Random::script(outputs);
    const List normal = fill(1, 0, 2, 1);
    EXPECT_EQ(normal[3], 0);
    EXPECT_EQ(normal[4], 1);
    EXPECT_EQ(normal[5], 2);
    EXPECT_EQ(normal[6], 0);
    EXPECT_EQ(normal[63], 0);
    EXPECT_EQ(engine::Random::outputsTaken(), 64u) << "61 entries, two second draws, one rejection";

    // Attack Nucleus act 0: u(0, 15) > 10 gives 0, otherwise u(1, 2).
    engine::Random::reseed(3);
    // Entry 3 uses 11 and becomes 0. Entry 4 uses 10, then 0, which u(1, 2) offsets to 1; entry 5
    // uses 10, then 1, which becomes 2.
    engine::Random::script({11, 10, 0, 10, 1});
    const List nucleus = fill(1, 2, 0, 1);
    EXPECT_EQ(nucleus[3], 0);
    EXPECT_EQ(nucleus[4], 1);
    EXPECT_EQ(nucleus[5], 2);
}

TEST_F(PropertyList, StageTenSwapsTheRuleOfSomeActs)
{
    // At other stages tested this act is all 2 and draws nothing. At stage 10 it has the head 0,
    // 1, 2, and the three scripted outputs land in entries 3 to 5.
    engine::Random::script({0, 1, 2});
    const List emergency = fill(0, 1, 1, 10);
    EXPECT_EQ(emergency[0], 0);
    EXPECT_EQ(emergency[1], 1);
    EXPECT_EQ(emergency[2], 2);
    EXPECT_EQ(emergency[3], 0);
    EXPECT_EQ(emergency[4], 1);
    EXPECT_EQ(emergency[5], 2);

    // Swoop act 0 is all 2 at stage 4, so seeing just 0 and 1 after the head shows that stage 10
    // uses another rule. The entries are random here, so the check is on their range.
    engine::Random::reseed(5);
    const List swoop = fill(1, 1, 0, 10);
    for (int i = 3; i < 64; ++i)
        EXPECT_TRUE(swoop[static_cast<std::size_t>(i)] == 0 || swoop[static_cast<std::size_t>(i)] == 1) << i;
}

// Each head is set by its rule whatever the seed, so three seeds must agree on it while the other
// entries may differ.
TEST_F(PropertyList, RandomRulesKeepTheirHeadAndDrawValidElements)
{
    struct Case {
        int main, sub, mag, stage;
        int head[3];
    };
    const Case cases[] = {
        {0, 0, 4, 1, {0, 0, 1}}, {0, 0, 5, 1, {1, 1, 2}}, {0, 0, 6, 1, {0, 0, 2}}, {0, 1, 3, 1, {0, 1, 0}},
        {0, 1, 4, 1, {0, 2, 2}}, {0, 1, 5, 1, {0, 1, 2}}, {0, 2, 0, 1, {0, 1, 2}}, {0, 2, 2, 1, {0, 1, 2}},
        {1, 0, 1, 1, {0, 1, 0}}, {1, 0, 2, 1, {0, 1, 2}}, {1, 0, 3, 1, {0, 1, 2}}, {1, 1, 2, 1, {0, 1, 0}},
        {1, 1, 3, 1, {2, 1, 1}}, {1, 1, 4, 1, {1, 2, 2}}, {1, 1, 5, 1, {0, 1, 2}}, {1, 2, 0, 1, {0, 1, 2}},
        {1, 2, 1, 1, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.main << "/" << c.sub << "/" << c.mag);
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            engine::Random::reseed(seed);
            const List list = fill(c.main, c.sub, c.mag, c.stage);
            EXPECT_EQ(list[0], c.head[0]);
            EXPECT_EQ(list[1], c.head[1]);
            EXPECT_EQ(list[2], c.head[2]);
            for (int i = 3; i < 64; ++i)
                ASSERT_TRUE(list[static_cast<std::size_t>(i)] >= 0 && list[static_cast<std::size_t>(i)] <= 2);
            // A lower bound and not an exact count: entries 3 to 63 need at least one output each,
            // and rejections or second draws add more.
            EXPECT_GE(engine::Random::outputsTaken(), 61u);
        }
    }
}

// The rescue rules have no fixed head, so entry i is decided by output i. The outputs cycle
// through 0, 1 and 2, which are all valid for three values, so none is rejected and the list
// repeats the same cycle.
TEST_F(PropertyList, RescueDrawsEveryEntry)
{
    for (int sub : {0, 1}) {
        SCOPED_TRACE(sub);
        engine::Random::reseed(11);
        std::vector<std::uint32_t> outputs(64);
        for (std::size_t i = 0; i < outputs.size(); ++i)
            outputs[i] = static_cast<std::uint32_t>(i % 3);
        engine::Random::script(outputs);
        const List list = fill(2, sub, 7, 3);
        for (int i = 0; i < 64; ++i)
            EXPECT_EQ(list[static_cast<std::size_t>(i)], i % 3) << i;
        EXPECT_EQ(engine::Random::outputsTaken(), 64u);
    }
}

// The first draw gives 0 for 11 to 15, which is 5 of 16 values. The other 11/16 is split evenly
// between 1 and 2, or 11/32 each. With 24400 samples the standard deviation is about 0.003, so the
// tolerance of 0.015 is some five times that, and the fixed seed makes the result repeatable.
TEST_F(PropertyList, SeededAttackNucleusGivesZeroFiveTimesInSixteen)
{
    engine::Random::reseed(2024);
    int counts[3] = {0, 0, 0};
    for (int battle = 0; battle < 400; ++battle) {
        const List list = fill(1, 2, 0, 1);
        // The fixed head is skipped because it would skew the shares. The entry is used directly
        // as an index, so it must lie between 0 and 2.
        for (int i = 3; i < 64; ++i)
            ++counts[list[static_cast<std::size_t>(i)]];
    }
    const double total = 400.0 * 61.0;
    EXPECT_NEAR(counts[0] / total, 5.0 / 16.0, 0.015);
    EXPECT_NEAR(counts[1] / total, 11.0 / 32.0, 0.015);
    EXPECT_NEAR(counts[2] / total, 11.0 / 32.0, 0.015);
}

} // namespace
