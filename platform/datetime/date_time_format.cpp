/*
 * Renders a DateTime by walking the tokens of a format pattern and appending to one output string.
 * Format chooses the pattern, splits the value into fields once and copies literal tokens through;
 * AppendField sends the others to a helper by specifier letter. The helpers depend on that shared
 * string growing from left to right, since AppendFraction may remove a dot written just before it.
 */
#include "platform/datetime/date_time_format.h"

#include "platform/datetime/date_time_names.h"
#include "platform/datetime/date_time_pattern.h"
#include "platform/datetime/local_time_zone.h"

#include <stdexcept>

namespace platform {
namespace {

constexpr std::string_view kDefaultPattern = "yyyy-MM-dd HH:mm:ss";

struct Fields {
    int32_t year;
    int32_t month;
    int32_t day;
    // Serves as an index into the day name lists, so their order must follow the DayOfWeek
    // numbering.
    size_t dayOfWeek;
    int32_t hour;
    int32_t minute;
    int32_t second;
    int64_t fraction;  // ticks within the second
};

Fields Split(const DateTime& value) {
    return {value.Year(),
            value.Month(),
            value.Day(),
            static_cast<size_t>(value.DayOfWeek()),
            value.Hour(),
            value.Minute(),
            value.Second(),
            value.Ticks() % TimeSpan::TicksPerSecond};
}

// The width is a minimum: 7 at width 2 gives "07", while 2024 at width 3 stays "2024". Zeros would
// land before a minus sign, so values must not be negative; AppendOffset writes its sign
// separately for that reason.
void AppendPadded(std::string& out, int64_t value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Numbers of hours, minutes and seconds print one or two digits however long the run.
void AppendTwoAtMost(std::string& out, int32_t value, int count) { AppendPadded(out, value, count == 1 ? 1 : 2); }

void AppendName(std::string& out, int count, size_t index, std::span<const std::string_view> abbreviated,
                std::span<const std::string_view> full) {
    // Callers print runs of one or two letters as numbers, so a count other than 3 means four or
    // more.
    out += count == 3 ? abbreviated[index] : full[index];
}

void AppendFraction(std::string& out, int64_t fraction, const DateTimePatternToken& token, std::string_view format) {
    // This check must come before the resize below, which would pad a longer run with null
    // characters.
    if (token.count > DateTimePattern::kFractionDigits) {
        throw std::invalid_argument("Format \"" + std::string(format) + "\" is invalid: more than seven '" +
                                    std::string(1, token.specifier) + "'");
    }
    std::string digits;
    // Padding to seven digits first keeps the leading zeros: 500 ticks become "0000500". Cutting
    // then truncates, so 1239999 ticks with "fff" give "123".
    AppendPadded(digits, fraction, DateTimePattern::kFractionDigits);
    digits.resize(token.count);
    if (token.specifier == 'F') {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        // With "ss.FFF" and no fraction, "05." becomes "05". The test looks at the output so far,
        // so the dot goes whichever token wrote it.
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
    }
    out += digits;
}

// "+9", "+09" or "+09:00" for one, two, or three or more letters.
void AppendOffset(std::string& out, TimeSpan offset, int count) {
    // Sign and size are handled apart so that hours and minutes divide cleanly: minus five and a
    // half hours gives "-05:30" with three letters and "-5" with one, where the minutes are
    // dropped.
    const int64_t magnitude = offset.Ticks() < 0 ? -offset.Ticks() : offset.Ticks();
    out += offset.Ticks() < 0 ? '-' : '+';
    AppendPadded(out, magnitude / TimeSpan::TicksPerHour, count == 1 ? 1 : 2);
    if (count >= 3) {
        out += ':';
        AppendPadded(out, magnitude / TimeSpan::TicksPerMinute % 60, 2);
    }
}

void AppendZone(std::string& out, const DateTime& value, const DateTimePatternToken& token) {
    // The z letters print an offset for every kind, whereas K depends on the kind and an
    // Unspecified value matches no branch.
    if (token.specifier == 'z') {
        const TimeSpan offset = value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero : LocalTimeZone::OffsetAtLocal(value.Ticks());
        AppendOffset(out, offset, token.count);
    } else if (value.Kind() == DateTimeKind::Utc) {
        out += 'Z';
    } else if (value.Kind() == DateTimeKind::Local) {
        AppendOffset(out, LocalTimeZone::OffsetAtLocal(value.Ticks()), 3);
    }
}

void AppendYear(std::string& out, int32_t year, int count) {
    if (count <= 2) {
        // For 2005, "y" gives "5" and "yy" gives "05". Longer runs print the whole year, so year 5
        // as "yyyy" gives "0005".
        AppendPadded(out, year % 100, count);
    } else {
        AppendPadded(out, year, count);
    }
}

void AppendField(std::string& out, const DateTime& value, const Fields& fields, const DateTimePatternToken& token,
                 std::string_view format) {
    const int count = token.count;
    // There is no default case, so a specifier not listed here would print nothing.
    switch (token.specifier) {
        case 'd':
            if (count <= 2) AppendPadded(out, fields.day, count);
            else AppendName(out, count, fields.dayOfWeek, DateTimeNames::AbbreviatedDayNames(), DateTimeNames::DayNames());
            break;
        case 'M':
            // Month names are indexed from 0, hence the month - 1 below.
            if (count <= 2) AppendPadded(out, fields.month, count);
            else AppendName(out, count, fields.month - 1, DateTimeNames::AbbreviatedMonthNames(), DateTimeNames::MonthNames());
            break;
        case 'y': AppendYear(out, fields.year, count); break;
        case 'H': AppendTwoAtMost(out, fields.hour, count); break;
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        case 'h': AppendTwoAtMost(out, fields.hour % 12 == 0 ? 12 : fields.hour % 12, count); break;
        case 'm': AppendTwoAtMost(out, fields.minute, count); break;
        case 's': AppendTwoAtMost(out, fields.second, count); break;
        case 'f':
        case 'F': AppendFraction(out, fields.fraction, token, format); break;
        case 't': {
            const std::string_view designator = fields.hour < 12 ? DateTimeNames::AM : DateTimeNames::PM;
            out += count == 1 ? designator.substr(0, 1) : designator;
            break;
        }
        case 'g': out += DateTimeNames::Era; break;
        case 'K':
        case 'z': AppendZone(out, value, token); break;
    }
}

}  // namespace

std::string DateTimeFormatter::Format(const DateTime& value, std::string_view format) {
    // "U" has to be recognized before expansion, because it changes the value shown and not just
    // the layout.
    const DateTime shown = format == "U" ? value.ToUniversalTime() : value;
    const std::string_view pattern = format.empty() ? kDefaultPattern : DateTimePattern::ExpandStandard(format);
    const Fields fields = Split(shown);
    std::string out;
    for (const DateTimePatternToken& token : DateTimePattern::Tokenize(pattern, DateTimePattern::kDateTimeSpecifiers)) {
        if (token.IsLiteral()) {
            out += token.literal;
        } else {
            // The caller's own format is passed along, not the expanded pattern, so that an error
            // message quotes what the caller wrote.
            AppendField(out, shown, fields, token, format);
        }
    }
    return out;
}

}  // namespace platform
