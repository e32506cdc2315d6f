#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

namespace platform {

// What a tween can animate: numbers, and value types whose members are numbers, found by their member
// names (x, y and z for positions, sizes and scales; r, g, b and a for colours). So the tween machinery
// needs no header of the types it animates.
template <class T>
concept ColourValue = requires(T value) {
    value.r;
    value.g;
    value.b;
    value.a;
};

template <class T>
concept Vector3Value = requires(T value) {
    value.x;
    value.y;
    value.z;
};

template <class T>
concept Vector2Value = requires(T value) {
    value.x;
    value.y;
} && !Vector3Value<T>;

// One channel at `t` of the way from `from` to `to`; `t` may lie outside 0..1 (an overshooting ease).
// Whole-number channels (8-bit colours) round and stay inside their range.
template <class Number>
Number LerpNumber(Number from, Number to, float t) {
    const double value = static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * t;
    if constexpr (std::integral<Number>) {
        const double low = static_cast<double>(std::numeric_limits<Number>::lowest());
        const double high = static_cast<double>(std::numeric_limits<Number>::max());
        return static_cast<Number>(std::clamp(std::round(value), low, high));
    } else {
        return static_cast<Number>(value);
    }
}

template <class T>
    requires std::is_arithmetic_v<T>
T LerpValue(T from, T to, float t) {
    return LerpNumber(from, to, t);
}

template <ColourValue T>
T LerpValue(T from, T to, float t) {
    T value = from;
    value.r = LerpNumber(from.r, to.r, t);
    value.g = LerpNumber(from.g, to.g, t);
    value.b = LerpNumber(from.b, to.b, t);
    value.a = LerpNumber(from.a, to.a, t);
    return value;
}

template <Vector3Value T>
T LerpValue(T from, T to, float t) {
    T value = from;
    value.x = LerpNumber(from.x, to.x, t);
    value.y = LerpNumber(from.y, to.y, t);
    value.z = LerpNumber(from.z, to.z, t);
    return value;
}

template <Vector2Value T>
T LerpValue(T from, T to, float t) {
    T value = from;
    value.x = LerpNumber(from.x, to.x, t);
    value.y = LerpNumber(from.y, to.y, t);
    return value;
}

template <class T>
concept Tweenable = std::copyable<T> && requires(T from, T to, float t) {
    { LerpValue(from, to, t) } -> std::same_as<T>;
};

}  // namespace platform
