#pragma once

#include <tuple>

#include "data/json/json_member.h"
#include "platform/datetime/date_time.h"
#include "platform/datetime/time_span.h"

// The validity window of a dated design row (lobby events, season passes, shop products, map
// groups). Both ends are included; an end left unset in the table file means the window never
// closes. Windows are compared with the server clock's UTC time tick for tick, without zones.
// The store normalises each window once after loading (Init); rules then only read it.
struct Period {
    // The end that an unset one becomes: the maximum date-time cut to whole milliseconds,
    // 9999-12-31 23:59:59.999.
    static constexpr platform::DateTime OpenEnd{platform::DateTime::MaxTicks -
                                                platform::DateTime::MaxTicks % platform::TimeSpan::TicksPerMillisecond};

    platform::DateTime Start = platform::DateTime::MinValue;
    platform::DateTime End = platform::DateTime::MinValue;

    // Replaces an unset end by the open end, then remembers the window for Reset.
    void Init();
    // Back to the window remembered by the last Init.
    void Reset();
    bool InPeriod(platform::DateTime t) const;
    // Replaces the window (an unset end becoming the open end); the remembered window stays.
    void Override(platform::DateTime start, platform::DateTime end);
    // The untouched default: from the earliest date-time with no end.
    bool IsEmpty() const;

    // In JSON a window is {"Start": "2026-03-01T00:00:00Z", "End": ...}, either end may be left out;
    // inside a battle record's typed text it starts with its "$type" like every object. The
    // remembered window is no stored member: Init remembers it after each load.
    static constexpr auto JsonMembers() { return std::tuple{Member("Start", &Period::Start), Member("End", &Period::End)}; }

private:
    platform::DateTime Start_Origin = platform::DateTime::MinValue;
    platform::DateTime End_Origin = platform::DateTime::MinValue;
};

// A daily window given as two times of day.
struct PeriodSpan {
    platform::TimeSpan Start;
    platform::TimeSpan End;
};

class PeriodHelper {
public:
    // Both times of day moved from the zone of `offset` to UTC and folded back into one day.
    static PeriodSpan GetUtcPeriodSpan(PeriodSpan span, platform::TimeSpan offset);
};
