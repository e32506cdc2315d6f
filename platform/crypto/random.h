#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

// The class library's seeded pseudo-random generator: Knuth's subtractive method, so that one seed
// always replays one sequence (battles and simulations depend on that).
// Not for secrets or identifiers: use CryptoRandom there.
class Random {
public:
    // Seeds from the clock and a process-wide counter, so two generators made at once still differ.
    Random();
    explicit Random(int32_t seed);

    // A non-negative value below INT32_MAX.
    int32_t Next();
    // A value in [0, maxValue); throws std::out_of_range when maxValue is negative.
    int32_t Next(int32_t maxValue);
    // A value in [minValue, maxValue); throws std::invalid_argument when minValue > maxValue.
    int32_t Next(int32_t minValue, int32_t maxValue);
    // A value in [0, 1).
    double NextDouble();
    void NextBytes(std::span<uint8_t> buffer);
    double Sample();

private:
    int32_t InternalSample();
    // Spans the whole unsigned 32-bit range, which one sample below INT32_MAX cannot.
    double GetSampleForLargeRange();

    std::array<int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace platform
