#pragma once

#include <cstdint>
#include <string>

#include "platform/datetime/date_time.h"
#include "platform/datetime/time_span.h"
#include "platform/docdb/value.h"

namespace Extensions {

// The unit words of a remaining time in the current language (the code texts
// Extensions_TimeSpan_Day, _Hour, _Minute and _Second).
struct TimeSpanUnitWords {
    std::string Day;
    std::string Hour;
    std::string Minute;
    std::string Second;
};

// A remaining time in words: at most `depth` parts, largest units first, each the number followed
// by its unit word, separated by single spaces. Zero days, hours and minutes are skipped; seconds
// complete the text while there is room, even at 0. A time that has already passed reads as zero
// seconds. A depth of 0 or less gives the empty text.
std::string ToLocaleString(platform::TimeSpan timeSpan, int32_t depth, const TimeSpanUnitWords& words);
// The same with the unit words of the current language.
std::string ToLocaleString(platform::TimeSpan timeSpan, int32_t depth);
// Seconds as minutes and seconds, "mm:ss" (75 reads 01:15); the minutes count the hours of the
// day too (3900 reads 65:00). A time that has already passed reads 00:00.
std::string ToTimeStringInGame(int32_t time);
// The lobby shows no such text: always empty.
std::string ToTimeStringInLobby(int32_t time);
int32_t GetDaysInMonth(platform::DateTime dateTime);
// The timestamp held by a document field. Throws std::invalid_argument for a missing (null)
// value and for a value of another type.
platform::Timestamp ParseTimestamp(const platform::Value& timeStamp);

}  // namespace Extensions
