#include "data/static_data/period_text.h"

#include "data/json/json_date_time.h"

namespace QARVO::StaticData {
namespace {

using platform::DateTime;
using platform::DateTimeKind;

// A table file's times without a zone are UTC.
DateTime ReadTime(const std::string& text, DateTime unset) {
    if (text.empty()) return unset;
    return DateTime::SpecifyKind(ReadJsonDateTime(text), DateTimeKind::Utc);
}

// Written without a zone suffix, as the table files write them.
std::string WriteTime(DateTime time) {
    return time == DateTime::MinValue ? std::string() : JsonDateTimeText(DateTime::SpecifyKind(time, DateTimeKind::Unspecified));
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
