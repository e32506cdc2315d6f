#pragma once

#include <cstdint>
#include <vector>

#include "foundation/random/weighted_choice.h"

namespace QARVO::Utill::RandomLib {

// Random numbers for the rules that roll on the device outside a battle (drops, amplification
// success, random reward sets). Each thread draws from a generator of its own, created on its
// first draw with the next seed of a counter that starts at the millisecond tick count, so it needs
// no lock. A battle never draws from here: it must replay from its seed.
class ThreadLocalRandom {
public:
    // The calling thread's next integer in [0, 2^31 - 1).
    static int32_t Rand();
    // Uniform in [start, end); start when equal; throws std::out_of_range when start > end.
    static int32_t Range(int32_t start, int32_t end);
    // (end - start) * u + start with u the thread's next double in [0, 1).
    static double Range(double start, double end);

    // A key picked in proportion to its weight, trying keys in the table's order; throws
    // std::out_of_range "[Choose] no one chosen : n" when none is chosen.
    template <WeightMap Table>
    static WeightTableKey<Table> Choose(const Table& table) {
        return ChooseWeighted(table, [](double start, double end) { return Range(start, end); });
    }

    // A uniformly chosen element; throws std::out_of_range "[Choose] no one chosen : 0" for an empty list.
    template <class T>
    static const T& Choose(const std::vector<T>& table) {
        const auto index = static_cast<size_t>(Range(0.0, static_cast<double>(table.size())));
        if (index >= table.size()) throw NoOneChosen(table.size());
        return table[index];
    }
};

}  // namespace QARVO::Utill::RandomLib
