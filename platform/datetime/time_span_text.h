#pragma once

#include "platform/datetime/time_span.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Writes and reads TimeSpan text; TimeSpan's header documents the formats and the errors.
class TimeSpanText {
public:
    // Throws std::invalid_argument for a malformed format.
    static std::string Format(TimeSpan value, std::string_view format);

    enum class ParseFailure { None, Format, Overflow };
    struct ParseResult {
        std::optional<TimeSpan> value;
        ParseFailure failure = ParseFailure::None;
        std::string message;
    };
    static ParseResult Parse(std::string_view text);
};

}  // namespace platform
