/*
 * Turns text into DateTimeFields, either by a format string or by the fixed ISO 8601 layout, and
 * leaves it to Combine to build the result. A single TimeTextReader moves forward through the
 * text, and the helpers consume from it in order, answering false or nullopt as soon as something
 * does not fit. ParseExact walks the format's tokens and sends them to ReadLiteral or ReadField,
 * while ParseIso runs date, time and zone readers in sequence. Text that does not match yields a
 * result without value, but a malformed format throws.
 */
#include "platform/datetime/date_time_parse.h"

#include "platform/datetime/date_time_names.h"
#include "platform/datetime/date_time_pattern.h"
#include "platform/datetime/time_text_reader.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// Nine digits stay below the 32-bit limit (999,999,999), so an overlong run such as twelve y's
// cannot produce a number that overflows.
constexpr int kMaxNumberDigits = 9;
constexpr int64_t kMaxOffsetMinutes = 14 * 60;
constexpr std::string_view kEras[] = {DateTimeNames::Era, "AD"};

DateTimeParseResult Mismatch(std::string_view text, std::string_view format) {
    return {std::nullopt, "\"" + std::string(text) + "\" does not match the date and time format \"" +
                              std::string(format) + "\""};
}

// One letter reads one or two digits; a longer run reads exactly that many.
std::optional<int64_t> ReadNumber(TimeTextReader& reader, int count) {
    const int digits = std::min(count, kMaxNumberDigits);
    const auto read = digits == 1 ? reader.ReadDigits(1, 2) : reader.ReadDigits(digits, digits);
    if (!read) return std::nullopt;
    return read->value;
}

// Two-digit years fall in 1930 .. 2029, the class library's default window.
int64_t FourDigitYear(int64_t twoDigitYear) { return twoDigitYear <= 29 ? 2000 + twoDigitYear : 1900 + twoDigitYear; }

// Pads the digits on the right to seven places so that the number counts ticks: "25" has value 25
// and count 2, is multiplied by ten five times and becomes 2,500,000 ticks, a quarter of a second.
int64_t ScaleFraction(const TimeTextReader::Digits& digits) {
    int64_t ticks = digits.value;
    for (int digit = digits.count; digit < DateTimePattern::kFractionDigits; ++digit) ticks *= 10;
    return ticks;
}

// None leaves whatever follows the hours unread, Required insists on two minute digits with or
// without a colon, and Optional lets them be absent.
enum class OffsetMinutes { None, Required, Optional };

// Reads "+h", "+hh", "+hh:mm" or "+hhmm" (offsets beyond 14 hours are refused).
std::optional<TimeSpan> ReadOffset(TimeTextReader& reader, int minHourDigits, OffsetMinutes minutesRule) {
    // The sign is noted before Match consumes it, since Match reports only success.
    const bool negative = reader.Peek() == '-';
    if (!reader.Match('+') && !reader.Match('-')) return std::nullopt;
    const auto hours = reader.ReadDigits(minHourDigits, 2);
    if (!hours) return std::nullopt;
    int64_t minutes = 0;
    if (minutesRule != OffsetMinutes::None) {
        const bool colon = reader.Match(':');
        const auto read = reader.ReadDigits(2, 2);
        // A colon commits the text to minutes: under Optional "+05" is five hours, but "+05:" is
        // refused.
        const bool required = colon || minutesRule == OffsetMinutes::Required;
        if ((!read && required) || (read && read->value > 59)) return std::nullopt;
        if (read) minutes = read->value;
    }
    // The sign applies to hours and minutes together, so "-05:30" is 330 minutes negated. The
    // limit is inclusive: +14:00 gives 840 and passes, +14:01 does not.
    const int64_t totalMinutes = hours->value * 60 + minutes;
    if (totalMinutes > kMaxOffsetMinutes) return std::nullopt;
    return TimeSpan((negative ? -totalMinutes : totalMinutes) * TimeSpan::TicksPerMinute);
}

// z reads "+h" or "+hh", zz "+hh", zzz "+hh:mm".
std::optional<TimeSpan> ReadOffsetField(TimeTextReader& reader, int count) {
    if (count >= 3) return ReadOffset(reader, 2, OffsetMinutes::Required);
    return ReadOffset(reader, count == 1 ? 1 : 2, OffsetMinutes::None);
}

