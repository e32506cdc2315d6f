#include "platform/format/number_format.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

struct RoundingCase {
    double value;
    const char* format;
    const char* expected;
};

// Halves that the double holds exactly round away from zero, both signs.
const RoundingCase kExactHalves[] = {
    {2.5, "N0", "3"},      {-2.5, "N0", "-3"},    {0.5, "F0", "1"},       {1.5, "F0", "2"},
    {-1.5, "F0", "-2"},    {0.125, "F2", "0.13"}, {-0.125, "F2", "-0.13"}, {0.375, "N2", "0.38"},
    {99.5, "N0", "100"},   {999999.5, "N0", "1,000,000"},                  {1.25, "E1", "1.3E+000"},
    {0.625, "P0", "63 %"},  {2.5, "0", "3"},
    {-2.5, "0", "-3"},     {0.125, "0.00", "0.13"}, {1.25, "0.#", "1.3"},
};

// Standard formats decide on the double's exact expansion: 2.675 is stored as 2.67499999999999982...
const RoundingCase kExactExpansion[] = {
    {2.675, "F2", "2.67"},  {1.005, "F2", "1.00"}, {1.45, "F1", "1.4"}, {0.15, "F1", "0.1"},
    {9.995, "N2", "9.99"},  {1.0000000000000002, "F15", "1.000000000000000"},
    {0.00125, "P2", "0.13 %"},  // 0.00125 is stored a little above the half
    {1234.555, "F2", "1234.56"},  // and 1234.555 a little above
    {0.285, "N2", "0.28"},
};

// Custom patterns first take 15 significant digits, as the class library does, so the stored
// 1.00499999999999989 reads as 1.005 and its half rounds up.
const RoundingCase kCustomPatternDigits[] = {
    {1.005, "#,##0.##", "1.01"},
    {0.285, "0.00", "0.29"},
    {2.675, "0.00", "2.68"},
    {0.1 + 0.2, "0.#################", "0.3"},
};

void ExpectAll(const RoundingCase* begin, const RoundingCase* end) {
    for (const RoundingCase* c = begin; c != end; ++c) {
        EXPECT_EQ(FormatNumber(c->value, c->format), c->expected) << c->value << " with \"" << c->format << "\"";
    }
}

}  // namespace

TEST(NumberRounding, ExactHalvesRoundAwayFromZero) { ExpectAll(std::begin(kExactHalves), std::end(kExactHalves)); }

TEST(NumberRounding, StandardFormatsRoundTheExactExpansion) {
    ExpectAll(std::begin(kExactExpansion), std::end(kExactExpansion));
}

TEST(NumberRounding, CustomPatternsRoundFifteenSignificantDigits) {
    ExpectAll(std::begin(kCustomPatternDigits), std::end(kCustomPatternDigits));
}

TEST(NumberRounding, IntegersRoundTheirDigitsHalfUp) {
    EXPECT_EQ(FormatNumber(125, "0,"), "0");
    EXPECT_EQ(FormatNumber(1500, "0,"), "2");
    EXPECT_EQ(FormatNumber(-1500, "0,"), "-2");
    EXPECT_EQ(FormatNumber(-400, "0,"), "0");
    EXPECT_EQ(FormatNumber(12345, "G4"), "1.235E+04");
}
