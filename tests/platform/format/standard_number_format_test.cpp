/*
 * Runs FormatNumber over tables of values, format strings and expected texts for 64-bit integers,
 * doubles and floats, and compares the results character by character. One template carries each
 * value in its own C++ type, so a table's element type decides which conversion the call uses. The
 * tests after the tables cover what a table of one type can't: the bit width behind hex and
 * binary, formats that must throw FormatError, and agreement between integer and floating-point
 * input.
 */
#include "platform/format/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/format/format_error.h"

using namespace platform;

namespace {

// T stays the type under test because the digits depend on it: a third prints as 0.33333334 from a
// float and as 0.3333333333333333 from a double.
template <class T>
struct NumberCase {
    T value;
    const char* format;
    const char* expected;
};

// A precision means a minimum digit count for D, X and B (5 with D2 gives 05, while 123 stays
// 123), decimals for N, F, E, P and C, and significant digits for G, where 12355 with g3 becomes
// 1.24e+04. The currency literals are split in two because a hex escape runs on through the hex
// digits after it and would swallow the 1. The lowest int64_t is listed because its magnitude
// doesn't fit the signed type, so a plain negation would overflow.
const NumberCase<int64_t> kIntegerCases[] = {
    {0, "", "0"},
    {-42, "", "-42"},
    {12345, "G", "12345"},
    {12345, "G0", "12345"},
    {12345, "G3", "1.23E+04"},
    {12355, "g3", "1.24e+04"},
    {123, "G5", "123"},
    {5, "D2", "05"},
    {-5, "D3", "-005"},
    {123, "D2", "123"},
    {-123, "d", "-123"},
    {1234567, "N0", "1,234,567"},
    {1234, "N", "1,234.00"},
    {-1234, "n1", "-1,234.0"},
    {999, "N0", "999"},
    {1234, "F", "1234.00"},
    {-1234, "F1", "-1234.0"},
    {1234, "F0", "1234"},
    {1234, "E", "1.234000E+003"},
    {-1234, "e2", "-1.23e+003"},
    {12355, "E2", "1.24E+004"},
    {7, "E0", "7E+000"},
    {0, "E1", "0.0E+000"},
    {1, "P", "100.00 %"},
    {-1, "P0", "-100 %"},
    {12, "P0", "1,200 %"},
    {1234, "C", "\xC2\xA4" "1,234.00"},
    {-1234, "C0", "(\xC2\xA4" "1,234)"},
    {255, "X", "FF"},
    {255, "x4", "00ff"},
    {-1, "X", "FFFFFFFFFFFFFFFF"},
    {5, "B8", "00000101"},
    {std::numeric_limits<int64_t>::min(), "", "-9223372036854775808"},
    {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
};

// The unformatted rows change from written-out digits to an exponent between 1e16 and 1e17, and at
// the small end between 0.0001 and 0.000015. G and R write at least two exponent digits, E at
// least three. NaN and the infinities bypass the format: negative infinity with D2 yields its
// name, although D2 on a finite double throws.
const NumberCase<double> kDoubleCases[] = {
    {0.1, "", "0.1"},
    {1.0 / 3.0, "", "0.3333333333333333"},
    {123.456, "G", "123.456"},
    {-60.0, "", "-60"},
    {-0.0, "", "-0"},
    {0.0001, "", "0.0001"},
    {0.000015, "", "1.5E-05"},
    {1234567890123456.0, "", "1234567890123456"},
    {1e16, "", "10000000000000000"},
    {1e17, "", "1E+17"},
    {1e20, "", "1E+20"},
    {1.7976931348623157e308, "", "1.7976931348623157E+308"},
    {5e-324, "", "5E-324"},
    {2.5, "R", "2.5"},
    {1e20, "r", "1e+20"},
    {12345.678, "G4", "1.235E+04"},
    {0.000012345, "G3", "1.23E-05"},
    {123.456, "g2", "1.2e+02"},
    {0.1, "G20", "0.10000000000000000555"},
    {1234.5678, "N", "1,234.57"},
    {1234.5678, "N0", "1,235"},
    {-1234567.25, "N1", "-1,234,567.3"},
    {0.5, "N0", "1"},
    {12.3, "F", "12.30"},
    {-12.34, "F1", "-12.3"},
    {0.1, "F20", "0.10000000000000000555"},
    {9.9999, "F2", "10.00"},
    {0.1234, "P", "12.34 %"},
    {0.125, "P", "12.50 %"},
    {-0.125, "P1", "-12.5 %"},
    {1234.5, "E", "1.234500E+003"},
    {-0.000123, "E2", "-1.23E-004"},
    {0.0, "E", "0.000000E+000"},
    {12345.6789, "e3", "1.235e+004"},
    {5e-324, "E3", "4.941E-324"},
    {1.7976931348623157e308, "E2", "1.80E+308"},
    {1234.5, "C", "\xC2\xA4" "1,234.50"},
    {-1234.5, "C", "(\xC2\xA4" "1,234.50)"},
    // A negative value keeps its sign when it rounds to zero, as IEEE zeros do.
    {-0.001, "F2", "-0.00"},
    {std::nan(""), "", "NaN"},
    {std::numeric_limits<double>::infinity(), "N0", "Infinity"},
    {-std::numeric_limits<double>::infinity(), "D2", "-Infinity"},
};

// A float changes to exponent form earlier than a double does: 1e8 is still written out and 1e9
// becomes 1E+09.
const NumberCase<float> kFloatCases[] = {
    {0.1f, "", "0.1"},
    {1.0f / 3.0f, "", "0.33333334"},
    {16777216.0f, "", "16777216"},
    {1e8f, "", "100000000"},
    {1e9f, "", "1E+09"},
    {3.4028235e38f, "", "3.4028235E+38"},
    // Fixed formats round the float's own exact value: 0.15f is 0.1500000059604644775390625.
    {0.15f, "F1", "0.2"},
    {0.1f, "F10", "0.1000000015"},
    {1234.5f, "N1", "1,234.5"},
    {0.25f, "P0", "25 %"},
};

template <class T>
void ExpectFormats(const NumberCase<T>& c) {
    // The streamed value and format tell which table row failed, and EXPECT rather than ASSERT
    // lets the rows after it run.
    EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
}

}  // namespace

TEST(StandardNumberFormat, Integers) {
    for (const auto& c : kIntegerCases) ExpectFormats(c);
}

TEST(StandardNumberFormat, Doubles) {
    for (const auto& c : kDoubleCases) ExpectFormats(c);
}

TEST(StandardNumberFormat, Floats) {
    for (const auto& c : kFloatCases) ExpectFormats(c);
}

// The same -1 gives FF as int8_t and FFFFFFFF as int32_t, so widening an argument before its bits
// are read would break these.
TEST(StandardNumberFormat, HexAndBinaryUseTheBitsOfTheValuesOwnType) {
    EXPECT_EQ(FormatNumber(int8_t{-1}, "X"), "FF");
    EXPECT_EQ(FormatNumber(int16_t{-2}, "x"), "fffe");
    EXPECT_EQ(FormatNumber(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(FormatNumber(uint64_t{0xDEADBEEF}, "X10"), "00DEADBEEF");
    EXPECT_EQ(FormatNumber(int8_t{-128}, "B"), "10000000");
    // Read as signed, these bits would be -1.
    EXPECT_EQ(FormatNumber(std::numeric_limits<uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
}

TEST(StandardNumberFormat, FormatsATypeDoesNotSupportAreErrors) {
    struct Rejected {
        const char* format;
        bool onInteger;
    };
    const Rejected cases[] = {
        {"D2", false}, {"X", false}, {"B", false}, {"R", true}, {"K", true}, {"K", false},
        {"Z2", true},  {"F100", true}, {"N100", false},
    };
    for (const auto& c : cases) {
        // The literal's type selects the conversion: 5 goes in as an int, 5.5 as a double. R is
        // refused for the int though doubles accept it, and D, X and B the other way round.
        if (c.onInteger) {
            EXPECT_THROW(FormatNumber(5, c.format), FormatError) << c.format;
        } else {
            EXPECT_THROW(FormatNumber(5.5, c.format), FormatError) << c.format;
        }
    }
}

TEST(StandardNumberFormat, FloatFormatsApplyToIntegersAndLettersAreCaseBlind) {
    EXPECT_EQ(FormatNumber(1234, "N0"), FormatNumber(1234.0, "N0"));
    EXPECT_EQ(FormatNumber(1234, "f1"), "1234.0");
    EXPECT_EQ(FormatNumber(1234u, "p0"), "123,400 %");
    // One digit, the point and 99 decimals make 101 characters. F99 is accepted here and F100 is
    // rejected above, which together fix the upper limit of the precision.
    EXPECT_EQ(FormatNumber(short{7}, "F99").size(), 1u + 1u + 99u);
}
