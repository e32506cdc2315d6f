/*
 * Checks which lifecycle hooks a component receives, and in what order, from being added to being
 * torn down. Most cases sit in a table: each acts on a fresh loop and journal, and one
 * parameterised test compares the whole journal, so a missing, extra or misplaced hook fails. Some
 * cases push "--" to separate what happened before a step from what came after it. Separate tests
 * cover a hook that throws and the end of the loop itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "tests/platform/scene/recorder.h"

using namespace platform;
using namespace scene_test;

namespace {

constexpr double kOneFixedStep = 0.02;
// A frame of no length runs no fixed step.
constexpr double kNoFixedStep = 0;

struct LifecycleCase {
    const char* name;
    // Called with the loop already current, so it can create objects straight away.
    std::function<void(GameLoop&, Journal&)> act;
    Journal expected;
};

const LifecycleCase kLifecycleCases[] = {
    {"AddedToActiveObjectWakesAtOnceAndStartsBeforeTheFirstFixedUpdate",
     [](GameLoop& loop, Journal& journal) {
         SceneObject::Create("a").AddComponent<Recorder>(journal);
         // What stands before this mark ran inside AddComponent, without any frame.
         journal.push_back("--");
         loop.RunFrames(1, kOneFixedStep);
     },
     {"a:Awake", "a:OnEnable", "--", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}},
    {"AddedToInactiveObjectWaitsForActivation",
     [](GameLoop& loop, Journal& journal) {
         SceneObject& object = SceneObject::Create("a");
         // Must come before AddComponent, or the component would wake at once.
         object.SetActive(false);
         object.AddComponent<Recorder>(journal);
         loop.RunFrames(1, kNoFixedStep);
         journal.push_back("--");
         object.SetActive(true);
         loop.RunFrames(1, kNoFixedStep);
     },
     {"--", "a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}},
    {"DisabledComponentWakesButStartsOnlyOnceEnabled",
     [](GameLoop& loop, Journal& journal) {
         // Awake needs only an active object, while OnEnable and Start also need the component to
         // be enabled.
         auto& recorder = SceneObject::Create("a").AddComponent<Recorder>(journal, Recorder::Starts::Disabled);
         loop.RunFrames(1, kNoFixedStep);
         journal.push_back("--");
         recorder.SetEnabled(true);
         // Two frames, to show that Start runs once while the updates repeat.
         loop.RunFrames(2, kNoFixedStep);
     },
     {"a:Awake", "--", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}},
    {"DeactivatingTheParentDisablesTheChildOnceAndDestroyDoesNotDisableAgain",
     [](GameLoop& loop, Journal& journal) {
         SceneObject& parent = SceneObject::Create("parent");
         parent.CreateChild("child").AddComponent<Recorder>(journal);
         loop.RunFrames(1, kNoFixedStep);
         // The child is not touched itself; it gets OnDisable because an object above it became
         // inactive.
         parent.SetActive(false);
         loop.RunFrames(1, kNoFixedStep);
         // The child is already disabled by now, so its teardown brings OnDestroy alone.
         Destroy(parent);
         loop.RunFrames(1, kNoFixedStep);
     },
     {"child:Awake", "child:OnEnable", "child:Start", "child:Update", "child:LateUpdate", "child:OnDisable",
      "child:OnDestroy"}},
    {"DestroyedDuringUpdateFinishesTheFrameThenGoes",
     [](GameLoop& loop, Journal& journal) {
         auto& recorder = SceneObject::Create("a").AddComponent<Recorder>(journal);
         recorder.react = [](Recorder& self, std::string_view hook) {
             if (hook == "Update") Destroy(self.Owner());
         };
         // The second frame shows that no hook follows the teardown.
         loop.RunFrames(2, kNoFixedStep);
     },
     {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}},
    {"NeverActivatedComponentIsDestroyedWithoutHooks",
     [](GameLoop& loop, Journal& journal) {
         SceneObject& object = SceneObject::Create("a");
         object.SetActive(false);
         object.AddComponent<Recorder>(journal);
         // The component never woke, so it gets neither OnDisable nor OnDestroy and the journal
         // stays empty.
         Destroy(object);
         loop.RunFrames(1, kNoFixedStep);
     },
     {}},
    {"ComponentAddedDuringUpdateStartsInTheNextFrame",
     [](GameLoop& loop, Journal& journal) {
         auto& first = SceneObject::Create("a").AddComponent<Recorder>(journal);
         // The flag lives in the stored lambda and so lasts between calls; without it the second
         // Update would add another child.
         first.react = [&journal, added = false](Recorder& self, std::string_view hook) mutable {
             if (hook != "Update" || added) return;
             added = true;
             // The new component wakes at once, in the middle of this Update, but is left out of
             // the rest of the frame: its Start, Update and LateUpdate all come in the next one.
             self.Owner().CreateChild("b").AddComponent<Recorder>(journal);
         };
         loop.RunFrames(2, kNoFixedStep);
     },
     {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate", "b:Start", "a:Update",
      "b:Update", "a:LateUpdate", "b:LateUpdate"}},
    {"DestroyingOneComponentLeavesItsObject",
     [](GameLoop& loop, Journal& journal) {
         SceneObject& object = SceneObject::Create("a");
         auto& doomed = object.AddComponent<Recorder>(journal);
         object.AddComponent<Plain>();
         Destroy(doomed);
         loop.RunFrames(1, kNoFixedStep);
         // Asks the object again, since the reference to the destroyed component is no longer
         // valid after the frame.
         journal.push_back(object.GetComponent<Recorder>() ? "recorder left" : "recorder gone");
         journal.push_back(object.GetComponent<Plain>() ? "plain left" : "plain gone");
     },
     {"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnDestroy", "recorder gone", "plain left"}},
};

class Lifecycle : public testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, RunsTheHooksInOrder) {
    // Declared before the loop so that it outlives it: destroying the loop tears down the
    // remaining objects, whose recorders still write here.
    Journal journal;
    GameLoop loop;
    GetParam().act(loop, journal);
    EXPECT_EQ(journal, GetParam().expected);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Lifecycle, testing::ValuesIn(kLifecycleCases),
                         [](const testing::TestParamInfo<LifecycleCase>& info) { return std::string(info.param.name); });

TEST(Lifecycle, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    ScopedLogCapture log;
    Journal journal;
    GameLoop loop;
    // The reaction is set after AddComponent has returned, so Awake and OnEnable have already run
    // without it.
    SceneObject::Create("faulty").AddComponent<Recorder>(journal).react = [](Recorder&, std::string_view hook) {
        if (hook == "Update") throw std::runtime_error("broken update");
    };
    SceneObject::Create("healthy").AddComponent<Recorder>(journal);
    loop.RunFrames(1, kNoFixedStep);
    EXPECT_TRUE(log.Contains("Update of 'faulty' failed: broken update"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "healthy:LateUpdate"), 1);
    // The component that threw is not switched off: it still gets LateUpdate in the same frame.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "faulty:LateUpdate"), 1);
}

TEST(Lifecycle, DestroyingTheLoopDestroysEveryObject) {
    Journal journal;
    {
        GameLoop loop;
        SceneObject::Create("a").AddComponent<Recorder>(journal);
        loop.RunFrames(1, kNoFixedStep);
        // Leaves only what the loop's destructor causes to be compared.
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"a:OnDisable", "a:OnDestroy"}));
}

}  // namespace
