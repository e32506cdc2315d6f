#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Whole numbers written as text, read as the class library's integer parser does: optional white
// space around, an optional sign, then decimal digits only. Anything else, or a value outside the
// type, reads as none, so a typing slip is never taken for a number.
class DecimalNumber {
public:
    static std::optional<int64_t> ReadInt64(std::string_view text);
    static std::optional<int32_t> ReadInt32(std::string_view text);
};

}  // namespace platform
