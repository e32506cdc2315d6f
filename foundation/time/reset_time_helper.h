#pragma once

#include "foundation/time/server_time.h"
#include "platform/datetime/date_time.h"

namespace QARVO::Lobby {

// The game's three resets, at the player's local midnight: daily at 00:00, weekly on Monday at
// 00:00 and monthly on day 1 at 00:00, judged against the server clock. Each call builds its rule
// from the clock's offset at that moment.
//
// The Check operations take the stored UTC time of the last event a limit counts and tell whether
// the limit has reset since. The GetNext operations give the UTC instant a countdown counts down
// to: one second after the boundary, the instant from which the matching Check turns true (one
// tick later).
class ResetTimeHelper {
public:
    static bool CheckDailyReset(const ServerTime& serverTime, platform::DateTime dateTime);
    static bool CheckWeeklyReset(const ServerTime& serverTime, platform::DateTime dateTime);
    static bool CheckMonthlyReset(const ServerTime& serverTime, platform::DateTime dateTime);

    static platform::DateTime GetNextDailyResetUTCTime(const ServerTime& serverTime, platform::DateTime lastTime);
    static platform::DateTime GetNextWeeklyResetUTCTime(const ServerTime& serverTime, platform::DateTime lastTime);
    static platform::DateTime GetNextMonthlyResetUTCTime(const ServerTime& serverTime, platform::DateTime lastTime);

    // The next resets after the clock's current time, in UTC.
    static platform::DateTime GetNextDailyResetTime(const ServerTime& serverTime);
    static platform::DateTime GetNextWeeklyResetTime(const ServerTime& serverTime);
    static platform::DateTime GetNextMonthlyResetTime(const ServerTime& serverTime);
};

}  // namespace QARVO::Lobby
