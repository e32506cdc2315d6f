#pragma once

#include "platform/datetime/time_span.h"

#include <cstdint>

namespace platform {

// The process's time zone, read through the C library (TZ, else the system's zone), so that a
// test or a player's device setting changes it for every conversion that follows.
class LocalTimeZone {
public:
    // The offset from UTC in force at a UTC instant given in ticks since 0001-01-01.
    static TimeSpan OffsetAtUtc(int64_t utcTicks);
    // The offset in force at a local wall-clock time. A time that a clock change repeats (autumn)
    // or skips (spring) has no single answer; both are read as standard time, the offset without
    // daylight saving.
    static TimeSpan OffsetAtLocal(int64_t localTicks);
};

}  // namespace platform
