/*
 * Holds the English month and day words in constant arrays and hands them out as spans, so callers
 * get views of static storage and no copy. Position carries meaning: the parser adds one to an
 * index to get the month and casts a day index straight to DayOfWeek, so reordering an array
 * changes parsed dates.
 */
#include "platform/datetime/date_time_names.h"

namespace platform {
namespace {

constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kAbbreviatedMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::string_view kAbbreviatedDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

}  // namespace

std::span<const std::string_view> DateTimeNames::MonthNames() { return kMonthNames; }
std::span<const std::string_view> DateTimeNames::AbbreviatedMonthNames() { return kAbbreviatedMonthNames; }
std::span<const std::string_view> DateTimeNames::DayNames() { return kDayNames; }
std::span<const std::string_view> DateTimeNames::AbbreviatedDayNames() { return kAbbreviatedDayNames; }

}  // namespace platform
