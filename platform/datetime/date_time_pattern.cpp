/*
 * Splits date and time format strings into field and literal tokens. A caller first passes the
 * format to ExpandStandard, which swaps a single standard letter for its custom pattern, and then
 * gives the result to Tokenize. Tokenize scans left to right, and the token's escaped flag records
 * whether literal text was quoted, a difference the parser acts on. Malformed formats end in
 * ThrowBadFormat.
 */
#include "platform/datetime/date_time_pattern.h"

#include <stdexcept>

namespace platform {
namespace {

struct StandardFormat {
    char letter;
    std::string_view pattern;
};

constexpr std::string_view kRoundTrip = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
// GMT must be quoted, since a bare M would be read as a month field.
constexpr std::string_view kRfc1123 = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
constexpr std::string_view kLongDateTime = "dddd, dd MMMM yyyy HH:mm:ss";

// Letters are case-sensitive: m and M share a pattern, but d and D or t and T do not.
constexpr StandardFormat kStandardFormats[] = {
    {'d', "MM/dd/yyyy"},
    {'D', "dddd, dd MMMM yyyy"},
    {'f', "dddd, dd MMMM yyyy HH:mm"},
    {'F', kLongDateTime},
    {'g', "MM/dd/yyyy HH:mm"},
    {'G', "MM/dd/yyyy HH:mm:ss"},
    {'m', "MMMM dd"},
    {'M', "MMMM dd"},
    {'o', kRoundTrip},
    {'O', kRoundTrip},
    {'r', kRfc1123},
    {'R', kRfc1123},
    {'s', "yyyy'-'MM'-'dd'T'HH':'mm':'ss"},
    {'t', "HH:mm"},
    {'T', "HH:mm:ss"},
    {'u', "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"},
    {'U', kLongDateTime},
    {'y', "yyyy MMMM"},
    {'Y', "yyyy MMMM"},
};

[[noreturn]] void ThrowBadFormat(std::string_view format, std::string_view why) {
    throw std::invalid_argument("Format \"" + std::string(format) + "\" is invalid: " + std::string(why));
}

// Reads a quoted run starting at the opening quote; answers the index just past the closing one.
size_t ReadQuoted(std::string_view format, size_t open, std::string& literal) {
    // Only the same mark closes the run, so an apostrophe may stand inside double quotes.
    const char quote = format[open];
    for (size_t i = open + 1; i < format.size(); ++i) {
        if (format[i] == quote) return i + 1;
        if (format[i] == '\\') {
            // A backslash as the last character has nothing to escape; leaving the loop reports
            // the quote as unclosed.
            if (++i == format.size()) break;
        }
        literal += format[i];
    }
    ThrowBadFormat(format, "a quoted text is not closed");
}

// The null character is excluded because a token uses it to mean literal text.
bool IsSpecifier(char c, std::string_view specifiers) {
    return c != '\0' && specifiers.find(c) != std::string_view::npos;
}

DateTimePatternToken Literal(std::string text, bool escaped) {
    return DateTimePatternToken{'\0', 0, std::move(text), escaped};
}

DateTimePatternToken SingleCharacter(char c, std::string_view specifiers) {
    if (IsSpecifier(c, specifiers)) return DateTimePatternToken{c, 1, {}, false};
    return Literal(std::string(1, c), false);
}

}  // namespace

// "dd/MM" becomes a d field of count 2, the literal "/" and an M field of count 2. Unquoted
// literal characters get one token apiece, a quoted run one token as a whole.
std::vector<DateTimePatternToken> DateTimePattern::Tokenize(std::string_view format, std::string_view specifiers) {
    std::vector<DateTimePatternToken> tokens;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            std::string literal;
            i = ReadQuoted(format, i, literal);
            tokens.push_back(Literal(std::move(literal), true));
        } else if (c == '\\') {
            if (i + 1 == format.size()) ThrowBadFormat(format, "it ends in a lone backslash");
            tokens.push_back(Literal(std::string(1, format[i + 1]), true));
            i += 2;
        } else if (c == '%') {
            // A null character stands in for the end of the format, so a trailing '%' fails the
            // same test as a wrong follower.
            const char next = i + 1 < format.size() ? format[i + 1] : '\0';
            if (next == '\0' || next == '%' || next == '\'' || next == '"' || next == '\\') {
                ThrowBadFormat(format, "'%' must be followed by one format character");
            }
            tokens.push_back(SingleCharacter(next, specifiers));
            // Only one character belongs to '%', so "%dd" gives two separate one-letter d fields.
            i += 2;
        } else if (IsSpecifier(c, specifiers)) {
            size_t end = i;
            while (end < format.size() && format[end] == c) ++end;
            tokens.push_back(DateTimePatternToken{c, static_cast<int>(end - i), {}, false});
            i = end;
        } else {
            tokens.push_back(Literal(std::string(1, c), false));
            ++i;
        }
    }
    return tokens;
}

// The returned view points into the constant table or into the caller's own format, which must
// then outlive it. An empty format comes back unchanged.
std::string_view DateTimePattern::ExpandStandard(std::string_view format) {
    if (format.size() != 1) return format;
    for (const StandardFormat& standard : kStandardFormats) {
        if (standard.letter == format[0]) return standard.pattern;
    }
    ThrowBadFormat(format, "it is not a standard date and time format (a one-letter custom format needs '%')");
}

}  // namespace platform
