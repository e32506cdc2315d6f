/*
 * Does calendar arithmetic on a single count of 100 ns ticks. Constructors turn calendar parts
 * into ticks through DateToTicks and TimeToTicks, while the getters recover them through ToCivil
 * or plain division. Results are built by the tick constructor, whose range check is the last
 * guard, though most operations test first to avoid overflow or to give a clearer message. Zone
 * offsets come from LocalTimeZone, and text goes through DateTimeFormatter and DateTimeParser.
 */
#include "platform/datetime/date_time.h"

#include "platform/datetime/date_time_format.h"
#include "platform/datetime/date_time_parse.h"
#include "platform/datetime/local_time_zone.h"

#include <algorithm>
#include <chrono>

namespace platform {
namespace {

// Entry m holds the days before month m + 1, and entry 12 the length of the year. That last entry
// lets DaysInMonth subtract neighbours for December and stops the month search in ToCivil.
constexpr int32_t kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// 400 years hold 400 * 365 days plus 97 leap days; 100 years hold 24 leap days, unless they end in
// a year divisible by 400, which adds one more.
constexpr int64_t kDaysPer400Years = 146'097;
constexpr int64_t kDaysPer100Years = 36'524;
constexpr int64_t kDaysPer4Years = 1'461;
constexpr int64_t kDaysPerYear = 365;
// Just past 9999-12-31, in milliseconds: no double offset this long can land inside the range.
constexpr double kMaxMillisecondsOffset = 3'652'059.0 * 86'400'000;

[[noreturn]] void ThrowOutOfRange(const std::string& what) { throw std::out_of_range("DateTime " + what); }

void CheckRange(const char* name, int32_t value, int32_t low, int32_t high) {
    if (value < low || value > high) {
        ThrowOutOfRange(std::string(name) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
                        ".." + std::to_string(high));
    }
}

const int32_t* DaysToMonth(int32_t year) { return DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365; }

int64_t DateToTicks(int32_t year, int32_t month, int32_t day) {
    CheckRange("year", year, 1, 9999);
    CheckRange("month", month, 1, 12);
    CheckRange("day", day, 1, DateTime::DaysInMonth(year, month));
    // Leap days are counted over completed years only. For 1970-01-01 that is 1969 * 365 + 492 -
    // 19 + 4 = 719162 days, which gives the tick value of UnixEpoch.
    const int64_t previousYears = year - 1;
    const int64_t days = previousYears * kDaysPerYear + previousYears / 4 - previousYears / 100 + previousYears / 400 +
                         DaysToMonth(year)[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

int64_t TimeToTicks(int32_t hour, int32_t minute, int32_t second, int32_t millisecond) {
    CheckRange("hour", hour, 0, 23);
    CheckRange("minute", minute, 0, 59);
    // A leap second, written as second 60, is rejected.
    CheckRange("second", second, 0, 59);
    CheckRange("millisecond", millisecond, 0, 999);
    return (int64_t{hour} * 3600 + int64_t{minute} * 60 + second) * TimeSpan::TicksPerSecond +
           int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
}

// Month, day and dayOfYear all count from 1.
struct CivilDate {
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t dayOfYear;
};

// Splits a day count into 400-, 100-, 4- and 1-year cycles; the last year of a 100-year or
// 1-year cycle run absorbs the leap day that makes the count reach 4 cycles.
CivilDate ToCivil(int64_t ticks) {
    int64_t days = ticks / TimeSpan::TicksPerDay;
    const int64_t cycles400 = days / kDaysPer400Years;
    days -= cycles400 * kDaysPer400Years;
    // The cap matters on the last day of a 400-year cycle. For 0400-12-31, days is 146096 and the
    // quotient would be 4; capped at 3, it leaves 36524 days, then 24 four-year cycles and 1460
    // days. The year quotient is capped from 4 to 3 in the same way, giving year 400, day 366.
    const int64_t cycles100 = std::min<int64_t>(days / kDaysPer100Years, 3);
    days -= cycles100 * kDaysPer100Years;
    const int64_t cycles4 = days / kDaysPer4Years;
    days -= cycles4 * kDaysPer4Years;
    const int64_t years = std::min<int64_t>(days / kDaysPerYear, 3);
    days -= years * kDaysPerYear;
    CivilDate date{};
    date.year = static_cast<int32_t>(cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1);
    date.dayOfYear = static_cast<int32_t>(days + 1);
    const int32_t* daysToMonth = DaysToMonth(date.year);
    // The table entry at the current month is the zero-based day on which the next month starts.
    // In a leap year day 59 passes 31 but not 60, so the result is month 2, day 59 - 31 + 1 = 29.
    date.month = 1;
    while (days >= daysToMonth[date.month]) ++date.month;
    date.day = static_cast<int32_t>(days - daysToMonth[date.month - 1] + 1);
    return date;
}

}  // namespace

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day), kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond), kind) {}

