#pragma once

#include "platform/datetime/date_time.h"
#include "platform/datetime/time_span.h"

// The server clock that every time rule reads: the UTC time set at sign-in from the server's
// timestamp of the player's last log-on, then advanced by real frame time, so the device's clock
// setting has no influence; and the player's offset from UTC fixed when the sign-in record was
// made. Before sign-in it counts up from the minimum date-time with a zero offset.
// Main thread only.
class ServerTime {
public:
    // The current server time in UTC.
    platform::DateTime Utc = platform::DateTime::MinValue;
    // The player's offset from UTC.
    platform::TimeSpan Offset = platform::TimeSpan::Zero;

    void SetServerTime(platform::DateTime utc, platform::TimeSpan offset);
    // Adds one frame's unscaled time, rounded to the nearest whole millisecond (17 ms at 60 frames
    // a second, so the clock runs slightly ahead of real time).
    void Advance(double unscaledSeconds);
    // Utc plus Offset; an unset clock with a negative offset stays at the minimum date-time.
    platform::DateTime Local() const;
};