// K accepts a Z, an offset or nothing. With nothing there it succeeds without consuming or setting
// a zone, and any stray character is left for the next token or the end check to refuse.
bool ReadKind(TimeTextReader& reader, DateTimeFields& fields) {
    if (reader.Match('Z') || reader.Match('z')) return fields.SetZone(std::nullopt, true);
    if (reader.Peek() != '+' && reader.Peek() != '-') return true;
    const std::optional<TimeSpan> offset = ReadOffset(reader, 2, OffsetMinutes::Required);
    return offset && fields.SetZone(offset, false);
}

bool ReadName(TimeTextReader& reader, std::span<const std::string_view> names, size_t& index) {
    const std::optional<size_t> match = reader.MatchOneOf(names);
    if (match) index = *match;
    return match.has_value();
}

// The run length picks the form: one or two letters read a number, three an abbreviated name, four
// or more a full name. A day name goes into dayOfWeek, not day, so "ddd" alone does not say which
// day of the month is meant.
bool ReadMonthOrDay(TimeTextReader& reader, DateTimeFields& fields, const DateTimePatternToken& token) {
    const bool month = token.specifier == 'M';
    if (token.count <= 2) {
        const std::optional<int64_t> number = ReadNumber(reader, token.count);
        return number && DateTimeFields::Set(month ? fields.month : fields.day, *number);
    }
    size_t index = 0;
    if (month) {
        const auto names = token.count == 3 ? DateTimeNames::AbbreviatedMonthNames() : DateTimeNames::MonthNames();
        // The name index counts from zero, so "March" matches at 2 and is stored as month 3.
        return ReadName(reader, names, index) && DateTimeFields::Set(fields.month, static_cast<int64_t>(index) + 1);
    }
    const auto names = token.count == 3 ? DateTimeNames::AbbreviatedDayNames() : DateTimeNames::DayNames();
    if (!ReadName(reader, names, index)) return false;
    // The cast holds because the day names are listed Sunday first, in the order of DayOfWeek.
    fields.dayOfWeek = static_cast<DayOfWeek>(index);
    return true;
}

bool ReadFraction(TimeTextReader& reader, DateTimeFields& fields, const DateTimePatternToken& token,
                  std::string_view format) {
    // Here the format is at fault and not the text, hence an exception instead of false.
    if (token.count > DateTimePattern::kFractionDigits) {
        throw std::invalid_argument("Format \"" + std::string(format) + "\" is invalid: more than seven '" +
                                    std::string(1, token.specifier) + "'");
    }
    // "fff" demands exactly three digits, while "FFF" takes up to three and sets its minimum to
    // zero.
    const int minDigits = token.specifier == 'f' ? token.count : 0;
    const auto digits = reader.ReadDigits(minDigits, token.count);
    if (!digits) return false;
    fields.fractionTicks = ScaleFraction(*digits);
    return true;
}

// A single t compares just the first letter, A or P; longer runs compare the whole word, ignoring
// case.
bool ReadDesignator(TimeTextReader& reader, DateTimeFields& fields, int count) {
    const std::string_view am = count == 1 ? DateTimeNames::AM.substr(0, 1) : DateTimeNames::AM;
    const std::string_view pm = count == 1 ? DateTimeNames::PM.substr(0, 1) : DateTimeNames::PM;
    const bool afternoon = reader.MatchIgnoringCase(pm);
    if (!afternoon && !reader.MatchIgnoringCase(am)) return false;
    // A format may hold several designators; they must agree, so AM in one place and PM in another
    // is a mismatch.
    if (fields.afternoon && *fields.afternoon != afternoon) return false;
    fields.afternoon = afternoon;
    return true;
}

