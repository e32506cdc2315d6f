#pragma once

#include "platform/datetime/date_time.h"
#include "platform/datetime/time_span.h"

#include <ostream>

#include "support/scoped_time_zone.h"

// GoogleTest finds these by argument-dependent lookup, so failures show readable values.
namespace platform {

inline const char* KindName(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Utc: return "Utc";
        case DateTimeKind::Local: return "Local";
        case DateTimeKind::Unspecified: break;
    }
    return "Unspecified";
}

inline void PrintTo(const DateTime& value, std::ostream* out) {
    *out << value.ToString("yyyy-MM-ddTHH:mm:ss.fffffff") << " (" << KindName(value.Kind()) << ")";
}

inline void PrintTo(const TimeSpan& value, std::ostream* out) { *out << value.ToString(); }

}  // namespace platform

namespace platform::testing {

// Nine hours ahead of UTC all year.
inline constexpr const char* kNineHoursAhead = "XST-9";
// Five hours behind UTC, four in summer: clocks skip 02:00-03:00 on 2024-03-10 and repeat
// 01:00-02:00 on 2024-11-03.
inline constexpr const char* kEasternWithSummerTime = "EST5EDT,M3.2.0,M11.1.0";

}  // namespace platform::testing
