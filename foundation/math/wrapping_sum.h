#pragma once

#include <type_traits>

// Amounts add up the way the stored numbers did on the device: a sum past the type's range wraps
// instead of being undefined.
template <class T>
    requires std::is_integral_v<T>
constexpr T WrappingSum(T left, T right) {
    using Unsigned = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<Unsigned>(left) + static_cast<Unsigned>(right));
}
