#pragma once

#include <cstdint>

namespace QARVO::Play::View {

// Where a camera shake stands in its life; an inactive one is dropped by the controller.
enum class ShakeState : int32_t {
    FadingIn = 0,
    FadingOut = 1,
    Sustained = 2,
    Inactive = 3,
};

}  // namespace QARVO::Play::View
