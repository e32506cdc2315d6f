#pragma once

#include <cstdint>

#include "foundation/random/weighted_choice.h"
#include "platform/crypto/random.h"

namespace QARVO::Utill::RandomLib {

// A generator object whose sequence follows from the seed the caller gives. Not shared between threads.
class FixedSeedRandom {
public:
    explicit FixedSeedRandom(int32_t seed) : _random(seed) {}

    double NextDouble() { return _random.NextDouble(); }
    // (end - start) * u + start with u the next double in [0, 1).
    double Range(double start, double end) { return (end - start) * _random.NextDouble() + start; }

    // As ThreadLocalRandom::Choose over a weight table, drawing from this generator.
    template <WeightMap Table>
    WeightTableKey<Table> Choose(const Table& table) {
        return ChooseWeighted(table, [this](double start, double end) { return Range(start, end); });
    }

private:
    platform::Random _random;
};

}  // namespace QARVO::Utill::RandomLib
