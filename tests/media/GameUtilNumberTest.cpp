// The thousands groups of every number the hub and the battle show.

#include "media/GameUtil.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

TEST(GameUtilNumber, ThousandsGroupsFromOneThousandOn)
{
    // Inner groups are padded with zeros, hence 1005 gives "1,005" and not "1,5". Negative numbers
    // get no groups at all, and INT_MIN must come out although it has no positive counterpart in
    // an int.
    const struct {
        int v;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1001, "1,001"},
        {1005, "1,005"},
        {999999, "999,999"},
        {1000000, "1,000,000"},
        {1234567, "1,234,567"},
        {999999999, "999,999,999"},
        {1000000000, "1,000,000,000"},
        {INT_MAX, "2,147,483,647"},
        {-5, "-5"},
        {-1500, "-1500"},
        {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        char buf[GameUtil::kNumberChars];
        EXPECT_STREQ(GameUtil::funcNumber(c.v, buf, sizeof buf), c.text);
    }
}

TEST(GameUtilNumber, NeverWritesPastItsBuffer)
{
    char buf[8];
    std::memset(buf, 'x', sizeof buf);
    // The stated size of 6 covers five characters and the terminator. The two bytes behind it keep
    // their 'x' and would show any write past the limit.
    const char* out = GameUtil::funcNumber(INT_MAX, buf, 6);
    EXPECT_EQ(out, buf);
    EXPECT_STREQ(buf, "2,147") << "cut to fit, terminated";
    EXPECT_EQ(buf[6], 'x');
    EXPECT_EQ(buf[7], 'x');
    EXPECT_EQ(GameUtil::funcNumber(5, buf, 0), buf);
    EXPECT_EQ(buf[0], '2') << "a size of 0 writes nothing";
}

} // namespace
