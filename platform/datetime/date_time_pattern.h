#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One piece of a custom date or time format: a run of one specifier letter, or literal text.
struct DateTimePatternToken {
    char specifier = '\0';  // '\0' for literal text
    int count = 0;          // how many times the specifier letter repeats
    std::string literal;
    bool escaped = false;   // the literal was quoted or backslash-escaped, not an ordinary character

    bool IsLiteral() const { return specifier == '\0'; }
};

// Reads date and time format strings the way the class library does. A run of one specifier
// letter is one field ("yyyy"); '...' and "..." quote literal text (a backslash inside escapes
// the next character); \c is the character c; %x makes x a one-letter field, which is how a
// one-letter custom format is told from a standard one ("%d" against "d").
class DateTimePattern {
public:
    // The letters that form a date-time field, and the most digits a fraction field ("fffffff") holds.
    static constexpr std::string_view kDateTimeSpecifiers = "dfFghHKmMstyz";
    static constexpr int kFractionDigits = 7;

    // `specifiers` are the letters that form fields; every other character is literal text.
    // Throws std::invalid_argument for an unclosed quote, a trailing backslash or a dangling '%'.
    static std::vector<DateTimePatternToken> Tokenize(std::string_view format, std::string_view specifiers);

    // The custom pattern that a one-letter standard date-time format stands for, in the invariant
    // culture: d D f F g G m M o O r R s t T u U y Y. A longer format comes back unchanged; an
    // unknown single letter throws std::invalid_argument.
    static std::string_view ExpandStandard(std::string_view format);
};

}  // namespace platform
