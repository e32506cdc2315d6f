#pragma once

#include <cstdint>

namespace QARVO::Play::GSystem {

// The world's generator: 32-bit xorshift with the shifts 13 left, 17 right, 5 left. Every draw
// gives the state as it was and then steps it, so a seed is never drawn itself; a state of 0 stays
// 0 and every draw gives 0.
//
// Battle rules depend on the exact sequence of a seed, so the arithmetic is spelled out below and
// is in unsigned integers wherever it may wrap.
class XorShiftRandom {
public:
    static uint32_t Step(uint32_t state);

    // The state becomes one step from the seed.
    void Seed(uint32_t seed) { state_ = Step(seed); }
    uint32_t State() const { return state_; }
    uint32_t Draw();

    // min + ((draw × (max − min)) >> 32), with max − min unsigned: in [min, max) when max > min,
    // min when they are equal.
    int32_t NextInt(int32_t min, int32_t max);
    // The upper 23 bits of a draw as the mantissa of a float in [1, 2), minus 1: [0, 1) in steps of 2^-23.
    float NextFloat();
    float NextFloat(float max);
    float NextFloat(float min, float max);
    // Two draws a then b: the mantissa (a << 20) xor b of a double in [1, 2), minus 1, scaled.
    double NextDouble(double min, double max);
    // Two draws, the first high, make 64 bits; min plus the upper half of their product with max − min.
    int64_t NextLong(int64_t min, int64_t max);

private:
    uint32_t state_ = 0;
};

}  // namespace QARVO::Play::GSystem