bool ReadField(TimeTextReader& reader, DateTimeFields& fields, const DateTimePatternToken& token,
               std::string_view format) {
    const int count = token.count;
    switch (token.specifier) {
        case 'd':
        case 'M': return ReadMonthOrDay(reader, fields, token);
        case 'y': {
            const std::optional<int64_t> year = ReadNumber(reader, count);
            // Only y and yy go through the century window: 29 becomes 2029 and 30 becomes 1930.
            // With three or more letters the number is the year itself, so "0029" under yyyy is
            // year 29.
            return year && DateTimeFields::Set(fields.year, count <= 2 ? FourDigitYear(*year) : *year);
        }
        case 'H':
        case 'h': {
            // Runs longer than two letters still read two digits, so HHHH behaves as HH.
            const std::optional<int64_t> hour = ReadNumber(reader, std::min(count, 2));
            const int64_t limit = token.specifier == 'H' ? 23 : 12;
            // H and h fill the same field. A 12-hour value is stored as read, with the AM or PM
            // mark kept apart in fields.afternoon.
            return hour && *hour <= limit && DateTimeFields::Set(fields.hour, *hour);
        }
        case 'm':
        case 's': {
            const std::optional<int64_t> number = ReadNumber(reader, std::min(count, 2));
            return number && *number <= 59 &&
                   DateTimeFields::Set(token.specifier == 'm' ? fields.minute : fields.second, *number);
        }
        case 'f':
        case 'F': return ReadFraction(reader, fields, token, format);
        case 't': return ReadDesignator(reader, fields, count);
        // The era is checked and consumed but sets no field.
        case 'g': return reader.MatchOneOf(kEras).has_value();
        case 'z': {
            const std::optional<TimeSpan> offset = ReadOffsetField(reader, count);
            return offset && fields.SetZone(offset, false);
        }
        case 'K': return ReadKind(reader, fields);
    }
    // The switch has a case for each letter in kDateTimeSpecifiers, so a letter added there
    // without a case here would make its formats match no text.
    return false;
}

// An unquoted Z in the format also marks the time as UTC, whereas a quoted 'Z' is plain text that
// must merely be present. Other literals are compared character by character, stopping at the
// first difference.
bool ReadLiteral(TimeTextReader& reader, DateTimeFields& fields, const DateTimePatternToken& token) {
    if (!token.escaped && token.literal == "Z") return reader.Match('Z') && fields.SetZone(std::nullopt, true);
    return std::all_of(token.literal.begin(), token.literal.end(), [&](char c) { return reader.Match(c); });
}

// A bare '.' before F digits may be missing from the text, together with the digits.
bool IsOptionalFractionPoint(const std::vector<DateTimePatternToken>& tokens, size_t index) {
    // Under "ss.FFF" the text "07" is accepted as well as "07.25". A quoted or escaped point stays
    // mandatory.
    const DateTimePatternToken& token = tokens[index];
    return token.IsLiteral() && !token.escaped && token.literal == "." && index + 1 < tokens.size() &&
           tokens[index + 1].specifier == 'F';
}

// Demands the exact digit count and tests the upper limit only.
std::optional<int64_t> ReadBounded(TimeTextReader& reader, int digits, int64_t limit) {
    const auto read = reader.ReadDigits(digits, digits);
    if (!read || read->value > limit) return std::nullopt;
    return read->value;
}

// The day limit is a flat 31, so 2023-02-30 gets through this step; month lengths are not
// considered here.
bool ReadIsoDate(TimeTextReader& reader, DateTimeFields& fields) {
    const auto year = ReadBounded(reader, 4, 9999);
    if (!year || !reader.Match('-')) return false;
    const auto month = ReadBounded(reader, 2, 12);
    if (!month || !reader.Match('-')) return false;
    const auto day = ReadBounded(reader, 2, 31);
    if (!day) return false;
    fields.year = static_cast<int32_t>(*year);
    fields.month = static_cast<int32_t>(*month);
    fields.day = static_cast<int32_t>(*day);
    return true;
}

// The first seven digits are ticks; the eighth rounds the last tick, and the rest are dropped.
bool ReadIsoFraction(TimeTextReader& reader, DateTimeFields& fields) {
    const auto digits = reader.ReadDigits(1, DateTimePattern::kFractionDigits);
    if (!digits) return false;
    // For ".12345678" the first seven digits give 1,234,567 and the 8 lifts it to 1,234,568.
    // Rounding ".99999995" gives 10,000,000 ticks, a full second, so fractionTicks may exceed its
    // seven-digit range.
    fields.fractionTicks = ScaleFraction(*digits);
    const auto rounding = reader.ReadDigits(1, 1);
    if (rounding && rounding->value >= 5) ++fields.fractionTicks;
    // Discards the remaining digits in chunks of at most 18, a length whose value still fits in 64
    // bits.
    while (reader.ReadDigits(1, 18)) {
    }
    return true;
}

