/*
 * Turns a drop entry's text into money, an error, or neither when the type is unknown.
 */
#include "data/static_data/money_count.h"

#include "platform/format/decimal_number.h"

namespace {

std::optional<MoneyType> ReadMoneyType(std::string_view text) {
    if (const auto member = platform::EnumParse<MoneyType>(text)) return member;
    if (const auto number = platform::DecimalNumber::ReadInt32(text)) return static_cast<MoneyType>(*number);
    return std::nullopt;
}

}  // namespace

MoneyCount MoneyCount::Read(std::string_view text) {
    MoneyCount result;
    if (text.empty()) return result;
    // "Jewel_Paid_100" splits at index 10, giving "Jewel_Paid" and "100".
    const auto split = text.rfind('_');
    // Without an underscore, split is npos and the whole text becomes the type, so "Gold" gets
    // past the type check and ends, like "Gold_", in the missing-amount error.
    const std::string_view typePart = text.substr(0, split);
    const auto type = ReadMoneyType(typePart);
    if (!type) return result;
    if (split == std::string_view::npos || split + 1 == text.size()) {
        result.Error = "MoneyCount has no amount after the money type. MoneyCount: " + std::string(text);
        return result;
    }
    const auto amount = platform::DecimalNumber::ReadInt64(text.substr(split + 1));
    if (!amount) {
        result.Error = "MoneyCount amount is not a decimal number. MoneyCount: " + std::string(text);
        return result;
    }
    result.Money = MoneyModel(*type, *amount);
    return result;
}
