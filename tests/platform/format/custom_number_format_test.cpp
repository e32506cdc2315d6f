#include "platform/format/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace platform;

namespace {

template <class T>
struct PatternCase {
    T value;
    const char* pattern;
    const char* expected;
};

const PatternCase<double> kDoublePatterns[] = {
    // Placeholders and the point.
    {1.0, "0.#", "1"},
    {0.5, "0.#", "0.5"},
    {0.04, "0.#", "0"},
    {12.3, "0.00", "12.30"},
    {1.5, "0.#0", "1.50"},
    {0.5, "#.##", ".5"},
    {0.0, "#.##", ""},
    {0.05, "#.##", ".05"},
    {12345.0, "~0", "~12345"},
    {12345.0, "x0;y", "x12345"},
    {1.5, "0.0.0", "1.50"},
    // Grouping, and commas that scale.
    {1234567.891, "#,##0", "1,234,568"},
    {0.0, "#,##0", "0"},
    {1234.5, "#,##0.##", "1,234.5"},
    {1234.5, "0,0.#", "1,234.5"},
    {1234.567, ",0.##", "1234.57"},
    {1500000.0, "#,##0,,", "2"},
    {1234567.0, "#,##0,K", "1,235K"},
    {1234567.0, "0,,.0", "1.2"},
    // Percent and per mille.
    {0.456, "0.#,%", "45.6%"},
    {0.25, "0%", "25%"},
    {0.0125, "0.0\xE2\x80\xB0", "12.5\xE2\x80\xB0"},
    // Exponents.
    {1234.5, "0.00E+00", "1.23E+03"},
    {0.00012345, "0.0e0", "1.2e-4"},
    {1234.5, "0.0E-000", "1.2E003"},
    {0.0, "0.0E+0", "0.0E+0"},
    {1234.5, "0E+0 E+0", "1E+3 E+0"},
    {5.0, "0E", "5E"},
    // Sections: positive; negative; zero.
    {-5.0, "0;(0)", "(5)"},
    {5.0, "0;(0)", "5"},
    {0.0, "0;(0);'zero'", "zero"},
    {-0.001, "0.00;(0.00);nil", "nil"},
    {-5.0, "0;;zero", "-5"},
    {0.0, "0;neg", "0"},
    {-0.001, "0.0;(0.0)", "-0.0"},
    // Literals.
    {5.0, "'#'0", "#5"},
    {5.0, "\\#0", "#5"},
    {5.0, "0 \"pts\"", "5 pts"},
    {5.0, "[0]", "[5]"},
    {-5.0, "abc", "-abc"},
    {5.0, "0 'unclosed", "5 unclosed"},
    {5.0, "'a;b'0;x", "a;b5"},
};

const PatternCase<int64_t> kIntegerPatterns[] = {
    {1234, "0.00", "1234.00"},
    {-1234, "#,##0", "-1,234"},
    {7, "00", "07"},
    {123, "00", "123"},
    {5, "0#", "05"},
    {5, "#0#", "05"},
    {5, "00,000", "00,005"},
    {0, "#", ""},
    {5, "#", "5"},
    {1234567890123456789, "#,##0", "1,234,567,890,123,456,789"},
};

const PatternCase<float> kFloatPatterns[] = {
    {0.1f, "0.000000000", "0.100000000"},
    {1.1f, "0.00", "1.10"},
    {2.5f, "0", "3"},
};

template <class T>
void ExpectAll(const T& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << "\"";
    }
}

}  // namespace

TEST(CustomNumberFormat, Doubles) { ExpectAll(kDoublePatterns); }

TEST(CustomNumberFormat, Integers) { ExpectAll(kIntegerPatterns); }

TEST(CustomNumberFormat, FloatsStartFromSevenSignificantDigits) { ExpectAll(kFloatPatterns); }

TEST(CustomNumberFormat, ALetterFollowedByOtherTextIsAPattern) {
    EXPECT_EQ(FormatNumber(5, "N0 pts"), "N5 pts");
    EXPECT_EQ(FormatNumber(5.0, "D2x"), "D2x");
}
