#pragma once

#include "platform/datetime/date_time.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The outcome of reading a DateTime from text: the value, or why there is none.
struct DateTimeParseResult {
    std::optional<DateTime> value;
    std::string error;

    // Throws std::invalid_argument with the error when there is no value.
    DateTime ValueOrThrow() const;
};

// The parts of a date and time read from text, before they are checked and combined.
struct DateTimeFields {
    std::optional<int32_t> year;
    std::optional<int32_t> month;
    std::optional<int32_t> day;
    std::optional<int32_t> hour;
    std::optional<int32_t> minute;
    std::optional<int32_t> second;
    int64_t fractionTicks = 0;
    std::optional<bool> afternoon;  // an AM/PM designator was read
    std::optional<platform::DayOfWeek> dayOfWeek;
    std::optional<TimeSpan> offset;  // an offset from UTC was read
    bool utc = false;                // "Z" was read: the time is UTC as written

    // Records a number; false when the text already gave that part a different value.
    static bool Set(std::optional<int32_t>& part, int64_t value);
    // Records the zone; false when the text already gave one.
    bool SetZone(std::optional<TimeSpan> readOffset, bool readUtc);

    // The DateTime the parts describe. `text` only serves the error message.
    DateTimeParseResult Combine(std::string_view text) const;
};

}  // namespace platform
