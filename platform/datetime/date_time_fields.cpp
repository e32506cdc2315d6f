/*
 * Collects the parts read from a text and combines them into one DateTime. Set and SetZone record
 * parts and refuse contradictions; Combine then fills in defaults, applies AM/PM, checks the
 * weekday and resolves the zone, in that order. Its range and consistency failures come back as a
 * message in the result, which ValueOrThrow turns into an exception.
 */
#include "platform/datetime/date_time_fields.h"

#include <stdexcept>

namespace platform {
namespace {

DateTimeParseResult Failure(std::string_view text, const std::string& why) {
    return {std::nullopt, "\"" + std::string(text) + "\" is not a valid date and time: " + why};
}

struct CalendarDate {
    int32_t year;
    int32_t month;
    int32_t day;
};

// Today's date when the text gave no date at all, else this year and the first month or day for what is missing.
CalendarDate DateOrDefaults(const DateTimeFields& fields) {
    if (!fields.year && !fields.month && !fields.day) {
        const DateTime today = DateTime::Today();
        return {today.Year(), today.Month(), today.Day()};
    }
    const int32_t year = fields.year ? *fields.year : DateTime::Now().Year();
    return {year, fields.month.value_or(1), fields.day.value_or(1)};
}

// The hour of the day once an AM/PM designator is applied, or nullopt when the two disagree.
std::optional<int32_t> HourOfDay(const DateTimeFields& fields) {
    int32_t hour = fields.hour.value_or(0);
    if (!fields.afternoon) return hour;
    // Hours 13 and up are refused with either designator. 12 AM becomes 0, 12 PM stays 12, and 3
    // PM becomes 15.
    if (hour > 12) return std::nullopt;
    if (*fields.afternoon && hour < 12) hour += 12;
    if (!*fields.afternoon && hour == 12) hour = 0;
    return hour;
}

}  // namespace

DateTime DateTimeParseResult::ValueOrThrow() const {
    if (!value) throw std::invalid_argument(error);
    return *value;
}

bool DateTimeFields::Set(std::optional<int32_t>& part, int64_t value) {
    // Repeating a part with the same value is accepted. Calendar limits are not checked until
    // Combine.
    if (part && *part != value) return false;
    part = static_cast<int32_t>(value);
    return true;
}

bool DateTimeFields::SetZone(std::optional<TimeSpan> readOffset, bool readUtc) {
    // A second zone is refused even when it equals the first.
    if (utc || offset) return false;
    offset = readOffset;
    utc = readUtc;
    return true;
}

DateTimeParseResult DateTimeFields::Combine(std::string_view text) const {
    const CalendarDate date = DateOrDefaults(*this);
    const std::optional<int32_t> hourOfDay = HourOfDay(*this);
    if (!hourOfDay) return Failure(text, "the hour does not fit the AM/PM designator");
    DateTime value;
    try {
        value = DateTime(date.year, date.month, date.day, *hourOfDay, minute.value_or(0), second.value_or(0));
        value = value.AddTicks(fractionTicks);
    } catch (const std::out_of_range& error) {
        return Failure(text, error.what());
    }
    // The weekday is compared before any offset is applied, because it belongs to the date as
    // written.
    if (dayOfWeek && *dayOfWeek != value.DayOfWeek()) return Failure(text, "the day of the week does not match the date");
    if (utc) return {DateTime::SpecifyKind(value, DateTimeKind::Utc), {}};
    if (!offset) return {value, {}};
    // The written time minus its offset is the UTC instant: 09:00 at +09:00 is 00:00 UTC. The
    // range is tested here so that a bad result is returned as a failure; the constructor would
    // throw.
    const int64_t utcTicks = value.Ticks() - offset->Ticks();
    if (utcTicks < 0 || utcTicks > DateTime::MaxTicks) return Failure(text, "the time with its offset is out of range");
    return {DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime(), {}};
}

}  // namespace platform
