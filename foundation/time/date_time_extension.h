#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/datetime/date_time.h"
#include "platform/datetime/time_span.h"

// Date-time helpers shared by the reset rules, the dated design rows and the user log: truncation,
// Unix seconds, offset conversions and the fixed text formats (Gregorian calendar, ASCII digits).
class DateTimeExtension {
public:
    // The largest whole multiple of `resolution` ticks not above `dateTime`, kind kept.
    // Throws std::invalid_argument unless the resolution is positive.
    static platform::DateTime Truncate(platform::DateTime dateTime, int64_t resolution);
    // Whole seconds since 1970-01-01 00:00 of the clock reading (whatever its kind), truncated
    // toward zero and wrapped to 32 signed bits as the battle seed has always been.
    static int64_t ToUnixTimestamp(platform::DateTime dateTime);
    // 1970-01-01 00:00 UTC plus `unixTimestamp` milliseconds.
    static platform::DateTime FromUnixTimestamp(int64_t unixTimestamp);
    static platform::DateTime ToKST(platform::DateTime dateTime);

    // "yyyy-MM-dd HH:mm:ss"; the optional form gives the empty text when absent.
    static std::string ToString_DateTime(platform::DateTime datetime);
    static std::string ToString_DateTime(std::optional<platform::DateTime> datetime);
    // "yyyy-MM-dd", the user log's date key.
    static std::string ToString_Date(platform::DateTime datetime);
    // "HH-mm", the user log's entry stamp.
    static std::string ToString_HourMinute(platform::DateTime datetime);
    // Reads "yyyy-MM-dd" exactly (00:00, kind unspecified); the minimum date-time for other text.
    static platform::DateTime ToDateTime_Date(std::string_view dateString);
    // "yyyy-MM-ddTHH:mm:ss.fffZ" with the T and Z as letters: no conversion to UTC takes place.
    static std::string ToString_ISO(platform::DateTime dateTime);
    // "yyyy-MM-dd-HH-mm-ss".
    static std::string ToFileName(platform::DateTime dateTime);

    // The time shifted by an offset. A shift past either end of the date-time range stops at that
    // end, so an unset time (the minimum) shifted by a negative offset stays the minimum.
    static platform::DateTime ToLocalTime(platform::DateTime dateTime, int8_t offset);
    static platform::DateTime ToLocalTime(platform::DateTime dateTime, platform::TimeSpan offset);
    static platform::DateTime ToUtcTime(platform::DateTime dateTime, platform::TimeSpan offset);

    // 1 January of the same year, same time of day.
    static platform::DateTime FirstDayOfYear(platform::DateTime dateTime);
    // A span folded into one day: whole days dropped from a span of a day or more, 24 hours added
    // to one whose hours are negative, any other returned as it is.
    static platform::TimeSpan TuncateDay(platform::TimeSpan timeSpan);
};
