#pragma once

#include <string>
#include <string_view>

#include "platform/format/decimal_digits.h"

namespace platform {

// Lays `number` out in a custom numeric pattern, invariant culture:
// '0' (digit or zero) and '#' (digit if significant) placeholders, '.' the point, ',' between integer
// placeholders groups by thousands and right before the point divides by 1000 each, '%' multiplies by 100
// and '‰' by 1000, "E+0"-style exponents, 'quoted' or "quoted" literals, '\' escapes the next character,
// and up to three ';' sections: positive; negative; zero (an empty or missing section falls back to the first).
// Rounds half away from zero on the digits given; a negative value that rounds to zero takes the zero section.
std::string FormatCustomNumber(DecimalDigits number, std::string_view pattern);

}  // namespace platform
