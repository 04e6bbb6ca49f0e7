// Strings, numbers, random draws, degrees and the tick timers on the manual clock.
#include <climits>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing.h"

namespace {

struct ParseCase {
    const char* text;
    std::int32_t value;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, Int) { EXPECT_EQ(ParseInt(GetParam().text), GetParam().value); }

// Reading skips leading blanks, takes a sign and stops at the first character that is not a digit
// of the base, giving 0 when no digit was read. A $ starts base 16 and a % base 2: "$1G" stops at
// G with 1, and "%102" reads binary 10, which is 2.
INSTANTIATE_TEST_SUITE_P(Text, Parse,
                         ::testing::Values(ParseCase{"80", 80}, ParseCase{"  \t-12", -12}, ParseCase{"+7", 7},
                                           ParseCase{"42abc", 42}, ParseCase{"", 0}, ParseCase{"abc", 0},
                                           ParseCase{"-", 0}, ParseCase{"$ff", 255}, ParseCase{"$1G", 1},
                                           ParseCase{"%101", 5}, ParseCase{"%102", 2},
                                           ParseCase{"4294967297", 1},  // wraps to 32 bits
                                           ParseCase{"2147483648", INT_MIN}, ParseCase{"12 34", 12}));

TEST(Text, FormatAndCut) {
    EXPECT_EQ(FormatInt(-305), "-305");
    EXPECT_EQ(FormatInt(INT_MIN), "-2147483648");
    EXPECT_EQ(GetLeftChars("Morvandel", 4), "Morv");
    EXPECT_EQ(GetLeftChars("Mor", 10), "Mor");
    EXPECT_EQ(GetLeftChars("Mor", -1), "");
    // Positions count from 1, so 4 is the first 0 here. Below, a length of -1 takes the rest, and
    // a start past the end gives an empty string.
    EXPECT_EQ(GetSubstring("---001---", 4, 3), "001");
    EXPECT_EQ(GetSubstring("abcdef", 3, -1), "cdef");
    EXPECT_EQ(GetSubstring("abc", 4, 1), "");
    EXPECT_EQ(GetSubstring("abc", 2, 10), "bc");
    // The length 11 keeps the closing NUL in the string, where a plain literal would lose it, so
    // the NUL must be trimmed too.
    EXPECT_EQ(TrimSpaces(std::string("\t  Anna \r\n\0", 11)), "Anna");
    EXPECT_EQ(TrimSpaces("   "), "");
    EXPECT_EQ(CompareStrings("abc", "abc"), 0);
    EXPECT_NE(CompareStrings("abc", "Abc"), 0);
    EXPECT_EQ(MakeCharString(233), "\xe9");
    // The byte has to be read as unsigned: as a signed char 0xE9 would give -23. Codes run from 0
    // to 255, which leaves -1 free for empty text.
    EXPECT_EQ(GetFirstCharCode("\xe9t\xe9"), 233);
    EXPECT_EQ(GetFirstCharCode(""), -1);
}

TEST(Text, TruncationIsTowardZeroAndSafe) {
    EXPECT_EQ(TruncateToInt(2.99), 2);
    EXPECT_EQ(TruncateToInt(-2.99), -2);
    // The cast keeps the product in double, near 31.9999993; in float it would round up to 32.
    EXPECT_EQ(TruncateToInt(25 * static_cast<double>(1.28f)), 31);  // 1.28f lies just below 1.28
    // A plain cast of these three values is undefined in C++, so NaN has to become 0 and the other
    // two the nearest limit.
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(TruncateToInt(1e20), INT_MAX);
    EXPECT_EQ(TruncateToInt(-INFINITY), INT_MIN);
}

struct RangeCase {
    std::int32_t lo, hi, low, high;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.lo << ".." << c.hi; }

class RandomRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomRange, StaysInsideAndReachesBothEnds) {
    SeedRandom(1234);
    const RangeCase& c = GetParam();
    std::set<std::int32_t> seen;
    for (int i = 0; i < 4000; ++i) {
        std::int32_t v = GetRandomInt(c.lo, c.hi);
        ASSERT_GE(v, c.low);
        ASSERT_LE(v, c.high);
        seen.insert(v);
    }
    // Only narrow ranges must show both ends within the 4000 draws; 1..1366 skips this. The 64-bit
    // cast is needed because INT_MAX - INT_MIN overflows 32 bits.
    if (static_cast<std::int64_t>(c.high) - c.low < 50) {
        EXPECT_TRUE(seen.count(c.low));
        EXPECT_TRUE(seen.count(c.high));
    }
}

