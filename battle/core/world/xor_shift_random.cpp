/*
 * Turns raw 32-bit draws into ranged integers and floats by multiplying and by building mantissas,
 * without modulo or rejection. NextInt and NextFloat take one draw, NextDouble and NextLong take
 * two, so swapping a one-draw call for a two-draw one shifts the results that come after it.
 */
#include "battle/core/world/xor_shift_random.h"

#include <bit>

namespace QARVO::Play::GSystem {

uint32_t XorShiftRandom::Step(uint32_t state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

uint32_t XorShiftRandom::Draw() {
    const uint32_t drawn = state_;
    state_ = Step(state_);
    return drawn;
}

int32_t XorShiftRandom::NextInt(int32_t min, int32_t max) {
    const uint32_t range = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    // Widening to 64 bits keeps the product whole: a draw of 0x80000000 with min 10 and max 20
    // gives offset 5, so 15.
    const auto offset = static_cast<uint32_t>((static_cast<uint64_t>(Draw()) * range) >> 32);
    return static_cast<int32_t>(static_cast<uint32_t>(min) + offset);
}

float XorShiftRandom::NextFloat() {
    const uint32_t bits = 0x3F800000u | (Draw() >> 9);
    return std::bit_cast<float>(bits) - 1.0F;
}

float XorShiftRandom::NextFloat(float max) { return NextFloat() * max; }

float XorShiftRandom::NextFloat(float min, float max) { return min + (max - min) * NextFloat(); }

double XorShiftRandom::NextDouble(double min, double max) {
    // The draws are separate statements so that their order is fixed.
    const uint64_t high = Draw();
    const uint64_t low = Draw();
    const uint64_t bits = 0x3FF0000000000000ull | ((high << 20) ^ low);
    return min + (max - min) * (std::bit_cast<double>(bits) - 1.0);
}

int64_t XorShiftRandom::NextLong(int64_t min, int64_t max) {
    const uint64_t high = Draw();
    const uint64_t value = (high << 32) | Draw();
    const uint64_t range = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    const auto offset = static_cast<uint64_t>((static_cast<unsigned __int128>(value) * range) >> 64);
    return static_cast<int64_t>(static_cast<uint64_t>(min) + offset);
}

}  // namespace QARVO::Play::GSystem
