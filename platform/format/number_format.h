#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// Integer types formatted as numbers. Character types are not: a char argument is a character.
template <class T>
concept FormattableInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// An integer as the formatter needs it: sign and magnitude for decimal output, and the two's-complement
// bits of its own width for "X" and "B" (-1 as int32_t is "FFFFFFFF", as int8_t "FF").
struct IntegerValue {
    bool negative = false;
    uint64_t magnitude = 0;
    uint64_t bits = 0;

    template <FormattableInteger T>
    static IntegerValue Of(T value) {
        const auto bits = static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
        if constexpr (std::is_signed_v<T>) {
            const bool negative = value < 0;
            const uint64_t wide = static_cast<uint64_t>(static_cast<int64_t>(value));
            return {negative, negative ? 0 - wide : wide, bits};
        } else {
            return {false, static_cast<uint64_t>(value), bits};
        }
    }
};

// Formats one number the way the class library's ToString(format) does, invariant culture.
// Standard formats: C, D (integers), E, F, G, N, P, R (floating point), X and B (integers), each with an
// optional precision up to kMaxFormatPrecision; anything else is a custom pattern ("0.#", "#,##0").
// Rounding is half away from zero: F, N, P, E and G with a precision round the exact value of a double,
// custom patterns first take 15 significant digits of a double (7 of a float) as the class library does.
// An empty format or "G" prints integers plainly and floating point as the shortest text that reads back
// as the same value (the modern class library's rule): scientific when the decimal exponent reaches the
// larger of 17 (9 for float) and the digit count, or falls below -4. So 1E+16 prints 10000000000000000,
// 1E+17 prints "1E+17", 0.0001 stays plain and 0.00001 prints "1E-05".
// A negative floating-point value that rounds to zero keeps its sign ("-0.00"), as the class library does.
// NaN and infinities print as "NaN", "Infinity" and "-Infinity" whatever the format.
// Throws FormatError for a letter the type does not support ("D2" on a double) or an unknown one ("K").
std::string FormatNumber(const IntegerValue& value, std::string_view format);
std::string FormatNumber(double value, std::string_view format = {});
std::string FormatNumber(float value, std::string_view format = {});

template <FormattableInteger T>
std::string FormatNumber(T value, std::string_view format = {}) {
    return FormatNumber(IntegerValue::Of(value), format);
}

}  // namespace platform
