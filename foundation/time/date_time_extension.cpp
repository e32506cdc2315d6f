/*
 * Does date-time arithmetic on tick counts and hands fixed patterns to the platform for text. The
 * offset conversions share ShiftSaturating, so they stop at the ends of the range, and ToUtcTime
 * is ToLocalTime with the offset negated. Nothing here keeps state.
 */
#include "foundation/time/date_time_extension.h"

#include <stdexcept>

using platform::DateTime;
using platform::TimeSpan;

namespace {

// Adds ticks, stopping at the ends of the date-time range instead of failing.
DateTime ShiftSaturating(DateTime dateTime, int64_t ticks) {
    // Compares the shift with the room left instead of adding first, so the sum cannot overflow.
    // With 5 ticks of room, a shift of 10 gives the maximum.
    if (ticks > 0 && ticks > DateTime::MaxTicks - dateTime.Ticks()) return DateTime(DateTime::MaxTicks, dateTime.Kind());
    if (ticks < 0 && ticks < -dateTime.Ticks()) return DateTime(0, dateTime.Kind());
    return dateTime.AddTicks(ticks);
}

}  // namespace

DateTime DateTimeExtension::Truncate(DateTime dateTime, int64_t resolution) {
    if (resolution <= 0) throw std::invalid_argument("Truncate needs a positive resolution");
    // For 127 ticks and a resolution of 50, the remainder 27 goes and 100 stays.
    return DateTime(dateTime.Ticks() - dateTime.Ticks() % resolution, dateTime.Kind());
}

int64_t DateTimeExtension::ToUnixTimestamp(DateTime dateTime) {
    const int64_t seconds = (dateTime.Ticks() - DateTime::UnixEpoch.Ticks()) / TimeSpan::TicksPerSecond;
    // The cast does the wrapping: 2147483648 seconds comes out as -2147483648.
    return static_cast<int32_t>(seconds);
}

DateTime DateTimeExtension::FromUnixTimestamp(int64_t unixTimestamp) {
    return DateTime::UnixEpoch.AddMilliseconds(static_cast<double>(unixTimestamp));
}

DateTime DateTimeExtension::ToKST(DateTime dateTime) { return dateTime.AddHours(9); }

std::string DateTimeExtension::ToString_DateTime(DateTime datetime) { return datetime.ToString("yyyy-MM-dd HH:mm:ss"); }

std::string DateTimeExtension::ToString_DateTime(std::optional<DateTime> datetime) {
    return datetime ? ToString_DateTime(*datetime) : std::string();
}

std::string DateTimeExtension::ToString_Date(DateTime datetime) { return datetime.ToString("yyyy-MM-dd"); }

std::string DateTimeExtension::ToString_HourMinute(DateTime datetime) { return datetime.ToString("HH-mm"); }

DateTime DateTimeExtension::ToDateTime_Date(std::string_view dateString) {
    // The fallback cannot be told from a text that really names the minimum date.
    return DateTime::TryParseExact(dateString, "yyyy-MM-dd").value_or(DateTime::MinValue);
}

std::string DateTimeExtension::ToString_ISO(DateTime dateTime) {
    return dateTime.ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
}

std::string DateTimeExtension::ToFileName(DateTime dateTime) { return dateTime.ToString("yyyy-MM-dd-HH-mm-ss"); }

DateTime DateTimeExtension::ToLocalTime(DateTime dateTime, int8_t offset) {
    return ShiftSaturating(dateTime, offset * TimeSpan::TicksPerHour);
}

DateTime DateTimeExtension::ToLocalTime(DateTime dateTime, TimeSpan offset) {
    return ShiftSaturating(dateTime, offset.Ticks());
}

DateTime DateTimeExtension::ToUtcTime(DateTime dateTime, TimeSpan offset) {
    // With an offset of +9 hours, 09:00 local becomes 00:00. A time that was stopped at an end of
    // the range does not come back to its old value.
    return ShiftSaturating(dateTime, offset.Negate().Ticks());
}

DateTime DateTimeExtension::FirstDayOfYear(DateTime dateTime) {
    // 29 February 15:30 becomes 1 January 15:30 of that year.
    return DateTime(dateTime.Year(), 1, 1, dateTime.Kind()) + dateTime.TimeOfDay();
}

TimeSpan DateTimeExtension::TuncateDay(TimeSpan timeSpan) {
    // 29 hours becomes 5 hours here, and -3 hours becomes 21 on the next line.
    if (timeSpan.Days() >= 1) return TimeSpan(timeSpan.Ticks() % TimeSpan::TicksPerDay);
    if (timeSpan.Hours() < 0) return timeSpan + TimeSpan(24, 0, 0);
    return timeSpan;
}
