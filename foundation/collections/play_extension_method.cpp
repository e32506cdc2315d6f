/*
 * Formats numbers and durations for display and does small conversions, without state; the seconds
 * form of the time text converts to ticks and shares the tick form.
 */
#include "foundation/collections/play_extension_method.h"

#include "foundation/extensions/number_text.h"
#include "platform/format/format.h"
#include "platform/datetime/time_span.h"

using platform::Format;
using platform::TimeSpan;

std::string PlayExtensionMethod::GetCommaText(int32_t data) { return Extensions::ToCommaString(data); }
std::string PlayExtensionMethod::GetCommaText(int64_t data) { return Extensions::ToCommaString(data); }
std::string PlayExtensionMethod::GetCommaText(uint64_t data) { return Extensions::ToCommaString(data); }

std::string PlayExtensionMethod::GetCommaText(float data, bool useDecimal) {
    if (!useDecimal) return Extensions::ToCommaString(data);
    // The leading comma of the second pattern groups nothing: it only looks like grouping.
    return data >= 1000 ? Format("{0:0,0.#}", data) : Format("{0:,0.##}", data);
}

float PlayExtensionMethod::CalculatePercent(float percent) { return percent * 0.01f; }

// Multiplies as unsigned so that a large level wraps instead of overflowing a signed type:
// 1,000,000,000 gives -1,294,967,296.
int32_t PlayExtensionMethod::GetMaxExp(int32_t level) { return static_cast<int32_t>(static_cast<uint32_t>(level) * 3u); }

std::string PlayExtensionMethod::GetTimeForSecond(int32_t sec) {
    // Widened before multiplying: at 10,000,000 ticks a second, a 32-bit product would overflow
    // from 215 seconds on.
    return GetTimeForTicks(int64_t{sec} * TimeSpan::TicksPerSecond);
}

std::string PlayExtensionMethod::GetTimeForTicks(int64_t ticks) {
    const TimeSpan span(ticks);
    return Format("{0} : {1:D2}", span.Minutes(), span.Seconds());
}

platform::DateTime PlayExtensionMethod::GetDateTimeFromTimeStamp(double timeStamp) {
    // Adds the milliseconds in UTC and converts to local time last, so the offset is that of the
    // resulting moment.
    return platform::DateTime::UnixEpoch.AddMilliseconds(timeStamp).ToLocalTime();
}
