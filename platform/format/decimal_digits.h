#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A number as a string of significant decimal digits and the position of the decimal point:
// value = 0.d1d2d3... x 10^scale. Formatting rounds and lays out these digits, never the binary value,
// so that rounding is decided on the decimal expansion the number really has.
struct DecimalDigits {
    std::string digits;  // no leading or trailing zeros; empty for zero
    int scale = 0;
    bool negative = false;
    // IEEE values keep the sign of a zero (-0.0, or -0.001 rounded to two decimals); integers cannot.
    bool floatingPoint = false;

    static DecimalDigits OfInteger(bool negative, uint64_t magnitude);
    // Every digit of the double's exact binary value (finite values only).
    static DecimalDigits Exact(double value);
    // The fewest digits that read back as the same value (finite values only).
    static DecimalDigits Shortest(double value);
    static DecimalDigits Shortest(float value);

    bool IsZero() const { return digits.empty(); }
    // The digit worth 10^exponent, '0' outside the significant digits.
    char DigitAtExponent(int exponent) const;
    // Keeps the first `count` digits (none when count <= 0), rounding half away from zero.
    void RoundToDigits(int count);
    // Keeps the digits worth 10^-decimals and more, rounding half away from zero.
    void RoundToDecimals(int decimals) { RoundToDigits(scale + decimals); }
};

}  // namespace platform
