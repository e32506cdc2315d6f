/*
 * Pins a seedable generator to exact sequences, so that a seed keeps giving the same numbers.
 * Recorded first values fix the raw samples, and the derived draws (bounded, ranged, fractional
 * and bytes) are then checked against those same samples. Further tests cover range limits,
 * refused arguments, copying and clock seeding. Each draw advances the generator's state, so the
 * number and order of calls matter wherever two sequences are compared.
 */
#include "platform/crypto/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <vector>

using namespace platform;

namespace {

// Builds a new generator on each call, so the result starts at the seed's first sample and two
// calls can be compared directly.
std::vector<int32_t> FirstValues(int32_t seed, size_t count) {
    Random random(seed);
    std::vector<int32_t> values;
    for (size_t i = 0; i < count; ++i) values.push_back(random.Next());
    return values;
}

// The length of firstValues decides how many samples are drawn. Seeds 0 and INT_MAX agree in four
// of their five values and differ in the third, 1649316166 against 1649316172, so a shortened list
// could miss the difference.
struct SeedCase {
    int32_t seed;
    std::vector<int32_t> firstValues;
};

// Seed 0's first value is the generator's published reference point; the other values were
// recorded from this implementation and guard against regressions.
const SeedCase kSeedCases[] = {
    {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
    {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
    {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
    {161803398, {1639093931, 386245568, 1693263304, 12808401, 104424774}},
    {INT_MAX, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
};

}  // namespace

TEST(Random, EachSeedReplaysItsSequence) {
    for (const auto& c : kSeedCases) {
        EXPECT_EQ(FirstValues(c.seed, c.firstValues.size()), c.firstValues) << "seed " << c.seed;
    }
}

TEST(Random, NegativeSeedsActAsTheirMagnitude) {
    // The magnitude of INT_MIN does not fit in int32_t, so it is expected to share the sequence of
    // INT_MAX.
    const std::array<std::pair<int32_t, int32_t>, 3> sameSequence = {{{-1, 1}, {-42, 42}, {INT_MIN, INT_MAX}}};
    for (const auto& [negative, positive] : sameSequence) {
        EXPECT_EQ(FirstValues(negative, 20), FirstValues(positive, 20)) << "seed " << negative;
    }
}

TEST(Random, DerivedDrawsFollowTheSequence) {
    // Four generators with one seed let each kind of draw start from the same first sample,
    // 1559595546. As a fraction of INT_MAX that is about 0.726, which gives 72 for Next(100) and
    // -5 + 7 = 2 for Next(-5, 5).
    Random bounded(0);
    Random ranged(0);
    Random large(0);
    Random fractions(0);
    std::vector<int32_t> boundedValues, rangedValues, largeValues;
    for (int i = 0; i < 6; ++i) boundedValues.push_back(bounded.Next(100));
    for (int i = 0; i < 6; ++i) rangedValues.push_back(ranged.Next(-5, 5));
    for (int i = 0; i < 4; ++i) largeValues.push_back(large.Next(INT_MIN, INT_MAX));
    EXPECT_EQ(boundedValues, (std::vector<int32_t>{72, 81, 76, 55, 20, 55}));
    EXPECT_EQ(rangedValues, (std::vector<int32_t>{2, 3, 2, 0, -3, 0}));
    // A range wider than INT_MAX takes two samples for each value: the results lie next to samples
    // one, three and five of seed 0, the first with its sign turned.
    EXPECT_EQ(largeValues, (std::vector<int32_t>{-1559595548, 1649316165, 442452828, -1945678310}));
    EXPECT_DOUBLE_EQ(fractions.NextDouble(), 1559595546.0 / INT_MAX);
}

TEST(Random, NextBytesTakesTheLowByteOfEachSample) {
    Random random(0);
    std::array<uint8_t, 8> bytes{};
    random.NextBytes(bytes);
    // The first sample, 1559595546, is 26 modulo 256, and the second, 1755192844, is 12.
    EXPECT_EQ(bytes, (std::array<uint8_t, 8>{26, 12, 70, 111, 93, 117, 228, 216}));
}

TEST(Random, DrawsStayInTheirRange) {
    struct RangeCase {
        int32_t min;
        int32_t max;
    };
    // {7, 7} is an empty range that yields its minimum. The last three rows span more than
    // INT_MAX, so computing max - min in int32_t would overflow.
    const RangeCase cases[] = {{0, 1}, {-5, 5}, {7, 7}, {INT_MIN, 0}, {-1000000000, INT_MAX}, {INT_MIN, INT_MAX}};
    for (const auto& c : cases) {
        Random random(12345);
        bool sawBelowZero = false;
        for (int i = 0; i < 10000; ++i) {
            const int32_t value = random.Next(c.min, c.max);
            if (c.min == c.max) {
                ASSERT_EQ(value, c.min);
            } else {
                ASSERT_GE(value, c.min) << c.min << ".." << c.max;
                ASSERT_LT(value, c.max) << c.min << ".." << c.max;
            }
            sawBelowZero |= value < 0;
        }
        // Works both ways: ranges from zero up must give no negative value, and the others must
        // give at least one in 10000 draws.
        EXPECT_EQ(sawBelowZero, c.min < 0) << c.min << ".." << c.max;
    }
}

TEST(Random, BoundedAndFractionalDrawsStayInTheirRange) {
    Random random(-7);
    for (int i = 0; i < 10000; ++i) {
        // Zero is an accepted bound and yields 0, whereas negative bounds throw.
        ASSERT_EQ(random.Next(0), 0);
        ASSERT_LT(random.Next(3), 3);
        const double fraction = random.NextDouble();
        ASSERT_GE(fraction, 0.0);
        ASSERT_LT(fraction, 1.0);
    }
}

TEST(Random, RejectedArgumentsThrowAndConsumeNothing) {
    Random rejected(5);
    EXPECT_THROW(rejected.Next(-1), std::out_of_range);
    EXPECT_THROW(rejected.Next(INT_MIN), std::out_of_range);
    EXPECT_THROW(rejected.Next(5, 4), std::invalid_argument);
    EXPECT_THROW(rejected.Next(INT_MAX, INT_MIN), std::invalid_argument);
    // Had a refused call used up a sample, this draw would be the second of seed 5 and not match a
    // new generator's first.
    EXPECT_EQ(rejected.Next(), Random(5).Next());
}

TEST(Random, CopiesContinueTheSameSequence) {
    Random original(99);
    original.Next();
    // Copied after one draw, so the position in the sequence must be copied along with the seed.
    // If the two shared state, they would take alternate samples and drift apart.
    Random copy = original;
    for (int i = 0; i < 100; ++i) ASSERT_EQ(copy.Next(-1000, 1000), original.Next(-1000, 1000));
}

TEST(Random, ClockSeededGeneratorsMadeTogetherDiffer) {
    // Both are made within moments of each other, possibly on the same clock reading, and must
    // still get different sequences.
    Random first;
    Random second;
    std::vector<int32_t> firstValues, secondValues;
    for (int i = 0; i < 3; ++i) {
        firstValues.push_back(first.Next());
        secondValues.push_back(second.Next());
    }
    EXPECT_NE(firstValues, secondValues);
}
