/*
 * Turns time spans and second counts into text, and reads month lengths and document timestamps.
 * The worded form clamps negative spans to zero, then goes from days down to seconds while the
 * count of parts written is below the requested depth. The overload without words looks them up
 * and calls the other.
 */
#include "foundation/extensions/time_text.h"

#include <stdexcept>

#include "foundation/locale/code_locale_manager.h"
#include "platform/format/format.h"

using platform::Format;
using platform::TimeSpan;

namespace Extensions {
namespace {

void AppendPart(std::string& text, int32_t& written, int32_t amount, const std::string& unit) {
    if (written > 0) text += ' ';
    text += std::to_string(amount) + unit;
    ++written;
}

}  // namespace

std::string ToLocaleString(TimeSpan timeSpan, int32_t depth, const TimeSpanUnitWords& words) {
    const TimeSpan remaining = timeSpan < TimeSpan::Zero ? TimeSpan::Zero : timeSpan;
    std::string text;
    int32_t written = 0;
    if (depth > 0 && remaining.Days() != 0) AppendPart(text, written, remaining.Days(), words.Day);
    // A skipped zero uses up no depth: at depth 2, 1 day 0 hours 5 minutes gives the day and the
    // minutes.
    if (written < depth && remaining.Hours() != 0) AppendPart(text, written, remaining.Hours(), words.Hour);
    if (written < depth && remaining.Minutes() != 0) AppendPart(text, written, remaining.Minutes(), words.Minute);
    // Not tested for zero, so a zero span still yields a text when depth is at least 1.
    if (written < depth) AppendPart(text, written, remaining.Seconds(), words.Second);
    return text;
}

std::string ToLocaleString(TimeSpan timeSpan, int32_t depth) {
    // Filled by position, so the order must match the struct's fields.
    const TimeSpanUnitWords words{CodeLocaleManager::GetValue(CodeLocale::Extensions_TimeSpan_Day),
                                  CodeLocaleManager::GetValue(CodeLocale::Extensions_TimeSpan_Hour),
                                  CodeLocaleManager::GetValue(CodeLocale::Extensions_TimeSpan_Minute),
                                  CodeLocaleManager::GetValue(CodeLocale::Extensions_TimeSpan_Second)};
    return ToLocaleString(timeSpan, depth, words);
}

std::string ToTimeStringInGame(int32_t time) {
    const TimeSpan span(0, 0, time < 0 ? 0 : time);
    // Hours() leaves out whole days, so 90,000 seconds (25 hours) reads 60:00.
    return Format("{0:D2}:{1:D2}", span.Hours() * 60 + span.Minutes(), span.Seconds());
}

std::string ToTimeStringInLobby(int32_t /*time*/) { return {}; }

int32_t GetDaysInMonth(platform::DateTime dateTime) {
    return platform::DateTime::DaysInMonth(dateTime.Year(), dateTime.Month());
}

platform::Timestamp ParseTimestamp(const platform::Value& timeStamp) {
    // Tested before the type so that a missing value gets its own message.
    if (timeStamp.IsNull()) throw std::invalid_argument("ParseTimestamp: the field holds no value");
    if (timeStamp.Type() != platform::ValueType::Timestamp) {
        throw std::invalid_argument("ParseTimestamp: the field holds " + std::string(platform::ValueTypeName(timeStamp.Type())) +
                                    ", not a timestamp");
    }
    return timeStamp.AsTimestamp();
}

}  // namespace Extensions
