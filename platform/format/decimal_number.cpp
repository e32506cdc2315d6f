/*
 * Parses trimmed text with from_chars and accepts the value only when the whole text was consumed;
 * the 32-bit reader runs the 64-bit one and then checks the range.
 */
#include "platform/format/decimal_number.h"

#include <charconv>
#include <limits>

namespace platform {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<int64_t> DecimalNumber::ReadInt64(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus sign but no plus sign.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit without an error, so "12x" is caught only by
    // comparing `end`. "+-5" kept its plus above and fails here too.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int32_t> DecimalNumber::ReadInt32(std::string_view text) {
    const auto value = ReadInt64(text);
    // 2147483648 fits 64 bits but is refused here, so the cast below cannot change the value.
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(*value);
}

}  // namespace platform
