#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/format/decimal_digits.h"

namespace platform {

// A one-letter numeric format with an optional precision ("N0", "F", "x8").
struct StandardSpecifier {
    char letter = 'G';
    int precision = -1;  // -1 when the format gave none

    char Upper() const { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; }
    char ExponentSymbol() const { return letter == Upper() ? 'E' : 'e'; }
};

// Precisions above this are refused, which bounds the text a format can ask for.
inline constexpr int kMaxFormatPrecision = 99;

// The specifier of a standard format, or none when the text is a custom pattern ("0.#", "N0 pts").
// An empty format is "G". Throws FormatError for a precision above kMaxFormatPrecision.
std::optional<StandardSpecifier> ParseStandardSpecifier(std::string_view format);

// Formats with the letters every numeric type shares: C, E, F, N and P (invariant culture:
// "," groups, "." decimals, "12.50 %", "¤1,234.00" and "(¤1,234.00)"). Rounds `number` half away from zero.
// Returns none for any other letter.
std::optional<std::string> FormatSharedStandard(DecimalDigits number, StandardSpecifier specifier);

// The general layout of already rounded digits: plain, or scientific ("1.5E+20", "1E-05") when the
// point lies more than maxDigits places right of the first digit or more than 3 zeros left of it.
std::string FormatGeneral(const DecimalDigits& number, int maxDigits, char exponentSymbol);

// Appends "E+005"-style exponents: the symbol, a sign ("-" always, "+" when asked), at least minDigits digits.
void AppendExponent(std::string& out, int exponent, char symbol, int minDigits, bool alwaysSign);

}  // namespace platform
