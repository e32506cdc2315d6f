/*
 * Converts between microseconds since the Unix epoch and DateTime ticks of 100 ns, using the
 * epoch's own tick count as the offset.
 */
#include "platform/docdb/timestamp_time.h"

namespace platform {
namespace {

constexpr int64_t kTicksPerMicrosecond = 10;

int64_t EpochTicks() { return DateTime::UnixEpoch.Ticks(); }

}  // namespace

DateTime TimestampToDateTime(Timestamp timestamp) {
    constexpr int64_t kMinMicroseconds = -621'355'968'000'000'000 / kTicksPerMicrosecond;
    constexpr int64_t kMaxMicroseconds = (DateTime::MaxTicks - 621'355'968'000'000'000) / kTicksPerMicrosecond;
    // Clamping before the multiplication below keeps the product and the sum within int64.
    if (timestamp.microseconds <= kMinMicroseconds) return DateTime(0, DateTimeKind::Utc);
    if (timestamp.microseconds >= kMaxMicroseconds) return DateTime(DateTime::MaxTicks, DateTimeKind::Utc);
    return DateTime(EpochTicks() + timestamp.microseconds * kTicksPerMicrosecond, DateTimeKind::Utc);
}

// Division drops a part microsecond toward zero: 19 ticks after the epoch give 1, 19 before it
// give -1.
Timestamp DateTimeToTimestamp(DateTime time) { return Timestamp{(time.Ticks() - EpochTicks()) / kTicksPerMicrosecond}; }

}  // namespace platform
