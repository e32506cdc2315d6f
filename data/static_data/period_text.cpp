#include "data/static_data/period_text.h"

#include "data/json/json_read_error.h"

namespace QARVO::StaticData {
namespace {

using platform::DateTime;

DateTime ReadTime(const std::string& text, DateTime unset) {
    if (text.empty()) return unset;
    const auto parsed = DateTime::TryParse(text);
    if (!parsed) throw JsonReadError("\"" + text + "\" is no date-time");
    // A time written with an offset names an instant; one without a zone is already UTC.
    if (parsed->Kind() == platform::DateTimeKind::Local) return parsed->ToUniversalTime();
    return DateTime::SpecifyKind(*parsed, platform::DateTimeKind::Utc);
}

std::string WriteTime(DateTime time) {
    return time == DateTime::MinValue ? std::string() : time.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFF");
}

}  // namespace

::Period PeriodText::ToPeriod() const {
    ::Period period;
    period.Start = ReadTime(Start, DateTime::MinValue);
    period.End = ReadTime(End, DateTime::MinValue);
    return period;
}

PeriodText PeriodText::From(const ::Period& period) {
    const std::string end = period.End == ::Period::OpenEnd ? std::string() : WriteTime(period.End);
    return {WriteTime(period.Start), end};
}

}  // namespace QARVO::StaticData
