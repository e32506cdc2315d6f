/*
 * Chooses the layout of a number from its format text. Both the integer and the floating-point
 * path parse the format: text that is no standard specifier becomes a custom pattern, and letters
 * common to all numbers go to FormatSharedStandard. What differs by type stays here, such as D, X
 * and B for integers and R for floating point. A letter that neither side handles ends in
 * ThrowUnsupported.
 */
#include "platform/format/number_format.h"

#include <algorithm>
#include <cmath>

#include "platform/format/custom_number_format.h"
#include "platform/format/decimal_digits.h"
#include "platform/format/format_error.h"
#include "platform/format/standard_number_format.h"

namespace platform {
namespace {

// Significant digits a custom pattern starts from, so that 0.1f does not show as 0.100000001.
constexpr int kDoubleCustomDigits = 15;
constexpr int kSingleCustomDigits = 7;
// The shortest text stays plain up to this many integer digits (digits enough to read back any value).
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kSingleRoundTripDigits = 9;

[[noreturn]] void ThrowUnsupported(std::string_view format, std::string_view kind) {
    throw FormatError("format \"" + std::string(format) + "\" is not valid for " + std::string(kind));
}

// minDigits counts digits without the sign, so -5 with "D3" gives "-005". The -1 of a missing
// precision pads nothing.
std::string PlainInteger(const IntegerValue& value, int minDigits) {
    std::string digits = std::to_string(value.magnitude);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return value.negative ? "-" + digits : digits;
}

// Takes digits from the low end, so the padding zeros are appended before the text is reversed: 26
// in hex with four digits goes "A1", "A100", "001A".
std::string RadixDigits(uint64_t bits, int bitsPerDigit, bool upperCase, int minDigits) {
    const std::string_view symbols = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    const uint64_t mask = (uint64_t{1} << bitsPerDigit) - 1;
    std::string digits;
    // Runs at least once, so zero gives "0" and not empty text.
    do {
        digits += symbols[bits & mask];
        bits >>= bitsPerDigit;
    } while (bits != 0);
    if (static_cast<int>(digits.size()) < minDigits) digits.append(minDigits - digits.size(), '0');
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string ShortestGeneral(double value, bool single, char exponentSymbol) {
    const DecimalDigits number =
        single ? DecimalDigits::Shortest(static_cast<float>(value)) : DecimalDigits::Shortest(value);
    const int plainDigits = single ? kSingleRoundTripDigits : kDoubleRoundTripDigits;
    return FormatGeneral(number, std::max(static_cast<int>(number.digits.size()), plainDigits), exponentSymbol);
}

std::string FormatFloating(double value, bool single, std::string_view format) {
    // Tested before the format is parsed, so even a format that would be refused gives text here.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const std::optional<StandardSpecifier> specifier = ParseStandardSpecifier(format);
    if (!specifier) {
        DecimalDigits number = DecimalDigits::Exact(value);
        number.RoundToDigits(single ? kSingleCustomDigits : kDoubleCustomDigits);
        return FormatCustomNumber(std::move(number), format);
    }
    const char letter = specifier->Upper();
    // R ignores its precision, and "G0" means the same as "G".
    if (letter == 'R' || (letter == 'G' && specifier->precision <= 0)) {
        return ShortestGeneral(value, single, specifier->ExponentSymbol());
    }
    if (letter == 'G') {
        DecimalDigits number = DecimalDigits::Exact(value);
        number.RoundToDigits(specifier->precision);
        return FormatGeneral(number, specifier->precision, specifier->ExponentSymbol());
    }
    // D, X and B, like unknown letters, give none here and are refused below.
    if (auto text = FormatSharedStandard(DecimalDigits::Exact(value), *specifier)) return *text;
    ThrowUnsupported(format, "a floating-point number");
}

}  // namespace

std::string FormatNumber(const IntegerValue& value, std::string_view format) {
    DecimalDigits number = DecimalDigits::OfInteger(value.negative, value.magnitude);
    const std::optional<StandardSpecifier> specifier = ParseStandardSpecifier(format);
    if (!specifier) return FormatCustomNumber(std::move(number), format);
    const int precision = specifier->precision;
    switch (specifier->Upper()) {
        case 'G':
            if (precision <= 0) return PlainInteger(value, 0);
            // 12345 with "G2" keeps the digits 12 and its five integer places; five exceeds two,
            // so the result is "1.2E+04".
            number.RoundToDigits(precision);
            return FormatGeneral(number, precision, specifier->ExponentSymbol());
        case 'D': return PlainInteger(value, precision);
        // Works on the bits, not the magnitude, so no sign is written. The case of the letter
        // picks that of the digits.
        case 'X': return RadixDigits(value.bits, 4, specifier->letter == 'X', precision);
        case 'B': return RadixDigits(value.bits, 1, false, precision);
        default: break;
    }
    if (auto text = FormatSharedStandard(std::move(number), *specifier)) return *text;
    ThrowUnsupported(format, "an integer");
}

std::string FormatNumber(double value, std::string_view format) { return FormatFloating(value, false, format); }

std::string FormatNumber(float value, std::string_view format) { return FormatFloating(value, true, format); }

}  // namespace platform
