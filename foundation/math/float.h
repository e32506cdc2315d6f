#pragma once

// Tolerance tests on single-precision numbers.
class Float {
public:
    // Within the smallest single-precision value of each other.
    static bool EqualValue(float v, float other);
    static float Clamp01(float value);
};
