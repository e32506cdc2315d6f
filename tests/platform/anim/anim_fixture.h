#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/scene/game_loop.h"

namespace anim_test {

// Builds controllers from JSON written in the test, their clips from a table of clip texts.
inline std::shared_ptr<const platform::AnimatorController> MakeController(
    const std::string& controller, const std::map<std::string, std::string>& clips) {
    return platform::AnimatorController::FromJson("Test", controller, "test controller", [&](const std::string& name) {
        auto found = clips.find(name);
        if (found == clips.end()) return std::shared_ptr<const platform::AnimationClip>();
        return std::make_shared<const platform::AnimationClip>(
            platform::AnimationClip::FromJson(name, found->second, "test clip " + name));
    });
}

// A headless loop stepped in frames of 0.1 s.
class AnimTest : public testing::Test {
protected:
    void Frames(int count) { loop.RunFrames(count, 0.1); }

    platform::GameLoop loop;
};

}  // namespace anim_test
