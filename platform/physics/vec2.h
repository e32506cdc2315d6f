#pragma once

namespace platform {

// A 2D point, offset, size or velocity of the physics layer.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

}  // namespace platform
