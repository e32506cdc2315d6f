#pragma once

#include <chrono>

#include "platform/datetime/date_time.h"
#include "platform/datetime/time_span.h"

// The server clock that every time rule reads: the UTC time set at sign-in from the server's
// timestamp of the player's last log-on, plus the monotonic time elapsed since (the game loop's
// unscaled clock: real time in a window, the virtual clock headless), so the device's clock setting
// has no influence and a pause does not hold it back; and the player's offset from UTC fixed when
// the sign-in record was made. Before sign-in it counts up from the minimum date-time with a zero
// offset. Main thread only.
class ServerTime {
public:
    // The current server time in UTC.
    platform::DateTime Utc = platform::DateTime::MinValue;
    // The player's offset from UTC.
    platform::TimeSpan Offset = platform::TimeSpan::Zero;

    // Sets both; from now on Utc counts from `utc` by the elapsed time that Follow reports.
    void SetServerTime(platform::DateTime utc, platform::TimeSpan offset);
    // Moves Utc to the time last set plus the elapsed time since then, in whole ticks. `elapsed` is
    // the monotonic time since start-up, which only grows.
    void Follow(std::chrono::nanoseconds elapsed);
    // Utc plus Offset; an unset clock with a negative offset stays at the minimum date-time.
    platform::DateTime Local() const;

private:
    platform::DateTime setUtc_ = platform::DateTime::MinValue;
    std::chrono::nanoseconds elapsedAtSet_{0};
    std::chrono::nanoseconds elapsed_{0};
};
