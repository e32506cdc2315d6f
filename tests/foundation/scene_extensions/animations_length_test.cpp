/*
 * Checks the map from clip name to length that GetAnimationsLength reads off an animator. Each
 * controller is built from JSON text, and a loader callback makes its clips out of lengths listed
 * in the test. The controller is then set on the fixture's animator, and the returned optional is
 * compared with the expected map or expected to be empty.
 */
#include "foundation/extensions/animator_extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using platform::AnimationClip;
using platform::AnimatorController;
using Lengths = std::map<std::string, float>;

// A controller whose clips are found in `lengths` by name, in the order the states ask for them; a
// name asked for twice gets the next length listed for it.
std::shared_ptr<const AnimatorController> MakeController(const std::string& states,
                                                         std::map<std::string, std::vector<float>> lengths) {
    return AnimatorController::FromJson("Panel", R"({"states": )" + states + "}", "test controller",
                                        [&lengths](const std::string& name) {
                                            // A clip name that isn't listed makes `at` throw, and
                                            // each request uses up one length, so a name needs as
                                            // many lengths as there are states asking for it.
                                            std::vector<float>& left = lengths.at(name);
                                            const float length = left.front();
                                            left.erase(left.begin());
                                            return std::make_shared<const AnimationClip>(AnimationClip::FromJson(
                                                name, R"({"length": )" + std::to_string(length) + "}", "test clip"));
                                        });
}

class GetAnimationsLengthTest : public testing::Test {
protected:
    // Members are initialised in the order they are declared, so the loop has to stand before the
    // animator, whose initialiser already creates a scene object.
    platform::GameLoop loop;
    platform::Animator& animator = platform::SceneObject::Create("Panel").AddComponent<platform::Animator>();
};

TEST_F(GetAnimationsLengthTest, MapsEveryClipOfTheControllerToItsLength) {
    animator.SetController(MakeController(
        R"([{"name": "Idle"}, {"name": "Start", "clip": "Unlock_Start"}, {"name": "End", "clip": "Unlock_End"}])",
        {{"Unlock_Start", {1.5f}}, {"Unlock_End", {0.25f}}}));
    EXPECT_EQ(Extensions::GetAnimationsLength(animator), (Lengths{{"Unlock_Start", 1.5f}, {"Unlock_End", 0.25f}}));
}

TEST_F(GetAnimationsLengthTest, ALaterClipOfTheSameNameReplacesAnEarlierOne) {
    // Both states ask for Box: Open gets 0.5 and Reopen 0.8, and the one entry left for the name
    // holds 0.8.
    animator.SetController(MakeController(R"([{"name": "Open", "clip": "Box"}, {"name": "Reopen", "clip": "Box"}])",
                                          {{"Box", {0.5f, 0.8f}}}));
    EXPECT_EQ(Extensions::GetAnimationsLength(animator), (Lengths{{"Box", 0.8f}}));
}

TEST_F(GetAnimationsLengthTest, NoneWithoutAControllerOrWithoutClips) {
    EXPECT_FALSE(Extensions::GetAnimationsLength(animator).has_value());
    // Idle names no clip, so the loader has nothing to look up in the empty list, and the result
    // is an empty optional rather than an empty map.
    animator.SetController(MakeController(R"([{"name": "Idle"}])", {}));
    EXPECT_FALSE(Extensions::GetAnimationsLength(animator).has_value());
}

}  // namespace
