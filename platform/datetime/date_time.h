#pragma once

#include "platform/datetime/date_time_kind.h"
#include "platform/datetime/day_of_week.h"
#include "platform/datetime/time_span.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A calendar date and time of day with the class library's semantics: ticks of 100 ns since
// 0001-01-01 00:00:00 in the proleptic Gregorian calendar, up to 9999-12-31 23:59:59.9999999,
// plus a kind. Arithmetic keeps the kind; comparison and subtraction look at the ticks alone.
//
// Errors: a constructor argument out of range, or a result before MinValue or after MaxValue,
// throws std::out_of_range (so does a NaN passed to Add*). The double Add* methods round to the
// nearest whole millisecond, halves away from zero.
//
// Time zones are the process's own (TZ, else the system zone), read through the C library.
// ToUniversalTime treats an Unspecified time as local; ToLocalTime treats it as UTC. A local time
// that a clock change skips or repeats is read as standard time. Both clamp to MinValue/MaxValue.
//
// Formatting (invariant culture): ToString() gives "yyyy-MM-dd HH:mm:ss". ToString(format) takes
// the one-letter standard formats listed in DateTimePattern ("o" and "O" round-trip with seven
// fraction digits and the kind: "Z" for Utc, the offset such as "+09:00" for Local, nothing for
// Unspecified; "s" is "yyyy-MM-ddTHH:mm:ss") or a custom format of these specifiers:
//   yyyy yyy yy y   year (y: two digits without padding)    MMMM MMM MM M  month name, abbreviation, number
//   dddd ddd dd d   day name, abbreviation, day of month    HH H / hh h    hour of 24 / of 12
//   mm m  minutes   ss s  seconds                          tt t           "AM"/"PM", "A"/"P"
//   f .. fffffff    fraction digits, truncated
//   F .. FFFFFFF    the same without trailing zeros; when nothing is left a '.' just before goes too
//   K   the kind, as in "o"     z zz zzz   the offset ("+9", "+09", "+09:00"): zero for Utc, else the process zone's
//   g   the era, "A.D."         : and /   themselves
//   'text' "text"   literal text       \c the character c       %x the single specifier x
// Every other character stands for itself. A malformed format throws std::invalid_argument.
//
// Parsing. ParseExact reads text laid out exactly as a format above (numbers of one letter take
// one or two digits, longer runs exactly that many; names ignore case; "." before F digits may be
// left out). Parse reads ISO 8601: "yyyy-MM-dd", optionally followed by 'T' (or a space) and
// "HH:mm[:ss[.fraction]]", optionally followed by "Z" or an offset "+hh:mm" (also "+hhmm", "+hh").
// In both, "Z" gives a Utc time as written, an offset gives the same instant as a Local time, and
// no zone gives Unspecified. A missing date is today's; a date given in part defaults its year to
// this year and its month and day to 1. Text that does not parse throws std::invalid_argument
// naming the text; the TryParse forms answer nullopt instead (for any failure, a bad format too).
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    // 1970-01-01 00:00:00 UTC.
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(CheckedTicks(ticks)), kind_(kind) {}
    DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static int32_t DaysInMonth(int32_t year, int32_t month);
    static bool IsLeapYear(int32_t year);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The same day of a later or earlier month, or that month's last day when it is shorter.
    DateTime AddMonths(int32_t months) const;
    // AddMonths of whole years: Feb 29 becomes Feb 28 in a common year.
    DateTime AddYears(int32_t years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime Subtract(TimeSpan value) const;

    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const;
    int32_t Minute() const;
    int32_t Second() const;
    int32_t Millisecond() const;
    platform::DayOfWeek DayOfWeek() const;
    int32_t DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    static DateTime Parse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime ParseExact(std::string_view text, std::string_view format);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    static constexpr int64_t CheckedTicks(int64_t ticks) {
        if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime ticks out of range: " + std::to_string(ticks));
        return ticks;
    }
    DateTime AddScaled(double value, int64_t millisecondsPerUnit) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{621'355'968'000'000'000, DateTimeKind::Utc};

}  // namespace platform
