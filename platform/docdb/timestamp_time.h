#pragma once

#include "platform/datetime/date_time.h"
#include "platform/docdb/value.h"

namespace platform {

// A stored timestamp as a UTC date-time, clamped to the date-time range (a timestamp before year 1
// reads as the minimum, one past the maximum as the maximum).
DateTime TimestampToDateTime(Timestamp timestamp);
// A date-time as a stored timestamp, in whole microseconds since the Unix epoch.
Timestamp DateTimeToTimestamp(DateTime time);

}  // namespace platform
