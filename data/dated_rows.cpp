/*
 * Tests times against a window whose remembered copy lets Reset undo an Override.
 */
#include "data/dated_rows.h"

#include "foundation/time/date_time_extension.h"

using platform::DateTime;

namespace {

DateTime OpenIfUnset(DateTime end) { return end == DateTime::MinValue ? Period::OpenEnd : end; }

}  // namespace

void Period::Init() {
    // Opened before the copies are taken, so a Reset after Init cannot restore an unset end.
    End = OpenIfUnset(End);
    Start_Origin = Start;
    End_Origin = End;
}

void Period::Reset() {
    Start = Start_Origin;
    End = End_Origin;
}

bool Period::InPeriod(DateTime t) const { return Start <= t && t <= End; }

void Period::Override(DateTime start, DateTime end) {
    Start = start;
    End = OpenIfUnset(end);
}

bool Period::IsEmpty() const { return Start == DateTime::MinValue && End == OpenEnd; }

PeriodSpan PeriodHelper::GetUtcPeriodSpan(PeriodSpan span, platform::TimeSpan offset) {
    // At +09:00, 08:00 becomes -01:00 before the fold, so Start can land after End.
    return {DateTimeExtension::TuncateDay(span.Start - offset), DateTimeExtension::TuncateDay(span.End - offset)};
}
