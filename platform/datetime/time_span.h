#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A signed length of time counted in ticks of 100 ns, with the class library's arithmetic and text.
//
// Errors: a result outside the 64-bit tick range (arithmetic, negation, the From* factories, the
// component constructors, Parse) throws std::overflow_error; a NaN argument throws
// std::invalid_argument. Nothing wraps silently.
//
// Components (Days() .. Milliseconds()) carry the sign of the span: -1.5 h has Hours() == -1 and
// Minutes() == -30. Totals are doubles of the whole span in that unit.
//
// Text. ToString() is the constant form "[-][d.]hh:mm:ss[.fffffff]" (days and fraction only when
// non-zero). ToString(format) takes the standard forms "c" (also "t", "T" and ""), "g"
// ("[-][d:]h:mm:ss[.FFFFFFF]") and "G" ("[-]d:hh:mm:ss.fffffff"), or a custom format built from:
//   d .. dddddddd   whole days, zero-padded to the count
//   h, hh           hours of the day          m, mm   minutes          s, ss   seconds
//   f .. fffffff    the fraction of the second, truncated to the count of digits
//   F .. FFFFFFF    the same without trailing zeros (nothing at all for a whole second)
//   'text' "text"   literal text              \c      the character c  %x      the single specifier x
// Any other character must be quoted or escaped, as in "hh\\:mm\\:ss"; a custom format prints
// magnitudes and never a sign. A malformed format throws std::invalid_argument.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

    // Each rounds to the nearest whole millisecond, halves away from zero.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return ticks_; }
    int32_t Days() const;
    int32_t Hours() const;
    int32_t Minutes() const;
    int32_t Seconds() const;
    int32_t Milliseconds() const;

    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;
    // The magnitude; MinValue has none that fits and throws.
    TimeSpan Duration() const;

    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    // Reads "[-]d" (whole days) or "[-][d.]hh:mm[:ss[.fffffff]]", blanks allowed around it.
    // Malformed text throws std::invalid_argument; hours past 23, minutes or seconds past 59, more
    // than seven fraction digits, or a span outside the tick range throw std::overflow_error.
    static TimeSpan Parse(std::string_view text);
    // The same, answering nullopt for any failure.
    static std::optional<TimeSpan> TryParse(std::string_view text);

private:
    int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

}  // namespace platform
