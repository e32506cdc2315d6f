/*
 * Provides two-component float arithmetic by value, with compound assignment built on the plain
 * operators.
 */
#pragma once

namespace platform {

// A point, offset or size on the drawing plane.
struct Vector2 {
    float x = 0;
    float y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend Vector2 operator*(Vector2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend Vector2 operator*(float factor, Vector2 v) { return {v.x * factor, v.y * factor}; }
    friend Vector2 operator/(Vector2 v, float divisor) { return {v.x / divisor, v.y / divisor}; }
    Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    // Exact float comparison, so sums reached by different routes may compare unequal after
    // rounding.
    friend bool operator==(Vector2 a, Vector2 b) = default;

    // Component by component.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not clamped: from 0 to 10, t = 1.5 gives 15. At t = 1 rounding can leave the result
    // slightly off b.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
};

}  // namespace platform
