/*
 * Replays a fixed number sequence from a 32-bit seed by subtracting lagged entries of a table. The
 * seed constructor fills and stirs slots 1 to 55, and InternalSample then advances two cursors and
 * overwrites one slot per draw. The public draws differ only in how they scale that result, so the
 * number and order of draws are part of the reproducible sequence. Nothing here locks, so threads
 * sharing one instance must synchronize.
 */
#include "platform/crypto/random.h"

#include <atomic>
#include <chrono>
#include <limits>
#include <stdexcept>

namespace platform {
namespace {

constexpr int32_t MBIG = std::numeric_limits<int32_t>::max();
constexpr int32_t MSEED = 161803398;

// The generator's reference arithmetic is 32-bit and wraps; signed overflow is undefined in C++,
// so the subtraction is done unsigned and converted back (modular since C++20).
int32_t WrappingSubtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t ClockSeed() {
    static std::atomic<uint32_t> counter{0};
    const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The counter's odd multiplier gives successive calls different addends even when the clock
    // has not moved.
    const uint32_t mixed = static_cast<uint32_t>(ticks ^ (ticks >> 32)) + counter.fetch_add(1) * 0x9E3779B9u;
    return static_cast<int32_t>(mixed);
}

}  // namespace

Random::Random() : Random(ClockSeed()) {}

Random::Random(int32_t seed) {
    // Negating INT32_MIN would overflow, so it maps to MBIG. A seed and its negative yield the
    // same sequence.
    const int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? MBIG : (seed < 0 ? -seed : seed);
    int32_t mj = MSEED - subtraction;
    seedArray_[55] = mj;
    int32_t mk = 1;
    int ii = 0;
    for (int i = 1; i < 55; ++i) {
        // Stepping by 21 modulo 55 visits 21, 42, 8, 29 and so on, reaching slots 1 to 54 once
        // each because 21 and 55 share no factor. Slot 0 stays unused.
        ii += 21;
        if (ii >= 55) ii -= 55;
        seedArray_[ii] = mk;
        mk = WrappingSubtract(mj, mk);
        if (mk < 0) mk += MBIG;
        mj = seedArray_[ii];
    }
    for (int pass = 1; pass < 5; ++pass) {
        for (int i = 1; i < 56; ++i) {
            // The partner slot lies 31 places ahead, wrapping inside 1 to 55: slot 1 pairs with
            // 32, slot 25 with 1. Updates happen in place, so the loop order affects the sequence.
            int n = i + 30;
            if (n >= 55) n -= 55;
            seedArray_[i] = WrappingSubtract(seedArray_[i], seedArray_[1 + n]);
            if (seedArray_[i] < 0) seedArray_[i] += MBIG;
        }
    }
}

int32_t Random::InternalSample() {
    int next = inext_ + 1;
    if (next >= 56) next = 1;
    int nextp = inextp_ + 1;
    if (nextp >= 56) nextp = 1;
    int32_t result = WrappingSubtract(seedArray_[next], seedArray_[nextp]);
    // MBIG is lowered by one because Sample divides by MBIG and must stay below 1.
    if (result == MBIG) --result;
    if (result < 0) result += MBIG;
    seedArray_[next] = result;
    inext_ = next;
    inextp_ = nextp;
    return result;
}

double Random::Sample() { return InternalSample() * (1.0 / MBIG); }

double Random::GetSampleForLargeRange() {
    int32_t result = InternalSample();
    // The second draw supplies only the sign. Swapping or dropping either draw would change the
    // values that follow for a given seed.
    const bool negative = InternalSample() % 2 == 0;
    if (negative) result = -result;
    double sample = result;
    sample += MBIG - 1;
    sample /= 2.0 * static_cast<uint32_t>(MBIG) - 1;
    return sample;
}

int32_t Random::Next() { return InternalSample(); }

int32_t Random::Next(int32_t maxValue) {
    if (maxValue < 0) throw std::out_of_range("Random::Next: maxValue must not be negative");
    // A maxValue of 0 returns 0 but still uses up one draw.
    return static_cast<int32_t>(Sample() * maxValue);
}

int32_t Random::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) throw std::invalid_argument("Random::Next: minValue must not exceed maxValue");
    // The difference needs 64 bits: INT32_MIN to INT32_MAX spans 4294967295. Ranges up to MBIG
    // cost one draw, wider ones two.
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range <= MBIG) return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
    return static_cast<int32_t>(static_cast<int64_t>(GetSampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double Random::NextDouble() { return Sample(); }

void Random::NextBytes(std::span<uint8_t> buffer) {
    // Each byte takes a full generator step and keeps its low eight bits.
    for (auto& byte : buffer) byte = static_cast<uint8_t>(InternalSample());
}

}  // namespace platform
