#pragma once

namespace platform {

// A position or scale in scene space. The game is 2D: x and y matter, z only orders depth.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 v, float factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
};

}  // namespace platform
