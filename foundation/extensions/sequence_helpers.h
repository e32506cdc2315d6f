#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/enum_reflection.h"

namespace Extensions {

// The number of set bits.
inline size_t CountTrue(const std::vector<bool>& bitArray) {
    size_t count = 0;
    for (bool bit : bitArray) count += bit ? 1 : 0;
    return count;
}

// The next member of an enumeration in ascending order of value (after the last, the first; a
// value no member has gives the first). Members that share a value each count as one step, so the
// next of the first of them is the same value.
template <platform::ReflectedEnum T>
T Next(T src) {
    return platform::EnumNext(src);
}

// Calls the action on every element in the sequence's order; a failure of the action ends the walk
// and propagates.
template <class Sequence, class Action>
void ForEach(Sequence&& source, Action&& action) {
    for (auto&& element : source) action(std::forward<decltype(element)>(element));
}

}  // namespace Extensions
