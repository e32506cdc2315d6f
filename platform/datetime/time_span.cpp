/*
 * Builds, combines and breaks down time spans held as one signed 64-bit tick count. Constructors
 * and floating-point factories compute in seconds or milliseconds, check the range there and only
 * then scale to ticks, while arithmetic detects overflow on the ticks themselves. Formatting and
 * parsing are handed to TimeSpanText, whose failure kinds Parse turns into exceptions.
 */
#include "platform/datetime/time_span.h"

#include "platform/datetime/time_span_text.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace platform {
namespace {

// Limits in the coarser units let a value be checked before it is multiplied into ticks. Division
// truncates toward zero, so a value at either limit still fits after scaling.
constexpr int64_t kMaxMilliseconds = std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMinMilliseconds = std::numeric_limits<int64_t>::min() / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMaxSeconds = std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerSecond;
constexpr int64_t kMinSeconds = std::numeric_limits<int64_t>::min() / TimeSpan::TicksPerSecond;

[[noreturn]] void ThrowTooLong() { throw std::overflow_error("TimeSpan overflowed because the duration is too long"); }

// Whole milliseconds, rounded half away from zero, then scaled to ticks: the class library rounds
// every floating-point span to the millisecond, so FromSeconds(0.0004) is zero.
TimeSpan Interval(double value, double millisecondsPerUnit) {
    // NaN compares false with both limits below, so without this test it would reach the integer
    // cast, whose result is then undefined. Infinities are caught by the limits.
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept a NaN value");
    // The cast below truncates toward zero, so adding half a unit away from zero does the
    // rounding: -2.5 ms becomes -3.0 and ends as -30,000 ticks.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    if (milliseconds > static_cast<double>(kMaxMilliseconds) || milliseconds < static_cast<double>(kMinMilliseconds)) {
        ThrowTooLong();
    }
    return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds) {
    // Widening before multiplying matters: 1,000,000 hours is 3,600,000,000 seconds, too many for
    // 32 bits. Parts may be negative or beyond their usual range, so (1, -30, 0) is half an hour.
    const int64_t totalSeconds = int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    if (totalSeconds > kMaxSeconds || totalSeconds < kMinSeconds) ThrowTooLong();
    ticks_ = totalSeconds * TicksPerSecond;
}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
    const int64_t totalSeconds = int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    // The check is made in milliseconds, the finest unit given: one day, two hours and 500 ms make
    // 93,600 s, then 93,600,500 ms.
    const int64_t totalMilliseconds = totalSeconds * 1000 + milliseconds;
    if (totalMilliseconds > kMaxMilliseconds || totalMilliseconds < kMinMilliseconds) ThrowTooLong();
    ticks_ = totalMilliseconds * TicksPerMillisecond;
}

// The second argument is the number of milliseconds in one unit.
TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1'000); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1); }

// The cast cannot lose anything, as the whole tick range spans fewer than 11 million days either
// way.
int32_t TimeSpan::Days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
int32_t TimeSpan::Hours() const { return static_cast<int32_t>(ticks_ / TicksPerHour % 24); }
// Division and remainder both keep the sign: -1.5 h is -90 whole minutes, and -90 % 60 leaves -30.
int32_t TimeSpan::Minutes() const { return static_cast<int32_t>(ticks_ / TicksPerMinute % 60); }
int32_t TimeSpan::Seconds() const { return static_cast<int32_t>(ticks_ / TicksPerSecond % 60); }
int32_t TimeSpan::Milliseconds() const { return static_cast<int32_t>(ticks_ / TicksPerMillisecond % 1000); }

// Converting to double before dividing keeps the fraction; beyond 2^53 ticks the double can no
// longer hold each tick exactly.
double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
double TimeSpan::TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t sum = 0;
    // The builtin reports overflow instead of performing a signed overflow, which would be
    // undefined behaviour.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) ThrowTooLong();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) ThrowTooLong();
    return TimeSpan(difference);
}

TimeSpan TimeSpan::Negate() const {
    // The 64-bit minimum has no positive counterpart, the maximum being one smaller in magnitude.
    if (ticks_ == std::numeric_limits<int64_t>::min()) {
        throw std::overflow_error("Negating the minimum value of a TimeSpan is invalid");
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }

std::string TimeSpan::ToString() const { return TimeSpanText::Format(*this, "c"); }

std::string TimeSpan::ToString(std::string_view format) const { return TimeSpanText::Format(*this, format); }

TimeSpan TimeSpan::Parse(std::string_view text) {
    const TimeSpanText::ParseResult result = TimeSpanText::Parse(text);
    switch (result.failure) {
        // The value is dereferenced only when no failure is reported; a Format failure leaves the
        // switch for the throw below it.
        case TimeSpanText::ParseFailure::None: return *result.value;
        case TimeSpanText::ParseFailure::Overflow: throw std::overflow_error(result.message);
        case TimeSpanText::ParseFailure::Format: break;
    }
    throw std::invalid_argument(result.message);
}

// Passes on the value alone, dropping the failure kind and message that Parse uses.
std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) { return TimeSpanText::Parse(text).value; }

}  // namespace platform