INSTANTIATE_TEST_SUITE_P(Random, RandomRange,
                         ::testing::Values(RangeCase{1, 6, 1, 6}, RangeCase{1366, 1, 1, 1366},
                                           RangeCase{5, 5, 5, 5}, RangeCase{-3, 3, -3, 3}, RangeCase{3, -3, -3, 3},
                                           RangeCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX}));

TEST(Random, SameSeedSameSequenceAndScriptsComeFirst) {
    SeedRandom(77);
    std::int32_t a[8];
    for (auto& v : a) v = GetRandomInt(1, 1000);
    SeedRandom(77);
    for (auto v : a) EXPECT_EQ(GetRandomInt(1, 1000), v);

    // Scripted values are used up one per draw, ahead of the generator. The last, -5, is raised to
    // 1 although its bounds come as 10, 1.
    ScriptRandom({3, 99, -5});
    EXPECT_EQ(GetRandomInt(1, 10), 3);
    EXPECT_EQ(GetRandomInt(1, 10), 10);  // clamped into the range asked
    EXPECT_EQ(GetRandomInt(10, 1), 1);
}

TEST(Degrees, ClockwiseOnAYDownScreen) {
    EXPECT_FLOAT_EQ(SinDeg(90), 1.0f);
    EXPECT_FLOAT_EQ(CosDeg(180), -1.0f);
    EXPECT_FLOAT_EQ(SinDeg(-270), 1.0f);
    EXPECT_NEAR(SinDeg(720 + 30), 0.5f, 1e-6f);
}

TEST(Clock, ManualTicksAdvanceWithoutSleeping) {
    UseManualClock(true);
    TTimer frame = CreateTickTimer(50);
    TTimer second = CreateTickTimer(1);
    // At 50 ticks a second each wait is 20 ms, so 49 waits make 980 ms, just short of the
    // one-second timer's first tick.
    for (int i = 0; i < 49; ++i) WaitForTimerTick(frame);
    EXPECT_EQ(GetTimerTicks(second), 0);
    WaitForTimerTick(frame);
    EXPECT_EQ(GetTimerTicks(second), 1);
    EXPECT_EQ(GetTimerTicks(frame), 50);
    EXPECT_EQ(GetMillisecs(), 1000);
    EXPECT_EQ(GetTimerTicks(nullptr), 0);
}

TEST(Clock, RealTimerPacesAndDoesNotBurstAfterALateFrame) {
    UseManualClock(false);
    TTimer frame = CreateTickTimer(50);
    std::int32_t start = GetMillisecs();
    for (int i = 0; i < 5; ++i) WaitForTimerTick(frame);
    std::int32_t paced = GetMillisecs() - start;
    EXPECT_GE(paced, 79);  // the first wait ends at the next tick, the other four take 20 ms each
    EXPECT_LE(paced, 250);

    // A frame that took 100 ms is followed by one return at once, then normal waits,
    // not by five quick frames catching up.
    std::int32_t late = GetMillisecs();
    while (GetMillisecs() - late < 100) {
    }
    std::int32_t before = GetMillisecs();
    WaitForTimerTick(frame);
    EXPECT_LE(GetMillisecs() - before, 15);
    WaitForTimerTick(frame);
    WaitForTimerTick(frame);
    // The first of these two waits may end soon, at a tick already near, but the second lasts a
    // full 20 ms; 19 leaves room for whole-millisecond readings.
    EXPECT_GE(GetMillisecs() - before, 19);
}

}  // namespace
