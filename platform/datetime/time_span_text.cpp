/*
 * Turns a TimeSpan into text and text back into a TimeSpan. Writing first splits the span into a
 * sign and magnitudes, then hands those parts to the constant, general or custom writer that the
 * format string selects. Reading goes through three stages that must stay in order: the shape of
 * the text, the range of each number, then the combined tick count, where each stage relies on
 * what the previous one accepted. A bad format string throws, while unreadable text comes back as
 * a result that carries a failure kind and a message.
 */
#include "platform/datetime/time_span_text.h"

#include "platform/datetime/date_time_pattern.h"
#include "platform/datetime/time_text_reader.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

constexpr int kFractionDigits = 7;
// A day count up to this bound can be multiplied by TicksPerDay without passing INT64_MAX, which
// Combine relies on.
constexpr int64_t kMaxDays = INT64_MAX / TimeSpan::TicksPerDay;

// A span as sign and magnitudes, so that MinValue (whose magnitude has no int64) splits too.
struct SpanParts {
    bool negative = false;
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    int64_t fraction = 0;  // ticks within the second
};

SpanParts Split(TimeSpan span) {
    SpanParts parts;
    parts.negative = span.Ticks() < 0;
    // Division and remainder both take the sign of the ticks, so a negative span gives negative or
    // zero days and rest. They are negated only after the split: negating the ticks of MinValue
    // itself would overflow, while its day count and remainder are small enough to negate.
    parts.days = span.Ticks() / TimeSpan::TicksPerDay;
    int64_t rest = span.Ticks() % TimeSpan::TicksPerDay;
    if (parts.negative) {
        parts.days = -parts.days;
        rest = -rest;
    }
    parts.hours = rest / TimeSpan::TicksPerHour;
    // The division counts all minutes of the day's remainder and % 60 drops those already counted
    // as hours: 125 minutes give 2 hours and 5 minutes.
    parts.minutes = rest / TimeSpan::TicksPerMinute % 60;
    parts.seconds = rest / TimeSpan::TicksPerSecond % 60;
    parts.fraction = rest % TimeSpan::TicksPerSecond;
    return parts;
}

// The width is a minimum, never a limit: 7 at width 2 gives "07", while 123 at width 2 stays
// "123". The value must not be negative, since the zeros would land in front of its minus sign;
// Split supplies magnitudes only.
void AppendPadded(std::string& out, int64_t value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// The leading `count` digits of a seven-digit fraction; trimmed drops trailing zeros.
std::string FractionText(int64_t fraction, int count, bool trimmed) {
    std::string digits;
    AppendPadded(digits, fraction, kFractionDigits);
    // Padding comes before the cut, so the digits keep their decimal place: a fraction of 500000
    // becomes "0500000", and a count of 2 leaves "05". The cut truncates and does not round, so
    // 9999999 with a count of 1 gives "9".
    digits.resize(count);
    // A fraction of zero is trimmed to an empty string, which callers have to expect.
    if (trimmed) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    }
    return digits;
}

// Days appear only when they are not zero, and the fraction is either absent or written with all
// seven digits: one day, two hours and half a second give "1.02:00:00.5000000".
std::string FormatConstant(const SpanParts& parts) {
    std::string out = parts.negative ? "-" : "";
    if (parts.days != 0) out += std::to_string(parts.days) + ".";
    AppendPadded(out, parts.hours, 2);
    out += ':';
    AppendPadded(out, parts.minutes, 2);
    out += ':';
    AppendPadded(out, parts.seconds, 2);
    if (parts.fraction != 0) out += "." + FractionText(parts.fraction, kFractionDigits, false);
    return out;
}

