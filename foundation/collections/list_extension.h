#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/random/thread_local_random.h"
#include "platform/crypto/random.h"

// List helpers: a random element and an in-place shuffle, an absent-or-empty test, a swap and an
// add-or-replace.
//
// The random forms come in two kinds. A battle passes its world's seeded generator, so that a
// battle replays from its seed; the lobby's forms draw from the calling thread's ThreadLocalRandom.
class ListExtension {
public:
    // T's default for an empty list; the only element of a one-element list without a draw;
    // otherwise the element at the generator's next integer below the count.
    template <class T>
    static T Random(const std::vector<T>& list, platform::Random& random) {
        return RandomElement(list, [&](int32_t count) { return random.Next(0, count); });
    }
    template <class T>
    static T Random(const std::vector<T>& list) {
        return RandomElement(list, [](int32_t count) { return QARVO::Utill::RandomLib::ThreadLocalRandom::Range(0, count); });
    }

    // Shuffles in place from the back, one draw per element but the first: n - 1 draws.
    template <class T>
    static void Shuffle(std::vector<T>& list, platform::Random& random) {
        ShuffleWith(list, [&](int32_t count) { return random.Next(0, count); });
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        ShuffleWith(list, [](int32_t count) { return QARVO::Utill::RandomLib::ThreadLocalRandom::Range(0, count); });
    }

    template <class T>
    static bool IsNullOrEmpty(const std::optional<std::vector<T>>& list) {
        return !list || list->empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }

    // Throws std::out_of_range for an index outside the list.
    template <class T>
    static void Swap(std::vector<T>& list, int32_t index1, int32_t index2) {
        std::swap(list.at(CheckedIndex(index1)), list.at(CheckedIndex(index2)));
    }

    // Replaces the first element that matches, or appends when none does.
    template <class T, class Predicate>
    static void AddOrUpdate(std::vector<T>& list, T value, Predicate match) {
        for (auto& element : list) {
            if (match(element)) {
                element = std::move(value);
                return;
            }
        }
        list.push_back(std::move(value));
    }

    // The current UTC time in ticks of 100 ns since the start of year 1.
    static int64_t GetSeed();
    // A new generator with a seed that differs from run to run.
    static platform::Random GetRandom();

private:
    template <class T, class Draw>
    static T RandomElement(const std::vector<T>& list, Draw draw) {
        if (list.empty()) return T{};
        if (list.size() == 1) return list.front();
        return list[static_cast<size_t>(draw(static_cast<int32_t>(list.size())))];
    }

    template <class T, class Draw>
    static void ShuffleWith(std::vector<T>& list, Draw draw) {
        for (auto remaining = static_cast<int32_t>(list.size()); remaining > 1;) {
            const auto chosen = static_cast<size_t>(draw(remaining));
            --remaining;
            std::swap(list[chosen], list[static_cast<size_t>(remaining)]);
        }
    }

    static size_t CheckedIndex(int32_t index) {
        if (index < 0) throw std::out_of_range("ListExtension.Swap: negative index");
        return static_cast<size_t>(index);
    }
};
