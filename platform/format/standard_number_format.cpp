/*
 * Parses one-letter formats and lays out decimal digits as text. A number arrives as a digit
 * string and a scale, the place of the point counted from the first digit: 1234 has scale 4, 0.05
 * has scale -1. The shared letters round first and lay out afterwards, because FixedDigits and
 * ScientificDigits copy digits without rounding. FormatGeneral expects its callers to have rounded
 * and decides between plain and scientific form.
 */
#include "platform/format/standard_number_format.h"

#include <algorithm>
#include <cstdlib>

#include "platform/format/format_error.h"

namespace platform {
namespace {

constexpr std::string_view kCurrencySymbol = "\xC2\xA4";  // the invariant culture's generic currency sign

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

int PrecisionOr(int precision, int fallback) { return precision < 0 ? fallback : precision; }

std::string FixedDigits(const DecimalDigits& number, int decimals, bool grouped) {
    std::string out;
    if (number.scale > 0) {
        for (int exponent = number.scale - 1; exponent >= 0; --exponent) {
            out += number.DigitAtExponent(exponent);
            // A comma follows a digit whose exponent is a positive multiple of three: 1234567 gets
            // one after exponents 6 and 3, giving "1,234,567".
            if (grouped && exponent > 0 && exponent % 3 == 0) out += ',';
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        for (int exponent = -1; exponent >= -decimals; --exponent) out += number.DigitAtExponent(exponent);
    }
    return out;
}

std::string ScientificDigits(const DecimalDigits& number, int decimals, char symbol) {
    std::string out(1, number.IsZero() ? '0' : number.digits[0]);
    if (decimals > 0) {
        out += '.';
        for (int index = 1; index <= decimals; ++index) {
            out += index < static_cast<int>(number.digits.size()) ? number.digits[index] : '0';
        }
    }
    // The first digit stands before the point, so its exponent is scale - 1. Zero has no leading
    // digit to count from and takes exponent 0.
    AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, symbol, 3, true);
    return out;
}

std::string_view Sign(const DecimalDigits& number) { return number.negative ? "-" : ""; }

}  // namespace

// A lone unknown letter such as "K" still gives a specifier here; refusing it is left to the
// number's formatter.
std::optional<StandardSpecifier> ParseStandardSpecifier(std::string_view format) {
    if (format.empty()) return StandardSpecifier{};
    if (!IsAsciiLetter(format[0])) return std::nullopt;
    const std::string_view precisionText = format.substr(1);
    if (!std::all_of(precisionText.begin(), precisionText.end(), IsAsciiDigit)) return std::nullopt;
    // Starting at -1 only when no digits follow keeps "N" (default decimals) apart from "N0" (no
    // decimals).
    StandardSpecifier specifier{format[0], precisionText.empty() ? -1 : 0};
    for (char digit : precisionText) {
        specifier.precision = specifier.precision * 10 + (digit - '0');
        // Checked after each digit, so a long run of digits throws before the int can overflow.
        if (specifier.precision > kMaxFormatPrecision) {
            throw FormatError("format \"" + std::string(format) + "\" asks for a precision above " +
                              std::to_string(kMaxFormatPrecision));
        }
    }
    return specifier;
}

std::optional<std::string> FormatSharedStandard(DecimalDigits number, StandardSpecifier specifier) {
    switch (specifier.Upper()) {
        case 'F': {
            const int decimals = PrecisionOr(specifier.precision, 2);
            number.RoundToDecimals(decimals);
            return std::string(Sign(number)) + FixedDigits(number, decimals, false);
        }
        case 'N': {
            const int decimals = PrecisionOr(specifier.precision, 2);
            number.RoundToDecimals(decimals);
            return std::string(Sign(number)) + FixedDigits(number, decimals, true);
        }
        case 'E': {
            const int decimals = PrecisionOr(specifier.precision, 6);
            // One more than the decimals, for the digit before the point.
            number.RoundToDigits(decimals + 1);
            return std::string(Sign(number)) + ScientificDigits(number, decimals, specifier.ExponentSymbol());
        }
        case 'P': {
            const int decimals = PrecisionOr(specifier.precision, 2);
            // Moving the point two places multiplies by 100 exactly. It must come before rounding,
            // so that the decimals count in the percentage: 0.125 becomes 12.5, then "12.50 %".
            if (!number.IsZero()) number.scale += 2;
            number.RoundToDecimals(decimals);
            return std::string(Sign(number)) + FixedDigits(number, decimals, true) + " %";
        }
        case 'C': {
            const int decimals = PrecisionOr(specifier.precision, 2);
            number.RoundToDecimals(decimals);
            const std::string amount = std::string(kCurrencySymbol) + FixedDigits(number, decimals, true);
            return number.negative ? "(" + amount + ")" : amount;
        }
        default:
            return std::nullopt;
    }
}

// maxDigits only chooses the layout; the digits are written as they come and none are cut.
std::string FormatGeneral(const DecimalDigits& number, int maxDigits, char exponentSymbol) {
    std::string out(Sign(number));
    // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes "1E-05".
    const bool scientific = number.scale > maxDigits || number.scale < -3;
    const int integerDigits = scientific ? 1 : number.scale;
    const std::string_view digits = number.digits;
    size_t next = 0;
    if (integerDigits > 0) {
        // Zeros fill the places past the last digit: digits 15 with scale 4 give "1500".
        for (int i = 0; i < integerDigits; ++i) out += next < digits.size() ? digits[next++] : '0';
    } else {
        out += '0';
    }
    if (next < digits.size()) {
        out += '.';
        if (integerDigits < 0) out.append(static_cast<size_t>(-integerDigits), '0');
        out += digits.substr(next);
    }
    if (scientific) AppendExponent(out, number.scale - 1, exponentSymbol, 2, true);
    return out;
}

void AppendExponent(std::string& out, int exponent, char symbol, int minDigits, bool alwaysSign) {
    out += symbol;
    if (exponent < 0) out += '-';
    else if (alwaysSign) out += '+';
    const std::string digits = std::to_string(std::abs(exponent));
    // The sign is already written, so the zeros fall between it and the digits: -5 with two digits
    // gives "E-05".
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

}  // namespace platform
