/*
 * Builds display texts by picking a unit from the size of the value, dividing, and handing the
 * quotient to the platform's formatter. The unit is picked before the formatter rounds, so a value
 * just under a threshold can show as 1000 of the smaller unit. Integer overloads of the money and
 * level texts share templates.
 */
#include "foundation/extensions/number_text.h"

#include <algorithm>

#include "platform/format/format.h"

using platform::Format;

namespace Extensions {
namespace {

template <class Integer>
std::string MoneyText(Integer value) {
    // Compared as an integer, before any conversion to float, so the unit chosen is exact.
    if (value < 1000) return Format("{0}", value);
    if (value < 1000000) return Format("{0:F1}K", static_cast<float>(value) / 1000.0f);
    return Format("{0:F1}M", static_cast<float>(value) / 1000000.0f);
}

// The K, M and B texts above a thousand; nothing below it, where the callers differ.
std::string ThousandText(float value) {
    // Callers pass at least 1000; anything smaller would land in the K branch, 500 giving 0.5K.
    if (value >= 1000000000.0f) return Format("{0:0.#}B", value / 1000000000.0f);
    if (value >= 1000000.0f) return Format("{0:0.#}M", value / 1000000.0f);
    return Format("{0:0.#}K", value / 1000.0f);
}

template <class Level>
std::string LevelText(Level level) {
    return Format("Lv.{0}", level);
}

}  // namespace

std::string ToCommaString(int32_t num) { return Format("{0:N0}", num); }
std::string ToCommaString(int64_t num) { return Format("{0:N0}", num); }
std::string ToCommaString(uint64_t num) { return Format("{0:N0}", num); }
std::string ToCommaString(float num) { return Format("{0:N0}", num); }

std::string ToCommaString(std::string_view num) {
    std::string text(num);
    std::replace(text.begin(), text.end(), '\'', ',');
    return text;
}

std::string ToMoneyString(int32_t value) { return MoneyText(value); }
std::string ToMoneyString(int64_t value) { return MoneyText(value); }

std::string ToMoneyString(float value) {
    if (value >= 1000000.0f) return Format("{0:F1}M", value / 1000000.0f);
    if (value >= 1000.0f) return Format("{0:F1}K", value / 1000.0f);
    return Format("{0}", value);
}

std::string ToThousandString(uint64_t value) {
    // The unit follows the float, which holds 24 significant bits, so a large count can round up
    // across a threshold: 999,999,999 becomes 1,000,000,000 and reads 1B.
    const auto rounded = static_cast<float>(value);
    return rounded >= 1000.0f ? ThousandText(rounded) : Format("{0}", value);
}

std::string ToThousandString(float value) { return value >= 1000.0f ? ThousandText(value) : Format("{0}", value); }

std::string ConvertNumberUnit(float num) {
    // Each threshold below is 100 of the unit it starts: 99,999 keeps all its digits, 100,000
    // reads 100K.
    const double value = num;
    if (value < 1e5) return Format("{0:N0}", value);
    if (value < 1e8) return Format("{0:N0}K", value / 1e3);
    if (value < 1e11) return Format("{0:N0}M", value / 1e6);
    if (value < 1e14) return Format("{0:N0}G", value / 1e9);
    return Format("{0:N0}T", value / 1e12);
}

std::string ToPercentString(int32_t percent) { return Format("{0}%", percent); }
// P0 multiplies by 100 itself, so this overload takes a fraction where the integer one takes a
// whole percentage.
std::string ToPercentString(float percent) { return Format("{0:P0}", percent); }

std::string ToMapNumberString(int32_t num) { return num < 10 ? Format("0{0}", num) : Format("{0}", num); }

std::string ToLevelString(int32_t level) { return LevelText(level); }
std::string ToLevelString(uint64_t level) { return LevelText(level); }
std::string ToLevelString(uint8_t level) { return LevelText(level); }

}  // namespace Extensions
