#include "platform/format/decimal_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace platform {
namespace {

// Enough for the longest exact expansion: 309 integer digits or 1074 fraction digits, plus sign and point.
using ConversionBuffer = std::array<char, 1536>;

// Takes the digits of a plain decimal text ("-12.3400", "0.005") apart from its point.
DecimalDigits FromPlainText(std::string_view text, bool floatingPoint) {
    DecimalDigits number;
    number.floatingPoint = floatingPoint;
    std::string all;
    int pointAt = -1;
    for (char c : text) {
        if (c == '-') number.negative = true;
        else if (c == '.') pointAt = static_cast<int>(all.size());
        else all += c;
    }
    if (pointAt < 0) pointAt = static_cast<int>(all.size());
    const size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) return number;
    const size_t last = all.find_last_not_of('0');
    number.digits = all.substr(first, last - first + 1);
    number.scale = pointAt - static_cast<int>(first);
    return number;
}

// Takes apart the shortest scientific text ("-1.25e+17", "5e-324").
DecimalDigits FromScientificText(std::string_view text) {
    const size_t exponentAt = text.find('e');
    DecimalDigits number = FromPlainText(text.substr(0, exponentAt), true);
    int exponent = 0;
    std::string_view exponentText = text.substr(exponentAt + 1);
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (!number.IsZero()) number.scale += exponent;
    return number;
}

// The number of fraction digits the exact decimal expansion of `value` has: a double is m x 2^e,
// and 2^-k needs exactly k fraction digits once m is odd.
int ExactFractionDigits(double value) {
    if (value == 0.0) return 0;
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent);
    auto bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    int binaryExponent = exponent - 53;
    while ((bits & 1) == 0 && binaryExponent < 0) {
        bits >>= 1;
        ++binaryExponent;
    }
    return binaryExponent < 0 ? -binaryExponent : 0;
}

template <class Floating>
DecimalDigits ShortestOf(Floating value) {
    ConversionBuffer buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    return FromScientificText(std::string_view(buffer.data(), result.ptr - buffer.data()));
}

}  // namespace

DecimalDigits DecimalDigits::OfInteger(bool negative, uint64_t magnitude) {
    std::array<char, 24> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    DecimalDigits number = FromPlainText(std::string_view(buffer.data(), result.ptr - buffer.data()), false);
    number.negative = negative && magnitude != 0;
    return number;
}

DecimalDigits DecimalDigits::Exact(double value) {
    ConversionBuffer buffer;
    // With exactly as many fraction digits as the binary value has, the conversion never rounds.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                      ExactFractionDigits(value));
    return FromPlainText(std::string_view(buffer.data(), result.ptr - buffer.data()), true);
}

DecimalDigits DecimalDigits::Shortest(double value) { return ShortestOf(value); }

DecimalDigits DecimalDigits::Shortest(float value) { return ShortestOf(value); }

char DecimalDigits::DigitAtExponent(int exponent) const {
    const int index = scale - 1 - exponent;
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
}

void DecimalDigits::RoundToDigits(int count) {
    if (count >= static_cast<int>(digits.size())) return;
    const bool roundUp = count >= 0 && digits[count] >= '5';
    digits.resize(count > 0 ? count : 0);
    if (roundUp) {
        while (!digits.empty() && digits.back() == '9') digits.pop_back();
        if (digits.empty()) {
            digits = "1";
            ++scale;
        } else {
            ++digits.back();
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) {
        scale = 0;
        if (!floatingPoint) negative = false;
    }
}

}  // namespace platform