// Separates days with ':' where the constant form uses '.'. One day, 2:03:04 and half a second
// give "1:2:03:04.5" in the short form and "1:02:03:04.5000000" in the long form, which also
// writes zero days.
std::string FormatGeneral(const SpanParts& parts, bool longForm) {
    std::string out = parts.negative ? "-" : "";
    if (longForm || parts.days != 0) out += std::to_string(parts.days) + ":";
    AppendPadded(out, parts.hours, longForm ? 2 : 1);
    out += ':';
    AppendPadded(out, parts.minutes, 2);
    out += ':';
    AppendPadded(out, parts.seconds, 2);
    const std::string fraction = FractionText(parts.fraction, kFractionDigits, !longForm);
    // Only the short form can reach this with an empty fraction, and then the point is left out as
    // well.
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

[[noreturn]] void ThrowBadFormat(std::string_view format, std::string_view why) {
    throw std::invalid_argument("TimeSpan format \"" + std::string(format) + "\" is invalid: " + std::string(why));
}

// Limits how often a specifier letter may repeat, so "hhh" is refused instead of being padded to
// three digits. For the fraction letters the limit also keeps FractionText from being asked for
// more digits than it has.
int CheckedCount(const DateTimePatternToken& token, int maxCount, std::string_view format) {
    if (token.count > maxCount) {
        ThrowBadFormat(format, "'" + std::string(1, token.specifier) + "' repeats more than " +
                                   std::to_string(maxCount) + " times");
    }
    return token.count;
}

void AppendField(std::string& out, const DateTimePatternToken& token, const SpanParts& parts, std::string_view format) {
    switch (token.specifier) {
        // The count sets the least number of digits for the days; a longer day count is still
        // written in full.
        case 'd': AppendPadded(out, parts.days, CheckedCount(token, 8, format)); break;
        case 'h': AppendPadded(out, parts.hours, CheckedCount(token, 2, format)); break;
        case 'm': AppendPadded(out, parts.minutes, CheckedCount(token, 2, format)); break;
        case 's': AppendPadded(out, parts.seconds, CheckedCount(token, 2, format)); break;
        case 'f': out += FractionText(parts.fraction, CheckedCount(token, kFractionDigits, format), false); break;
        // This may add nothing at all, and a literal point written before it in the format stays
        // in the output.
        case 'F': out += FractionText(parts.fraction, CheckedCount(token, kFractionDigits, format), true); break;
        default: ThrowBadFormat(format, "unknown specifier");
    }
}

// Writes the tokens in format order. The sign is not part of the output, so spans of one hour and
// minus one hour give the same text here.
std::string FormatCustom(const SpanParts& parts, std::string_view format) {
    std::string out;
    for (const DateTimePatternToken& token : DateTimePattern::Tokenize(format, "dhmsfF")) {
        if (!token.IsLiteral()) {
            // Literal text is copied only when its token is marked as escaped; other literal text
            // makes the whole format fail.
            AppendField(out, token, parts, format);
        } else if (token.escaped) {
            out += token.literal;
        } else {
            ThrowBadFormat(format, "the character '" + token.literal + "' must be quoted or escaped with '\\'");
        }
    }
    return out;
}

TimeSpanText::ParseResult Failure(TimeSpanText::ParseFailure failure, std::string message) {
    return {std::nullopt, failure, std::move(message)};
}

// The numbers as read, each up to 18 digits long and not yet checked for range. The fraction keeps
// its digit count because ".5" and ".05" both have the value 5.
struct ReadSpan {
    bool negative = false;
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    TimeTextReader::Digits fraction;
};

// Reads the shape "[-]d" or "[-][d.]h:m[:s[.f]]" without judging the sizes of the numbers.
std::optional<ReadSpan> ReadShape(std::string_view text) {
    TimeTextReader reader(TrimBlanks(text));
    ReadSpan span;
    span.negative = reader.Match('-');
    // Whether this first run means days or hours is known only from what follows it. A run of 19
    // digits stops after 18, and the leftover digit then fails the shape, so such text is a Format
    // failure and not an Overflow.
    const auto first = reader.ReadDigits(1, 18);
    if (!first) return std::nullopt;
    // A lone number counts days: "5" is five days.
    if (reader.AtEnd()) {
        span.days = first->value;
        return span;
    }
    const bool hasDays = reader.Match('.');
    // With a '.', the first run was days and the hours come next; otherwise the first run already
    // is the hours. "1.02:03" gives 1 day, 2 hours and 3 minutes, while "1.5" fails below because
    // no ':' follows the 5.
    const auto hours = hasDays ? reader.ReadDigits(1, 18) : first;
    if (hasDays) span.days = first->value;
    if (!hours || !reader.Match(':')) return std::nullopt;
    const auto minutes = reader.ReadDigits(1, 18);
    if (!minutes) return std::nullopt;
    span.hours = hours->value;
    span.minutes = minutes->value;
    if (reader.Match(':')) {
        const auto seconds = reader.ReadDigits(1, 18);
        if (!seconds) return std::nullopt;
        span.seconds = seconds->value;
        if (reader.Match('.')) {
            const auto fraction = reader.ReadDigits(1, 18);
            if (!fraction) return std::nullopt;
            span.fraction = *fraction;
        }
    }
    // Leftover characters refuse the whole text, so "1:02x" is not read as "1:02".
    if (!reader.AtEnd()) return std::nullopt;
    return span;
}

// Has to hold before Combine runs, because these bounds keep its arithmetic from overflowing. Text
// such as "24:00" or a fraction of eight digits has a valid shape and fails here, so it is
// reported as Overflow.
bool ComponentsInRange(const ReadSpan& span) {
    return span.days <= kMaxDays && span.hours <= 23 && span.minutes <= 59 && span.seconds <= 59 &&
           span.fraction.count <= kFractionDigits;
}

// The signed span, or nullopt when the magnitude does not fit its sign's range.
std::optional<TimeSpan> Combine(const ReadSpan& span) {
    int64_t fractionTicks = span.fraction.value;
    // Scales the digits to seven places: ".5" has one digit and is multiplied by ten six times to
    // 5000000, while ".05" ends at 500000.
    for (int digit = span.fraction.count; digit < kFractionDigits; ++digit) fractionTicks *= 10;
    // The sum is unsigned because it may pass INT64_MAX: the largest allowed day count plus hours
    // can do so. It cannot wrap, since the days give at most INT64_MAX and the rest is less than
    // one day.
    const uint64_t magnitude = static_cast<uint64_t>(span.days) * TimeSpan::TicksPerDay +
                               static_cast<uint64_t>(span.hours * TimeSpan::TicksPerHour +
                                                     span.minutes * TimeSpan::TicksPerMinute +
                                                     span.seconds * TimeSpan::TicksPerSecond + fractionTicks);
    constexpr uint64_t kMaxMagnitude = static_cast<uint64_t>(INT64_MAX);
    // The negative range reaches one tick further than the positive one, so a magnitude of 2^63 is
    // accepted only with a minus sign.
    if (magnitude > kMaxMagnitude + (span.negative ? 1 : 0)) return std::nullopt;
    if (!span.negative) return TimeSpan(static_cast<int64_t>(magnitude));
    // Subtracting in unsigned arithmetic gives the right bit pattern even for 2^63, whose positive
    // value has no int64. "-0" gives a plain zero.
    return TimeSpan(static_cast<int64_t>(0 - magnitude));
}

}  // namespace

