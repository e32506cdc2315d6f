#pragma once

namespace platform {

// Whether a DateTime is a UTC time, a local time of the process's time zone, or neither said.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

}  // namespace platform
