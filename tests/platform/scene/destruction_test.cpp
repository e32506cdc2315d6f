/*
 * Checks when a destroyed object really goes. Destroy only records the request; the object keeps
 * working until the loop tears it down, and from then on a Ref to it reads as none. The tests hold
 * Refs beside plain references because a plain reference dangles after the teardown.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/game_loop.h"
#include "tests/platform/scene/recorder.h"
#include "support/frames.h"

using namespace platform;
using namespace scene_test;

namespace {


// Each frame, destroys the object it made last frame and makes a new one with a component.
class Spawner : public Component {
public:
    int spawned = 0;

protected:
    void Update() override {
        // In the first frame last_ is still empty, so this passes null, which Destroy ignores.
        Destroy(last_.Get());
        SceneObject& made = SceneObject::Create("spawn " + std::to_string(++spawned));
        made.AddComponent<Plain>();
        last_ = made;
    }

private:
    Ref<SceneObject> last_;
};

TEST(Destruction, ObjectWorksUntilTheEndOfTheFrameThenEveryRefReadsAsNone) {
    Journal journal;
    GameLoop loop;
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.CreateChild("child");
    auto& recorder = child.AddComponent<Recorder>(journal);
    const Ref<SceneObject> parentRef = parent;
    const Ref<SceneObject> childRef = child;
    const Ref<Component> componentRef = Ref<Recorder>(recorder);
    recorder.react = [&](Recorder& self, std::string_view hook) {
        // The request comes from the child's own Update and names its parent, yet the child must
        // still get LateUpdate in this frame.
        if (hook == "Update") Destroy(parent);
        if (hook == "LateUpdate") journal.push_back(self.Owner().Name() + " still there");
    };
    loop.RunFrames(1, kFrame);
    EXPECT_EQ(journal.back(), "child:OnDestroy");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "child still there"), journal.end());
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(loop.GetSceneManager().RootObjects().empty());
}

TEST(Destruction, DestroyBetweenFramesHappensAtTheStartOfTheNextFrame) {
    Journal journal;
    GameLoop loop;
    SceneObject& object = SceneObject::Create("a");
    object.AddComponent<Recorder>(journal);
    const Ref<SceneObject> ref = object;
    Destroy(object);
    // Asking twice counts as once: the journal below holds a single OnDisable and OnDestroy.
    Destroy(object);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(object.IsDestroyRequested());
    loop.RunFrames(1, kFrame);
    EXPECT_FALSE(ref);
    // There is no Start or Update here, because the teardown comes before the new frame reaches
    // them.
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnDestroy"}));
}

TEST(Destruction, ObjectsMadeAndDestroyedWhileTheLoopWalksThemAreSafe) {
    GameLoop loop;
    auto& spawner = SceneObject::Create("spawner").AddComponent<Spawner>();
    loop.RunFrames(5, kFrame);
    EXPECT_EQ(spawner.spawned, 5);
    // Each Update removes the object of the frame before, so of five spawned only the fifth is
    // left, beside the spawner itself.
    EXPECT_EQ(loop.GetSceneManager().FindAll<Plain>().size(), 1u);
    EXPECT_EQ(loop.GetSceneManager().RootObjects().size(), 2u);
}

TEST(Destruction, RefsCompareByWhatTheyReadAsNow) {
    GameLoop loop;
    SceneObject& first = SceneObject::Create("first");
    SceneObject& second = SceneObject::Create("second");
    Ref<SceneObject> a = first;
    const Ref<SceneObject> b = second;
    EXPECT_NE(a, b);
    EXPECT_EQ(a, Ref<SceneObject>(first));
    Destroy(first);
    Destroy(second);
    loop.RunFrames(1, kFrame);
    // The two pointed at different objects, but both now read as none and so compare equal.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, Ref<SceneObject>());
    EXPECT_EQ(a.Get(), nullptr);
}

TEST(Destruction, NullIsIgnored) {
    GameLoop loop;
    // The cast picks the pointer type, since a bare nullptr converts to either.
    Destroy(static_cast<SceneObject*>(nullptr));
    Destroy(static_cast<Component*>(nullptr));
    EXPECT_EQ(loop.RunFrames(1, kFrame), 1);
}

}  // namespace
