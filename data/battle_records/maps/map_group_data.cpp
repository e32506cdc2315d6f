/*
 * Works out when a group of stages is open. InPeriod tests a time against the window that
 * WeeklyPeriod builds from the clock's current UTC day, and the stored Period is only copied, so
 * neither call changes the record.
 */
#include "data/battle_records/maps/map_group_data.h"

#include <algorithm>

#include "platform/core/enum_reflection.h"

std::string MapGroupData::TimeRewardKey() const { return "MapGroup_" + platform::EnumToString(Type); }

bool MapGroupData::InPeriod(platform::DateTime dateTime) const { return WeeklyPeriod(platform::DateTime::UtcNow()).InPeriod(dateTime); }

Period MapGroupData::WeeklyPeriod(platform::DateTime now) const {
    ::Period period = Period;
    if (DayOfWeeks.empty()) return period;
    const auto today = static_cast<int32_t>(now.DayOfWeek());
    const platform::DateTime date = now.Date();
    int32_t days = 0;
    // When today is listed, days stays 0 and the window starts today.
    if (std::find(DayOfWeeks.begin(), DayOfWeeks.end(), now.DayOfWeek()) == DayOfWeeks.end()) {
        const auto later = std::find_if(DayOfWeeks.begin(), DayOfWeeks.end(),
                                        [today](platform::DayOfWeek day) { return static_cast<int32_t>(day) > today; });
        const auto next = later != DayOfWeeks.end() ? *later : *std::min_element(DayOfWeeks.begin(), DayOfWeeks.end());
        days = static_cast<int32_t>(next) - today;
        // The smallest listed day can lie before today, so the difference wraps into next week:
        // today 5 with days 1 and 3 listed gives 1 - 5 = -4, then 3 days ahead.
        if (days < 0) days += 7;
    }
    period.Override(date.AddDays(days), date.AddDays(days + 1));
    return period;
}
