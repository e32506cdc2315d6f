#include "player/db/document_fields.h"

#include <string>

#include "platform/datetime/time_span.h"

namespace QARVO::Model::DB::document_detail {

namespace {

constexpr int64_t kTicksPerMicrosecond = 10;
const int64_t kEpochTicks = platform::DateTime::UnixEpoch.Ticks();

}  // namespace

void ThrowMismatch(std::string_view expected, const platform::Value& value) {
    throw JsonReadError("expected " + std::string(expected) + ", found " + std::string(platform::ValueTypeName(value.Type())));
}

void ExpectType(const platform::Value& value, platform::ValueType type, std::string_view expected) {
    if (value.Type() != type) ThrowMismatch(expected, value);
}

platform::Value FromDateTime(platform::DateTime time) {
    return platform::Value(platform::Timestamp{(time.Ticks() - kEpochTicks) / kTicksPerMicrosecond});
}

platform::DateTime ToDateTime(platform::Timestamp timestamp) {
    constexpr int64_t kMinMicroseconds = -621'355'968'000'000'000 / kTicksPerMicrosecond;
    constexpr int64_t kMaxMicroseconds = (platform::DateTime::MaxTicks - 621'355'968'000'000'000) / kTicksPerMicrosecond;
    if (timestamp.microseconds <= kMinMicroseconds) return platform::DateTime(0, platform::DateTimeKind::Utc);
    if (timestamp.microseconds >= kMaxMicroseconds) return platform::DateTime(platform::DateTime::MaxTicks, platform::DateTimeKind::Utc);
    return platform::DateTime(kEpochTicks + timestamp.microseconds * kTicksPerMicrosecond, platform::DateTimeKind::Utc);
}

}  // namespace QARVO::Model::DB::document_detail
