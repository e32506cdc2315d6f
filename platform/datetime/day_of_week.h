#pragma once

namespace platform {

// Days of the week numbered as the class library numbers them, Sunday first.
enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

}  // namespace platform
