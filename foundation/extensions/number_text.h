#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The number texts the player sees in the lobby, the shop, the quest lists and the battle HUD.
// Thresholds, suffixes and rounding are fixed here; digit grouping and the decimal point follow
// the platform's culture. Extensions is spread over several headers, one per kind of helper.
namespace Extensions {

// Grouped digits ("{0:N0}"); a float is rounded to a whole number first.
std::string ToCommaString(int32_t num);
std::string ToCommaString(int64_t num);
std::string ToCommaString(uint64_t num);
std::string ToCommaString(float num);
// Every apostrophe replaced by a comma.
std::string ToCommaString(std::string_view num);

// Below 1000 the plain number (negatives included), then one decimal with "K" up to a million,
// then one decimal with "M": 1500 reads 1.5K, 999,999 reads 1000.0K.
std::string ToMoneyString(int32_t value);
std::string ToMoneyString(int64_t value);
std::string ToMoneyString(float value);

// At most one decimal with "K", "M" or "B" from a thousand, a million and a billion on:
// 1000 reads 1K, 1500 reads 1.5K.
std::string ToThousandString(uint64_t value);
std::string ToThousandString(float value);

// Grouped whole numbers with the units K, M, G and T from 10^5, 10^8, 10^11 and 10^14 on, for hit
// points: 123,456 reads 123K and 99,999,999 reads 100,000K.
std::string ConvertNumberUnit(float num);

// "25%" for 25; 0.25 as a percentage without decimals, in the culture's percent format.
std::string ToPercentString(int32_t percent);
std::string ToPercentString(float percent);
// A leading zero below 10: "07".
std::string ToMapNumberString(int32_t num);
// "Lv.12".
std::string ToLevelString(int32_t level);
std::string ToLevelString(uint64_t level);
std::string ToLevelString(uint8_t level);

}  // namespace Extensions
