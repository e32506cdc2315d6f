#pragma once

// A position, direction or offset on the battle's plane, in single precision.
struct Vector2 {
    float x = 0;
    float y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend bool operator==(Vector2 a, Vector2 b) = default;
};