std::string TimeSpanText::Format(TimeSpan value, std::string_view format) {
    const SpanParts parts = Split(value);
    // The standard formats are compared before the length test below, which refuses each remaining
    // one-letter format.
    if (format.empty() || format == "c" || format == "t" || format == "T") return FormatConstant(parts);
    if (format == "g") return FormatGeneral(parts, false);
    if (format == "G") return FormatGeneral(parts, true);
    if (format.size() == 1) ThrowBadFormat(format, "it is not a standard time span format (a one-letter custom format needs '%')");
    return FormatCustom(parts, format);
}

// Never reports bad text by throwing: the value is set exactly when the failure is None.
TimeSpanText::ParseResult TimeSpanText::Parse(std::string_view text) {
    const std::string quoted = "\"" + std::string(text) + "\"";
    const std::optional<ReadSpan> span = ReadShape(text);
    if (!span) return Failure(ParseFailure::Format, quoted + " is not a time span of the form [-][d.]hh:mm[:ss[.fffffff]]");
    if (!ComponentsInRange(*span)) return Failure(ParseFailure::Overflow, quoted + " has a time span component out of range");
    const std::optional<TimeSpan> value = Combine(*span);
    if (!value) return Failure(ParseFailure::Overflow, quoted + " is outside the range of a time span");
    return {value, ParseFailure::None, {}};
}

}  // namespace platform
