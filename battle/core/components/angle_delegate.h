#pragma once

#include <functional>
#include <optional>

namespace QARVO::Play {

// Where something faces now, in degrees, or none when it cannot say (its mover is gone).
using AngleDelegate = std::function<std::optional<float>()>;

}  // namespace QARVO::Play
