/*
 * Checks a random source that is reached through static functions and takes no seed here. Exact
 * values can't be expected, so the tests check bounds, sets of possible values, text lengths and
 * the absence of repeats. The loops are long enough that a sound generator practically can't miss
 * a value or repeat one by chance.
 */
#include "foundation/random/shared_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using QARVO::Utill::RandomLib::Random;

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

TEST(SharedRandomTest, EqualBoundsGiveTheBound) {
    EXPECT_EQ(Random::Range(7, 7), 7);
    // The braces pick the 64-bit overload, which is checked apart from the int one above because
    // the two treat reversed bounds differently.
    EXPECT_EQ(Random::Range(int64_t{7}, int64_t{7}), 7);
    EXPECT_EQ(Random::Range(kMin, kMin), kMin);
}

TEST(SharedRandomTest, IntRangeRefusesReversedBounds) {
    // Plain int arguments select the overload that throws; the 64-bit one accepts reversed bounds,
    // as the last wide case shows.
    EXPECT_THROW(Random::Range(5, 4), std::out_of_range);
}

// The start can be drawn and the end can't, so possible lists the whole result set: -2 to 2 gives
// four values, without 2.
struct WideRangeCase {
    int64_t start;
    int64_t end;
    std::set<int64_t> possible;
};

void PrintTo(const WideRangeCase& c, std::ostream* out) { *out << "[" << c.start << ", " << c.end << ")"; }

class SharedRandomWideRangeTest : public testing::TestWithParam<WideRangeCase> {};

TEST_P(SharedRandomWideRangeTest, EveryDrawIsOneOfThePossibleValuesAndEachAppears) {
    const auto& param = GetParam();
    std::set<int64_t> seen;
    // With four equally likely values, the chance that a given one is missing after 400 draws is
    // 0.75^400, about 1 in 10^50.
    for (int draw = 0; draw < 400; ++draw) {
        const int64_t value = Random::Range(param.start, param.end);
        ASSERT_TRUE(param.possible.contains(value)) << value;
        seen.insert(value);
    }
    EXPECT_EQ(seen, param.possible);
}

// In the last case the unsigned distance is 3, which yields the three values kMax - 1, kMax and
// kMin.
INSTANTIATE_TEST_SUITE_P(Spans, SharedRandomWideRangeTest,
                         testing::Values(WideRangeCase{0, 1, {0}}, WideRangeCase{-2, 2, {-2, -1, 0, 1}},
                                         WideRangeCase{kMax - 1, kMax, {kMax - 1}},
                                         // The distance is taken unsigned, so reversed bounds wrap through the top.
                                         WideRangeCase{kMax - 1, kMin + 1, {kMax - 1, kMax, kMin}}));

TEST(SharedRandomTest, FullRangeSessionValuesStayBelowTheLargestAndDoNotRepeat) {
    std::set<int64_t> values;
    for (int draw = 0; draw < 2000; ++draw) {
        // The distance between these bounds is 2^64 - 1, too large for int64_t, so signed
        // arithmetic would overflow here.
        const int64_t value = Random::Range(kMin, kMax);
        ASSERT_LT(value, kMax);
        values.insert(value);
    }
    EXPECT_EQ(values.size(), 2000u);
}

TEST(SharedRandomTest, NextDoubleStaysInTheUnitInterval) {
    for (int draw = 0; draw < 1000; ++draw) {
        const double value = Random::NextDouble();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
}

TEST(SharedRandomTest, SpecialAlphabetHasSeventyFiveCharactersWithTheHyphenTwice) {
    const auto alphabet = Random::_alpha_numeric_special;
    // The 75 characters are the 62 of the plain alphabet followed by 13 others. The repeated
    // hyphen counts towards the length, so removing it would change which character an index
    // stands for.
    ASSERT_EQ(alphabet.size(), 75u);
    EXPECT_EQ(alphabet.substr(0, 62), Random::_alpha_numeric);
    EXPECT_EQ(alphabet[70], '-');
    EXPECT_EQ(alphabet[74], '-');
    EXPECT_EQ(std::count(alphabet.begin(), alphabet.end(), '-'), 2);
}

struct NextStringCase {
    int32_t size;
    bool lowerCase;
    bool specialChar;
    size_t expectedLength;
    std::string allowed;
};

void PrintTo(const NextStringCase& c, std::ostream* out) { *out << "size " << c.size << (c.lowerCase ? " lower" : "") << (c.specialChar ? " special" : ""); }

class SharedRandomNextStringTest : public testing::TestWithParam<NextStringCase> {};

TEST_P(SharedRandomNextStringTest, HasTheLengthAndOnlyCharactersOfItsAlphabet) {
    const auto& param = GetParam();
    const std::string text = Random::NextString(param.size, param.lowerCase, param.specialChar);
    EXPECT_EQ(text.size(), param.expectedLength);
    // The text is printed on failure because the draw can't be reproduced without a seed.
    EXPECT_EQ(text.find_first_not_of(param.allowed), std::string::npos) << text;
}

// Sizes of zero and below give an empty text rather than an error.
INSTANTIATE_TEST_SUITE_P(
    Forms, SharedRandomNextStringTest,
    testing::Values(NextStringCase{0, false, true, 0, ""}, NextStringCase{-3, false, false, 0, ""},
                    NextStringCase{13, false, true, 13, std::string(Random::_alpha_numeric_special)},
                    NextStringCase{14, false, false, 14, std::string(Random::_alpha_numeric)},
                    NextStringCase{40, true, false, 40, "0123456789abcdefghijklmnopqrstuvwxyz"}));

// A generator seeded from the millisecond has only 1000 sequences; identifiers must not repeat.
TEST(SharedRandomTest, IdentifiersDrawnInARowAreAllDifferent) {
    std::set<std::string> identifiers;
    for (int draw = 0; draw < 5000; ++draw) identifiers.insert(Random::NextString(13, false, true));
    // The set drops duplicates, so a generator limited to 1000 sequences would leave at most 1000
    // entries here.
    EXPECT_EQ(identifiers.size(), 5000u);
}

}  // namespace
