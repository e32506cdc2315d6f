/*
 * Recomputes Utc from a stored base on each Follow, so rounding to ticks does not accumulate.
 */
#include "foundation/time/server_time.h"

#include "foundation/time/date_time_extension.h"

namespace {

constexpr int64_t kNanosecondsPerTick = 100;

}  // namespace

void ServerTime::SetServerTime(platform::DateTime utc, platform::TimeSpan offset) {
    Utc = utc;
    Offset = offset;
    setUtc_ = utc;
    elapsedAtSet_ = elapsed_;
}

void ServerTime::Follow(std::chrono::nanoseconds elapsed) {
    elapsed_ = elapsed;
    // 250 ns since the base gives 2 ticks; the leftover 50 ns still count next time.
    Utc = setUtc_.AddTicks((elapsed_ - elapsedAtSet_).count() / kNanosecondsPerTick);
}

platform::DateTime ServerTime::Local() const { return DateTimeExtension::ToLocalTime(Utc, Offset); }
