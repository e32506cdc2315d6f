/*
 * Tells whether a daily, weekly or monthly reset has passed since a given time, and when the next
 * one comes. Each call builds its rule from the offset of the clock it is given, so a changed
 * offset counts from the next call. The checks compare that clock's UTC time with the given time;
 * the forms without a last time start from the clock's own.
 */
#include "foundation/time/reset_time_helper.h"

#include "foundation/time/local_time_comparer.h"
#include "platform/datetime/time_span.h"

using platform::DateTime;

namespace QARVO::Lobby {
namespace {

LocalTimeComparer DailyRule(const ServerTime& clock) { return LocalTimeComparer(clock.Offset, uint8_t{0}); }

// No hour is below 0, so a time on a Monday always leads to the Monday after.
LocalTimeComparer WeeklyRule(const ServerTime& clock) {
    return LocalTimeComparer(clock.Offset, platform::DayOfWeek::Monday, uint8_t{0});
}

// Likewise, a time on the 1st leads to the 1st of the next month.
LocalTimeComparer MonthlyRule(const ServerTime& clock) {
    return LocalTimeComparer(clock.Offset, uint8_t{1}, uint8_t{0});
}

DateTime CountdownEnd(const LocalTimeComparer& rule, DateTime lastTime) {
    // IsAfterResetTime holds only past this extra second; without it a countdown would end while
    // the check still said no.
    return rule.GetNextResetUTCTime(lastTime).AddTicks(platform::TimeSpan::TicksPerSecond);
}

// The value is already in UTC, so only its kind is set.
DateTime InUtc(DateTime time) { return DateTime::SpecifyKind(time, platform::DateTimeKind::Utc); }

}  // namespace

bool ResetTimeHelper::CheckDailyReset(const ServerTime& serverTime, DateTime dateTime) {
    return DailyRule(serverTime).IsAfterResetTime(serverTime.Utc, dateTime);
}

bool ResetTimeHelper::CheckWeeklyReset(const ServerTime& serverTime, DateTime dateTime) {
    return WeeklyRule(serverTime).IsAfterResetTime(serverTime.Utc, dateTime);
}

bool ResetTimeHelper::CheckMonthlyReset(const ServerTime& serverTime, DateTime dateTime) {
    return MonthlyRule(serverTime).IsAfterResetTime(serverTime.Utc, dateTime);
}

DateTime ResetTimeHelper::GetNextDailyResetUTCTime(const ServerTime& serverTime, DateTime lastTime) {
    return CountdownEnd(DailyRule(serverTime), lastTime);
}

DateTime ResetTimeHelper::GetNextWeeklyResetUTCTime(const ServerTime& serverTime, DateTime lastTime) {
    return CountdownEnd(WeeklyRule(serverTime), lastTime);
}

DateTime ResetTimeHelper::GetNextMonthlyResetUTCTime(const ServerTime& serverTime, DateTime lastTime) {
    return CountdownEnd(MonthlyRule(serverTime), lastTime);
}

DateTime ResetTimeHelper::GetNextDailyResetTime(const ServerTime& serverTime) {
    // At 16:00 UTC with offset +9 hours it is 01:00 local, so the result is 15:00:01 UTC the next
    // day.
    return InUtc(GetNextDailyResetUTCTime(serverTime, serverTime.Utc));
}

DateTime ResetTimeHelper::GetNextWeeklyResetTime(const ServerTime& serverTime) {
    return InUtc(GetNextWeeklyResetUTCTime(serverTime, serverTime.Utc));
}

DateTime ResetTimeHelper::GetNextMonthlyResetTime(const ServerTime& serverTime) {
    return InUtc(GetNextMonthlyResetUTCTime(serverTime, serverTime.Utc));
}

}  // namespace QARVO::Lobby
