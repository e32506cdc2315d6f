#pragma once

#include "platform/datetime/date_time.h"

#include <string>
#include <string_view>

namespace platform {

// Writes DateTime text; DateTime's header documents the formats.
class DateTimeFormatter {
public:
    // An empty format gives DateTime's default text. Throws std::invalid_argument for a malformed format.
    static std::string Format(const DateTime& value, std::string_view format);
};

}  // namespace platform
