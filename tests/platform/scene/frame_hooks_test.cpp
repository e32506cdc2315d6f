#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/clock.h"
#include "platform/scene/game_loop.h"
#include "tests/platform/scene/recorder.h"

using namespace platform;
using namespace scene_test;

namespace {

// Writes "object:Update" to a journal; the override is private.
class Walker : public Component {
public:
    explicit Walker(Journal& journal) : journal_(journal) {}

private:
    void Update() override { journal_.push_back(Name() + ":Update"); }
    Journal& journal_;
};

// Takes its only hook from its base.
class Runner final : public Walker {
public:
    using Walker::Walker;
};

// Writes "object:LateUpdate"; the override is protected.
class Follower : public Component {
public:
    explicit Follower(Journal& journal) : journal_(journal) {}

protected:
    void LateUpdate() override { journal_.push_back(Name() + ":LateUpdate"); }

private:
    Journal& journal_;
};

class PublicFixed : public Component {
public:
    void FixedUpdate() override {}
};

constexpr uint8_t kEveryHook = Component::kFixedUpdateHook | Component::kUpdateHook | Component::kLateUpdateHook;
static_assert(Component::FrameHooksOf<Component>() == 0);
static_assert(Component::FrameHooksOf<Plain>() == 0);
static_assert(Component::FrameHooksOf<Walker>() == Component::kUpdateHook);
static_assert(Component::FrameHooksOf<Runner>() == Component::kUpdateHook);
static_assert(Component::FrameHooksOf<Follower>() == Component::kLateUpdateHook);
static_assert(Component::FrameHooksOf<PublicFixed>() == Component::kFixedUpdateHook);
static_assert(Component::FrameHooksOf<Recorder>() == kEveryHook);

constexpr double kFixedStepFrame = Clock::kFixedStep.count() / 1e9;

// Components of types with and without each hook, mixed: every hook still reaches its components in
// creation order (a hook taken from a base included), one added during a walk joins from the next
// frame, and one destroyed is no longer reached.
TEST(FrameHooks, EachWalkReachesTheComponentsWithTheHookInCreationOrder) {
    Journal journal;
    GameLoop loop;
    auto& first = SceneObject::Create("a").AddComponent<Walker>(journal);
    SceneObject& b = SceneObject::Create("b");
    b.AddComponent<Plain>();
    auto& recorder = b.AddComponent<Recorder>(journal);
    SceneObject::Create("c").AddComponent<Follower>(journal);
    SceneObject::Create("d").AddComponent<Runner>(journal);
    loop.RunFrames(1, 0);
    recorder.react = [&journal, added = false](Recorder&, std::string_view hook) mutable {
        if (hook != "Update" || added) return;
        added = true;
        SceneObject::Create("e").AddComponent<Walker>(journal);
    };
    journal.clear();
    loop.RunFrames(1, kFixedStepFrame);
    EXPECT_EQ(journal, (Journal{"b:FixedUpdate", "a:Update", "b:Update", "d:Update", "b:LateUpdate", "c:LateUpdate"}));

    journal.clear();
    loop.RunFrames(1, 0);
    EXPECT_EQ(journal, (Journal{"a:Update", "b:Update", "d:Update", "e:Update", "b:LateUpdate", "c:LateUpdate"}));

    journal.clear();
    Destroy(&first);
    recorder.SetEnabled(false);
    loop.RunFrames(1, 0);
    EXPECT_EQ(journal, (Journal{"b:OnDisable", "d:Update", "e:Update", "c:LateUpdate"}));
}

}  // namespace
