/*
 * Converts date-times to and from JSON text, turning local times into UTC on reading.
 */
#include "data/json/json_date_time.h"

#include "data/json/json_read_error.h"

std::string JsonDateTimeText(platform::DateTime time) { return time.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK"); }

platform::DateTime ReadJsonDateTime(const std::string& text) {
    const auto parsed = platform::DateTime::TryParse(text);
    if (!parsed) throw JsonReadError("\"" + text + "\" is no date-time");
    // UTC and unspecified times skip this and keep their digits.
    if (parsed->Kind() == platform::DateTimeKind::Local) return parsed->ToUniversalTime();
    return *parsed;
}
