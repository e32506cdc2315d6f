/*
 * Checks that RemoveChild empties an object's child list at once, while the children themselves
 * are gone after the next frame. Tracked components write their names to the shared `destroyed`
 * list as they end, which gives the order; SetUp clears that list before each test.
 */
#include "foundation/extensions/scene_object_extensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using platform::Component;
using platform::Ref;
using platform::SceneObject;

std::vector<std::string> destroyed;

class Tracked : public Component {
protected:
    void OnEnable() override { ++enables; }
    void OnDestroy() override { destroyed.push_back(Name()); }

public:
    int enables = 0;
};

class RemoveChildTest : public testing::Test {
protected:
    void SetUp() override { destroyed.clear(); }
    platform::GameLoop loop;
};

TEST_F(RemoveChildTest, ChildrenLeaveAtOnceAndAreDestroyedLastFirst) {
    SceneObject& list = SceneObject::Create("List");
    for (const char* name : {"first", "second", "third"}) list.CreateChild(name).AddComponent<Tracked>();
    // A Ref can be asked after the frame whether its object still exists, which a plain reference
    // can't.
    const Ref<SceneObject> first = list.Child(0);
    Extensions::RemoveChild(list);
    EXPECT_EQ(list.ChildCount(), 0u);
    // The new child takes index 0 before any frame has run, so the removed ones no longer hold
    // places.
    SceneObject& rebuilt = list.CreateChild("rebuilt");
    EXPECT_EQ(list.Child(0), &rebuilt);
    loop.RunFrames(1, 0.02);
    EXPECT_FALSE(first);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"third", "second", "first"}));
}

TEST_F(RemoveChildTest, ChildrenOfAHiddenParentAreNeverWokenOnTheWayOut) {
    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.SetActive(false);
    Tracked& cell = hidden.CreateChild("cell").AddComponent<Tracked>();
    Extensions::RemoveChild(hidden);
    // Read before the frame runs, because the cell may not outlive it.
    EXPECT_EQ(cell.enables, 0);
    loop.RunFrames(1, 0.02);
}

TEST_F(RemoveChildTest, AnObjectWithoutChildrenIsLeftAsItIs) {
    SceneObject& lone = SceneObject::Create("Lone");
    Extensions::RemoveChild(lone);
    loop.RunFrames(1, 0.02);
    EXPECT_EQ(lone.ChildCount(), 0u);
    EXPECT_FALSE(lone.IsDestroyRequested());
}

}  // namespace