DateTime DateTime::UtcNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    // The system clock counts from 1970-01-01 UTC and is converted to 100 ns units, so the count
    // can be added to UnixEpoch directly. The result takes its Utc kind from there.
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return UnixEpoch.AddTicks(sinceEpoch.count());
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    CheckRange("month", month, 1, 12);
    const int32_t* daysToMonth = DaysToMonth(year);
    return daysToMonth[month] - daysToMonth[month - 1];
}

bool DateTime::IsLeapYear(int32_t year) {
    // DaysInMonth relies on this check for its year argument.
    CheckRange("year", year, 1, 9999);
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

DateTime DateTime::AddTicks(int64_t value) const {
    // Both limits are computed from ticks_, which lies in 0 to MaxTicks, so the test cannot
    // overflow; testing ticks_ + value could.
    if (value > MaxTicks - ticks_ || value < -ticks_) {
        ThrowOutOfRange("arithmetic leaves the range 0001-01-01 .. 9999-12-31 23:59:59.9999999");
    }
    return DateTime(ticks_ + value, kind_);
}

DateTime DateTime::AddScaled(double value, int64_t millisecondsPerUnit) const {
    // The cast below truncates toward zero, so half a unit is added away from zero first: 1.4
    // becomes 1.9 and then 1, -2.5 becomes -3.0 and then -3.
    const double milliseconds = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated test so that NaN, which fails both comparisons, throws as well. The
    // bound also keeps the cast and the multiplication into ticks within int64_t.
    if (!(milliseconds > -kMaxMillisecondsOffset && milliseconds < kMaxMillisecondsOffset)) {
        ThrowOutOfRange("offset " + std::to_string(value) + " is not a representable amount of time");
    }
    return AddTicks(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, 1'000); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, 60'000); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddScaled(value, 86'400'000); }

DateTime DateTime::AddMonths(int32_t months) const {
    CheckRange("month offset", months, -120'000, 120'000);
    const CivilDate date = ToCivil(ticks_);
    // Months are numbered from year 0. 2024-01-31 plus one month gives 24289, that is year 2024
    // with remainder 1, so February, and the day drops from 31 to 29.
    const int32_t monthIndex = date.year * 12 + (date.month - 1) + months;
    // A negative index is sent to year -1 so that it throws before its negative remainder could be
    // used as a month.
    const int32_t year = monthIndex >= 0 ? monthIndex / 12 : -1;
    if (year < 1 || year > 9999) ThrowOutOfRange("AddMonths leaves the years 1 .. 9999");
    const int32_t month = monthIndex % 12 + 1;
    const int32_t day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int32_t years) const {
    // The limit times 12 equals the limit in AddMonths, so the multiplication cannot overflow.
    CheckRange("year offset", years, -10'000, 10'000);
    return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    // INT64_MIN has no positive counterpart, so negating it would overflow.
    if (value.Ticks() == INT64_MIN) ThrowOutOfRange("arithmetic leaves the range 0001-01-01 .. 9999-12-31 23:59:59.9999999");
    return AddTicks(-value.Ticks());
}

// These four getters each repeat the whole split, since nothing is cached.
int32_t DateTime::Year() const { return ToCivil(ticks_).year; }
int32_t DateTime::Month() const { return ToCivil(ticks_).month; }
int32_t DateTime::Day() const { return ToCivil(ticks_).day; }
int32_t DateTime::DayOfYear() const { return ToCivil(ticks_).dayOfYear; }
// Ticks are never negative, so division rounds down and the remainders stay in range.
int32_t DateTime::Hour() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerHour % 24); }
int32_t DateTime::Minute() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int32_t DateTime::Second() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int32_t DateTime::Millisecond() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }

// 0001-01-01 was a Monday.
platform::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 gives 1, so the enum must number Monday 1 through Saturday 6 and Sunday 0.
    return static_cast<platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    const int64_t utc = ticks_ - LocalTimeZone::OffsetAtLocal(ticks_).Ticks();
    // Without the clamp, midnight of 0001-01-01 in a zone ahead of UTC would give negative ticks
    // and the constructor would throw.
    return DateTime(std::clamp<int64_t>(utc, 0, MaxTicks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // The offset is looked up by UTC ticks here, since ticks_ is still a UTC reading;
    // ToUniversalTime has only the local reading to go by.
    const int64_t local = ticks_ + LocalTimeZone::OffsetAtUtc(ticks_).Ticks();
    return DateTime(std::clamp<int64_t>(local, 0, MaxTicks), DateTimeKind::Local);
}

std::string DateTime::ToString() const { return DateTimeFormatter::Format(*this, "yyyy-MM-dd HH:mm:ss"); }

std::string DateTime::ToString(std::string_view format) const { return DateTimeFormatter::Format(*this, format); }

DateTime DateTime::Parse(std::string_view text) { return DateTimeParser::ParseIso(text).ValueOrThrow(); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) { return DateTimeParser::ParseIso(text).value; }

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    return DateTimeParser::ParseExact(text, format).ValueOrThrow();
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
    // Text that does not match comes back as an empty value, while a malformed format is thrown as
    // std::invalid_argument. Both end as nullopt; other exception types pass through.
    try {
        return DateTimeParser::ParseExact(text, format).value;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace platform