bool ReadIsoTime(TimeTextReader& reader, DateTimeFields& fields) {
    const auto hour = ReadBounded(reader, 2, 23);
    if (!hour || !reader.Match(':')) return false;
    const auto minute = ReadBounded(reader, 2, 59);
    if (!minute) return false;
    fields.hour = static_cast<int32_t>(*hour);
    fields.minute = static_cast<int32_t>(*minute);
    // Seconds are optional, so "10:20" is complete and leaves fields.second untouched.
    if (!reader.Match(':')) return true;
    const auto second = ReadBounded(reader, 2, 59);
    if (!second) return false;
    fields.second = static_cast<int32_t>(*second);
    // Either a point or a comma starts the fraction, and once it is read at least one digit must
    // follow.
    if (!reader.Match('.') && !reader.Match(',')) return true;
    return ReadIsoFraction(reader, fields);
}

bool ReadIsoZone(TimeTextReader& reader, DateTimeFields& fields) {
    if (reader.AtEnd()) return true;
    if (reader.Match('Z') || reader.Match('z')) return fields.SetZone(std::nullopt, true);
    // Minutes are optional here, unlike for K and zzz: "+05", "+0530" and "+05:30" all fit.
    const std::optional<TimeSpan> offset = ReadOffset(reader, 2, OffsetMinutes::Optional);
    return offset && fields.SetZone(offset, false);
}

// A date may stand alone, but a zone needs a time before it: "2024-01-05Z" fails because Z is not
// a separator. The closing AtEnd refuses trailing text.
bool ReadIso(TimeTextReader& reader, DateTimeFields& fields) {
    if (!ReadIsoDate(reader, fields)) return false;
    if (reader.AtEnd()) return true;
    if (!reader.Match('T') && !reader.Match('t') && !reader.Match(' ')) return false;
    return ReadIsoTime(reader, fields) && ReadIsoZone(reader, fields) && reader.AtEnd();
}

}  // namespace

DateTimeParseResult DateTimeParser::ParseExact(std::string_view text, std::string_view format) {
    // Expansion has to come first, or the standard format "d" would be split as a one-letter day
    // field.
    const std::vector<DateTimePatternToken> tokens =
        DateTimePattern::Tokenize(DateTimePattern::ExpandStandard(format), DateTimePattern::kDateTimeSpecifiers);
    if (tokens.empty()) throw std::invalid_argument("A date and time format must not be empty");
    TimeTextReader reader(text);
    DateTimeFields fields;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (IsOptionalFractionPoint(tokens, i) && reader.Peek() != '.') {
            // Together with the loop's own increment this skips both the point and the F run after
            // it.
            ++i;
            continue;
        }
        const bool matched = tokens[i].IsLiteral() ? ReadLiteral(reader, fields, tokens[i])
                                                   : ReadField(reader, fields, tokens[i], format);
        if (!matched) return Mismatch(text, format);
    }
    if (!reader.AtEnd()) return Mismatch(text, format);
    // U expands to the same pattern as F, which has no zone field, so only the original letter can
    // tell that the time is UTC.
    if (format == "U") fields.SetZone(std::nullopt, true);
    return fields.Combine(text);
}

DateTimeParseResult DateTimeParser::ParseIso(std::string_view text) {
    // Surrounding blanks are dropped here, while ParseExact gives its reader the text as it came.
    // Messages still quote the untrimmed text.
    const std::string_view trimmed = TrimBlanks(text);
    TimeTextReader reader(trimmed);
    DateTimeFields fields;
    if (!ReadIso(reader, fields)) {
        return {std::nullopt, "\"" + std::string(text) +
                                  "\" is not an ISO 8601 date and time (yyyy-MM-dd[THH:mm[:ss[.fffffff]]][Z|+hh:mm])"};
    }
    return fields.Combine(text);
}

}  // namespace platform
