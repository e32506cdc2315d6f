#include "platform/datetime/local_time_zone.h"

#include <ctime>

namespace platform {
namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kSecondsPerDay = 86'400;

struct ZoneRule {
    int64_t offsetSeconds = 0;
    bool daylightSaving = false;
};

int64_t FloorDivide(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// The rule in force at a moment in Unix seconds; a moment the C library cannot convert counts as UTC.
ZoneRule RuleAt(int64_t unixSeconds) {
    tzset();
    const time_t moment = static_cast<time_t>(unixSeconds);
    std::tm fields{};
    if (localtime_r(&moment, &fields) == nullptr) return {};
    return {fields.tm_gmtoff, fields.tm_isdst > 0};
}

}  // namespace

TimeSpan LocalTimeZone::OffsetAtUtc(int64_t utcTicks) {
    const int64_t unixSeconds = FloorDivide(utcTicks - kUnixEpochTicks, TimeSpan::TicksPerSecond);
    return TimeSpan(RuleAt(unixSeconds).offsetSeconds * TimeSpan::TicksPerSecond);
}

// Offsets never exceed a day, so the rules a day either side of the wall-clock reading, taken as
// if it were UTC, include the one in force there. A rule fits when the instant it implies is
// really under that rule; a repeated time fits both rules and a skipped time fits neither.
TimeSpan LocalTimeZone::OffsetAtLocal(int64_t localTicks) {
    const int64_t wallSeconds = FloorDivide(localTicks - kUnixEpochTicks, TimeSpan::TicksPerSecond);
    const ZoneRule candidates[] = {RuleAt(wallSeconds - kSecondsPerDay), RuleAt(wallSeconds + kSecondsPerDay)};
    const ZoneRule* chosen = nullptr;
    for (const ZoneRule& candidate : candidates) {
        const bool fits = RuleAt(wallSeconds - candidate.offsetSeconds).offsetSeconds == candidate.offsetSeconds;
        if (fits && (chosen == nullptr || !candidate.daylightSaving)) chosen = &candidate;
    }
    if (chosen == nullptr) chosen = candidates[0].daylightSaving ? &candidates[1] : &candidates[0];
    return TimeSpan(chosen->offsetSeconds * TimeSpan::TicksPerSecond);
}

}  // namespace platform
