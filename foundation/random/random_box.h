#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/crypto/random.h"

namespace QARVO::Utill::Lib {

// A box of balls drawn from the front in a shuffled order. The caller passes the generator for
// every shuffle, so a battle's boxes follow from the battle's seed; the box never makes one.
// Equal values are separate balls.
template <class T>
class RandomBox {
public:
    int32_t TotalCount() const { return static_cast<int32_t>(randomItemList.size()); }
    bool IsEmpty() const { return randomItemList.empty(); }

    void Clear() { randomItemList.clear(); }

    // Appends `count` copies of `value`, then reshuffles the whole box (the balls already in it
    // included), taking exactly one draw per ball. A count of 0 or less changes nothing and draws nothing.
    void PushBall(platform::Random& random, int32_t count, const T& value) {
        if (count <= 0) return;
        randomItemList.insert(randomItemList.end(), static_cast<size_t>(count), value);
        Shuffle(random);
    }

    // Appends one ball without shuffling.
    void PushBall(const T& value) { randomItemList.push_back(value); }

    // Takes the front ball out; false and T's default when the box is empty.
    bool PopBall(T& outT) {
        if (IsEmpty()) return Nothing(outT);
        outT = std::move(randomItemList.front());
        randomItemList.erase(randomItemList.begin());
        return true;
    }

    // Gives the front ball and moves it to the end, so repeated calls cycle through the box.
    bool PopAndPushBall(T& outT) {
        if (IsEmpty()) return Nothing(outT);
        outT = randomItemList.front();
        std::rotate(randomItemList.begin(), randomItemList.begin() + 1, randomItemList.end());
        return true;
    }

    // Gives the front ball, then swaps it with the ball at a random position (possibly itself).
    bool PopAndPushBall(platform::Random& random, T& outT) {
        if (IsEmpty()) return Nothing(outT);
        outT = randomItemList.front();
        const auto other = static_cast<size_t>(random.Next(0, TotalCount()));
        std::swap(randomItemList[0], randomItemList[other]);
        return true;
    }

    // Removes the first matching ball, up to `count` times; false when the matches run out first.
    // A count of 0 or less removes nothing and gives true.
    bool RemoveBall(const std::function<bool(const T&)>& match, int32_t count) {
        for (int32_t removed = 0; removed < count; ++removed) {
            auto found = std::find_if(randomItemList.begin(), randomItemList.end(), match);
            if (found == randomItemList.end()) return false;
            randomItemList.erase(found);
        }
        return true;
    }

    // The balls in draw order, front first.
    const std::vector<T>& Balls() const { return randomItemList; }

private:
    static bool Nothing(T& outT) {
        outT = T{};
        return false;
    }

    // Walks from the back, swapping each place with one at or before it: n draws for n balls,
    // the last one below 1, which fixes how far each push advances the caller's generator.
    void Shuffle(platform::Random& random) {
        for (int32_t place = TotalCount() - 1; place >= 0; --place) {
            const auto chosen = static_cast<size_t>(random.Next(place + 1));
            std::swap(randomItemList[chosen], randomItemList[static_cast<size_t>(place)]);
        }
    }

    std::vector<T> randomItemList;
};

}  // namespace QARVO::Utill::Lib
