#pragma once

#include <cstdint>

#include "platform/datetime/date_time.h"
#include "platform/datetime/day_of_week.h"
#include "platform/datetime/time_span.h"

// One reset rule of the game's limits (daily, weekly or monthly, at a local hour) over the
// player's offset from UTC. Times given to it are UTC; a reset counts from one second after its
// boundary. Only the hour of a last time is compared, so a last time at or after its own day's
// reset instant gets the following reset. A rule never changes after construction.
class LocalTimeComparer {
public:
    enum class ComparerType { Daily = 0, Weekly = 1, Monthly = 2 };

    // Throws std::invalid_argument for an hour past 23.
    LocalTimeComparer(platform::TimeSpan offset, uint8_t resetHour);
    LocalTimeComparer(platform::TimeSpan offset, platform::DayOfWeek resetDayOfWeek, uint8_t resetHour);
    // Throws std::invalid_argument for a day outside 1 to 28 (days that every month has).
    LocalTimeComparer(platform::TimeSpan offset, uint8_t resetDayOfMonth, uint8_t resetHour);

    // The first reset after `lastTime` (UTC), in local time.
    platform::DateTime GetNextResetLocalTime(platform::DateTime lastTime) const;
    // The same reset in UTC.
    platform::DateTime GetNextResetUTCTime(platform::DateTime lastTime) const;
    // Whether `utcNow` lies more than one second past the first reset after `lastTime`. An unset
    // last time (the minimum date-time) reads as long past, whatever the offset's sign: the shift
    // to local time stops at the start of the range.
    bool IsAfterResetTime(platform::DateTime utcNow, platform::DateTime lastTime) const;

    const platform::TimeSpan Offset;
    const ComparerType ResetType;
    const uint8_t ResetHour;
    const platform::DayOfWeek ResetDayOfWeek;
    const int32_t ResetDayOfMonth;

private:
    LocalTimeComparer(platform::TimeSpan offset, ComparerType type, uint8_t resetHour, platform::DayOfWeek dayOfWeek,
                      int32_t dayOfMonth);

    platform::DateTime NextWeeklyReset(platform::DateTime local) const;
    platform::DateTime NextMonthlyReset(platform::DateTime local) const;
};
