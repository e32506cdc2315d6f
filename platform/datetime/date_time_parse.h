#pragma once

#include "platform/datetime/date_time_fields.h"

#include <string_view>

namespace platform {

// Reads DateTime text; DateTime's header documents what each form accepts.
class DateTimeParser {
public:
    // Throws std::invalid_argument for a malformed format; text that does not match is a result without value.
    static DateTimeParseResult ParseExact(std::string_view text, std::string_view format);
    static DateTimeParseResult ParseIso(std::string_view text);
};

}  // namespace platform
