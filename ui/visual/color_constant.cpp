/*
 * Compares two colours channel by channel after converting each to a byte, so differences too
 * small to change a byte do not count.
 */
#include "ui/visual/color_constant.h"

namespace UI {

bool ColorConstant::CompareColors(platform::Color a, platform::Color b) {
    using platform::Color;
    return Color::ToByte(a.r) == Color::ToByte(b.r) && Color::ToByte(a.g) == Color::ToByte(b.g) &&
           Color::ToByte(a.b) == Color::ToByte(b.b) && Color::ToByte(a.a) == Color::ToByte(b.a);
}

}  // namespace UI
