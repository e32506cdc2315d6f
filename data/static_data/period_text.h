#pragma once

#include <string>
#include <tuple>

#include "data/dated_rows.h"
#include "data/json/json_member.h"
#include "data/records/record_hooks.h"

namespace QARVO::StaticData {

// How a dated row writes its window in a table file: {"Start": "2026-03-01T00:00:00", "End": ""},
// both in UTC, ISO 8601. An empty or missing end leaves the window open; an empty start means from
// the earliest date-time.
struct PeriodText {
    std::string Start;
    std::string End;

    // Throws JsonReadError naming the text that is no date-time.
    ::Period ToPeriod() const;
    static PeriodText From(const ::Period& period);

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Start", &PeriodText::Start), Member("End", &PeriodText::End)};
    }
};

}  // namespace QARVO::StaticData

namespace QARVO::StaticData {

// Base of the rows with a validity window: the window as the table file writes it, and the period
// hooks the store runs after loading.
class DatedRow : public IHasPeriod {
public:
    ::Period Period;

    void PeriodInit() override { Period.Init(); }
    void PeriodReset() override { Period.Reset(); }
    bool InPeriod(platform::DateTime dateTime) const override { return Period.InPeriod(dateTime); }

    PeriodText GetPeriodText() const { return PeriodText::From(Period); }
    void SetPeriodText(PeriodText text) { Period = text.ToPeriod(); }

    // The member list entry of the window.
    static constexpr auto PeriodMember() { return Property("Period", &DatedRow::GetPeriodText, &DatedRow::SetPeriodText); }
};

}  // namespace QARVO::StaticData
