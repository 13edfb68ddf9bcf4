/*
 * Pins down number conversion, parsing and formatting at their edges: out-of-range values, NaN,
 * halves and text that is not wholly a number. RoundToInt and FormatFixed treat halves
 * differently, so one cannot stand in for the other.
 */
#include "engine/Numbers.h"

#include <gtest/gtest.h>

#include "engine/Strings.h"

using namespace engine;

TEST(NumbersTest, ConversionsAreDefinedForEveryInput) {
    EXPECT_EQ(Truncate(-2.9), -2);
    EXPECT_EQ(Truncate(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(Truncate<std::int64_t>(-HUGE_VAL), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Truncate(std::nan("")), 0);
    // Halves go to the even neighbour, so 2.5 falls while 3.5 rises.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_THROW(Divide(1, 0), std::domain_error);
}

TEST(NumbersTest, OnlyFiniteNumbersAreRead) {
    EXPECT_EQ(Strings::ParseDouble(" +1.5 "), 1.5);
    for (const char* text : {"nan", "inf", "-infinity", "1e999", "1.5x", ""}) {
        EXPECT_FALSE(Strings::ParseDouble(text)) << text;
    }
}

TEST(NumbersTest, ShownNumbersRoundHalfAwayFromZero) {
    // The double nearest 2.675 lies slightly below it, yet "2.68" is expected, so the decimal form
    // decides. A negative value that rounds to zero loses its sign.
    const std::tuple<double, int, const char*> cases[] = {
        {2.5, 0, "3"},     {-2.5, 0, "-3"},     {2.675, 2, "2.68"}, {0.05, 1, "0.1"}, {0.004, 1, "0.0"},
        {-0.04, 1, "0.0"}, {99.96, 1, "100.0"}, {0, 2, "0.00"},     {0.5, 0, "1"},    {1e16, 0, "10000000000000000"},
    };
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(FormatFixed(value, decimals), text);
    // As a float, 8.45 is just under the half too.
    EXPECT_EQ(FormatFixed(8.45F, 1), "8.5");
}
