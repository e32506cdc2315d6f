#pragma once

#include "platform/datetime/day_of_week.h"

#include <span>
#include <string_view>

namespace platform {

// The invariant culture's calendar words, shared by date formatting and parsing.
class DateTimeNames {
public:
    // January first; twelve entries each.
    static std::span<const std::string_view> MonthNames();
    static std::span<const std::string_view> AbbreviatedMonthNames();
    // Sunday first, as DayOfWeek counts; seven entries each.
    static std::span<const std::string_view> DayNames();
    static std::span<const std::string_view> AbbreviatedDayNames();

    static constexpr std::string_view AM = "AM";
    static constexpr std::string_view PM = "PM";
    static constexpr std::string_view Era = "A.D.";
};

}  // namespace platform
