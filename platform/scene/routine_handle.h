#pragma once

#include <cstdint>

namespace platform {

// Names one started frame routine so that it can be stopped. Ids are never reused, so a handle
// to a routine that has ended simply stops nothing. The empty handle names no routine.
struct RoutineHandle {
    uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace platform
