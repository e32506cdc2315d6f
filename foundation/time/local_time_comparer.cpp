/*
 * Finds reset instants by shifting a UTC time to local time, choosing the next boundary for the
 * rule's kind, and shifting back where UTC is wanted. GetNextResetLocalTime does the choosing, and
 * both the UTC form and IsAfterResetTime build on it. The public constructors all delegate to the
 * private one and fill the fields their kind does not use with Sunday or 0, which the switch never
 * leads to.
 */
#include "foundation/time/local_time_comparer.h"

#include <stdexcept>
#include <string>

#include "foundation/time/date_time_extension.h"

using platform::DateTime;
using platform::DayOfWeek;
using platform::TimeSpan;

namespace {

constexpr int64_t kOneSecond = TimeSpan::TicksPerSecond;

uint8_t CheckedHour(uint8_t hour) {
    if (hour > 23) throw std::invalid_argument("A reset hour runs from 0 to 23, not " + std::to_string(hour));
    return hour;
}

int32_t CheckedDayOfMonth(uint8_t day) {
    if (day < 1 || day > 28) throw std::invalid_argument("A monthly reset day runs from 1 to 28, not " + std::to_string(day));
    return day;
}

DateTime AtHour(DateTime day, uint8_t hour) { return day.AddTicks(hour * TimeSpan::TicksPerHour); }

DateTime PlusDays(DateTime day, int32_t days) { return day.AddTicks(days * TimeSpan::TicksPerDay); }

}  // namespace

// The fields are const, so the hour is checked while they are initialised, for all three kinds.
LocalTimeComparer::LocalTimeComparer(TimeSpan offset, ComparerType type, uint8_t resetHour, DayOfWeek dayOfWeek,
                                     int32_t dayOfMonth)
    : Offset(offset), ResetType(type), ResetHour(CheckedHour(resetHour)), ResetDayOfWeek(dayOfWeek),
      ResetDayOfMonth(dayOfMonth) {}

LocalTimeComparer::LocalTimeComparer(TimeSpan offset, uint8_t resetHour)
    : LocalTimeComparer(offset, ComparerType::Daily, resetHour, DayOfWeek::Sunday, 0) {}

LocalTimeComparer::LocalTimeComparer(TimeSpan offset, DayOfWeek resetDayOfWeek, uint8_t resetHour)
    : LocalTimeComparer(offset, ComparerType::Weekly, resetHour, resetDayOfWeek, 0) {}

LocalTimeComparer::LocalTimeComparer(TimeSpan offset, uint8_t resetDayOfMonth, uint8_t resetHour)
    : LocalTimeComparer(offset, ComparerType::Monthly, resetHour, DayOfWeek::Sunday, CheckedDayOfMonth(resetDayOfMonth)) {}

DateTime LocalTimeComparer::GetNextResetLocalTime(DateTime lastTime) const {
    const DateTime local = DateTimeExtension::ToLocalTime(lastTime, Offset);
    switch (ResetType) {
        case ComparerType::Daily:
            // With reset hour 4, 03:59 gives 04:00 today and 04:00 gives 04:00 tomorrow.
            return AtHour(local.Hour() < ResetHour ? local.Date() : PlusDays(local.Date(), 1), ResetHour);
        case ComparerType::Weekly:
            return NextWeeklyReset(local);
        case ComparerType::Monthly:
            return NextMonthlyReset(local);
    }
    // Reached only by a value outside the enumeration.
    throw std::logic_error("LocalTimeComparer: unknown rule kind");
}

DateTime LocalTimeComparer::NextWeeklyReset(DateTime local) const {
    const int32_t weekday = static_cast<int32_t>(local.DayOfWeek());
    const int32_t resetDay = static_cast<int32_t>(ResetDayOfWeek);
    const DateTime day = local.Date();
    // The reset day has passed this week: from weekday 5 to reset day 1 is 1 - 5 + 7 = 3 days.
    if (weekday > resetDay) return AtHour(PlusDays(day, resetDay - weekday + 7), ResetHour);
    if (weekday < resetDay) return AtHour(PlusDays(day, resetDay - weekday), ResetHour);
    // On the reset day itself the hour decides between today and a week on.
    return AtHour(local.Hour() < ResetHour ? day : PlusDays(day, 7), ResetHour);
}

DateTime LocalTimeComparer::NextMonthlyReset(DateTime local) const {
    const int32_t dayOfMonth = local.Day();
    const DateTime day = local.Date();
    if (dayOfMonth > ResetDayOfMonth) {
        const DateTime nextMonth = day.AddMonths(1);
        // Only the year and month come from the shifted date, so 20 December with reset day 5
        // gives 5 January. The day exists in any month because the constructor limits it to 28.
        return AtHour(DateTime(nextMonth.Year(), nextMonth.Month(), ResetDayOfMonth, local.Kind()), ResetHour);
    }
    if (dayOfMonth < ResetDayOfMonth) return AtHour(PlusDays(day, ResetDayOfMonth - dayOfMonth), ResetHour);
    return AtHour(local.Hour() < ResetHour ? day : day.AddMonths(1), ResetHour);
}

DateTime LocalTimeComparer::GetNextResetUTCTime(DateTime lastTime) const {
    return DateTimeExtension::ToUtcTime(GetNextResetLocalTime(lastTime), Offset);
}

bool LocalTimeComparer::IsAfterResetTime(DateTime utcNow, DateTime lastTime) const {
    // Both sides are local times. With offset +9 hours and reset hour 0, a last time of 10:00 UTC
    // is 19:00 local, so the reset falls at 15:00 UTC. At 15:00:01 the answer is still false; one
    // tick later it is true.
    return DateTimeExtension::ToLocalTime(utcNow, Offset) > GetNextResetLocalTime(lastTime).AddTicks(kOneSecond);
}
