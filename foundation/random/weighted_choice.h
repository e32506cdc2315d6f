#pragma once

#include <cstddef>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace QARVO::Utill::RandomLib {

// The key type of a weight table: any range of (key, weight) pairs, such as a map or a vector of
// pairs. The order of the range is the order in which keys are tried.
template <class Table>
using WeightTableKey = std::remove_cvref_t<typename std::ranges::range_value_t<Table>::first_type>;

// A map from keys to weights (std::map, std::unordered_map or any type shaped like them), as the
// generators' Choose takes it; a plain list of pairs is a list to choose an element from instead.
template <class Table>
concept WeightMap = std::ranges::range<Table> && requires { typename Table::mapped_type; };

// Failure of a choice that finds nothing to choose, in the form the game logs it.
inline std::out_of_range NoOneChosen(size_t entries) {
    return std::out_of_range("[Choose] no one chosen : " + std::to_string(entries));
}

// Picks a key in proportion to its weight. `range(0, sum)` draws the point in [0, sum) from the
// caller's generator; the first key whose running total passes it strictly wins, so a key of
// weight 0 is never chosen. Throws std::out_of_range when nothing is chosen (an empty table,
// all weights 0, or a weight that is not a number).
template <class Table, class RangeDraw>
WeightTableKey<Table> ChooseWeighted(const Table& table, RangeDraw&& range) {
    double sum = 0;
    size_t entries = 0;
    for (const auto& [key, weight] : table) {
        sum += weight;
        ++entries;
    }
    const double point = range(0.0, sum);
    double total = 0;
    for (const auto& [key, weight] : table) {
        total += weight;
        if (point < total) return key;
    }
    throw NoOneChosen(entries);
}

}  // namespace QARVO::Utill::RandomLib
