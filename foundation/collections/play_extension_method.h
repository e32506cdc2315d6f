#pragma once

#include <cstdint>
#include <string>

#include "platform/datetime/date_time.h"

// Texts and small conversions of the rolling-number widgets and the price buttons.
class PlayExtensionMethod {
public:
    // Grouped digits, as Extensions::ToCommaString.
    static std::string GetCommaText(int32_t data);
    static std::string GetCommaText(int64_t data);
    static std::string GetCommaText(uint64_t data);
    // Without decimals: grouped and rounded. With them: from 1000 on grouped with at most one
    // decimal ("1,234.6"); below it at most two decimals and no separator, negatives included.
    static std::string GetCommaText(float data, bool useDecimal);

    static float CalculatePercent(float percent);
    static int32_t GetMaxExp(int32_t level);
    // "m : ss" of the minutes (0 to 59, whole hours dropped) and seconds of a span: 75 seconds read
    // "1 : 15", 3725 read "2 : 05".
    static std::string GetTimeForSecond(int32_t sec);
    static std::string GetTimeForTicks(int64_t ticks);
    // 1970-01-01 00:00:00 UTC plus `timeStamp` milliseconds, in the device's local time.
    static platform::DateTime GetDateTimeFromTimeStamp(double timeStamp);
};
