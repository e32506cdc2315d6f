#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/game_loop.h"
#include "platform/tween/tweens.h"

namespace tween_test {

using Journal = std::vector<std::string>;

// A headless loop stepped in frames of 0.1 s, and a journal for callbacks.
class TweenTest : public testing::Test {
protected:
    static constexpr double kFrame = 0.1;

    void Frames(int count) { loop.RunFrames(count, kFrame); }
    std::function<void()> Note(std::string entry) {
        return [this, entry] { journal.push_back(entry); };
    }

    platform::GameLoop loop;
    Journal journal;
};

// A float the tweens write to through a setter.
struct Value {
    float current = 0;

    std::function<float()> Getter() {
        return [this] { return current; };
    }
    std::function<void(float)> Setter() {
        return [this](float value) { current = value; };
    }
};

}  // namespace tween_test
