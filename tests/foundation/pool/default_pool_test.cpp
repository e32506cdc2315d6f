/*
 * Checks the pools that make scene objects by copying a template: what a new copy looks like,
 * where it is placed and what happens when it is given back. The template and the pool's parent
 * stand at different places, so confusing local with world positions shows up as a wrong number.
 * Pool deactivates a returned object and moves it back under the parent, while ExPool leaves both
 * to the caller. The last test covers a template and parent that are destroyed after the pool was
 * built.
 */
#include <gtest/gtest.h>

#include "foundation/pool/ex_pool.h"
#include "foundation/pool/pool.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/component_types.h"

namespace {

using platform::Component;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vector3;

// A component of the template, carried to every copy with its tuned value.
class Spark : public Component {
public:
    int power = 0;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("power", &Spark::power);
    }
};

class DefaultPoolTest : public testing::Test {
protected:
    // Runs once before the first test of the suite, so Spark is registered before a template adds
    // it and is not registered again per test.
    static void SetUpTestSuite() { platform::ComponentTypes::Register<Spark>("PoolTestSpark"); }

    // A template at (10, 5) in the world, with a child, a Spark of power 3 and a turn of 30 degrees.
    SceneObject& MakeTemplate() {
        SceneObject& holder = SceneObject::Create("Templates");
        // Moves the holder off the origin, so that the template's local position, (6, 5), differs
        // from its world position, (10, 5).
        holder.GetTransform().SetLocalPosition({4, 0, 0});
        SceneObject& effect = holder.CreateChild("HitEffect");
        effect.GetTransform().SetPosition({10, 5, 0});
        effect.GetTransform().SetRotation(30);
        effect.AddComponent<Spark>().power = 3;
        effect.CreateChild("Glow");
        return effect;
    }

    // Stands 100 to the right: a copy that merely kept the local position (6, 5) would appear at
    // (106, 5) instead of (10, 5).
    SceneObject& MakeParent() {
        SceneObject& parent = SceneObject::Create("HitEffect Pool");
        parent.GetTransform().SetLocalPosition({100, 0, 0});
        return parent;
    }

    // Each test gets its own loop, built before the test body creates scene objects.
    platform::GameLoop loop;
};

TEST_F(DefaultPoolTest, MakesInactiveCopiesOfTheTemplateUnderTheParentAtTheTemplatesWorldPosition) {
    SceneObject& effect = MakeTemplate();
    SceneObject& parent = MakeParent();
    auto pool = Pool<SceneObject*>::DefaultPool(&effect, &parent);
    SceneObject* copy = pool.Get();
    // Even the first object handed out is a copy; the template itself never enters the pool's
    // hands here.
    ASSERT_NE(copy, &effect);
    EXPECT_EQ(copy->Parent(), &parent);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform().Position(), (Vector3{10, 5, 0}));
    EXPECT_FLOAT_EQ(copy->GetTransform().Rotation(), 30);
    // ASSERT rather than EXPECT, since the next line dereferences the component.
    ASSERT_NE(copy->GetComponent<Spark>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Spark>()->power, 3);
    ASSERT_EQ(copy->ChildCount(), 1u);
    EXPECT_EQ(copy->Child(0)->Name(), "Glow");
    EXPECT_TRUE(effect.ActiveSelf()) << "the template is left as it was";
    EXPECT_EQ(effect.Parent()->Name(), "Templates");
}

// Panel and pool parent differ in place and size, so equal anchored positions would not mean the
// same spot. The test therefore compares world positions, and the pool has to adjust the copy's
// anchored position to match.
TEST_F(DefaultPoolTest, AUiNodeCopyKeepsTheTemplatesPlaceOnScreen) {
    SceneObject& panel = SceneObject::Create("Panel");
    RectTransform& panelRect = panel.AddComponent<RectTransform>();
    panelRect.SetSizeDelta({400, 400});
    panelRect.SetAnchoredPosition({100, 0});
    SceneObject& bar = panel.CreateChild("HpBar");
    bar.AddComponent<RectTransform>().SetAnchoredPosition({20, 30});
    SceneObject& parent = SceneObject::Create("HpBar Pool");
    RectTransform& parentRect = parent.AddComponent<RectTransform>();
    parentRect.SetSizeDelta({100, 100});
    parentRect.SetAnchoredPosition({-50, 10});
    auto pool = Pool<SceneObject*>::DefaultPool(&bar, &parent);
    SceneObject* copy = pool.Get();
    EXPECT_EQ(copy->Parent(), &parent);
    EXPECT_EQ(copy->GetComponent<RectTransform>()->WorldPosition(), bar.GetComponent<RectTransform>()->WorldPosition());
}

// A null template is allowed. The object is still inactive and under the parent, and its component
// list is empty, so the transform that belongs to a scene object is not counted there.
TEST_F(DefaultPoolTest, WithoutATemplateItMakesEmptyObjects) {
    SceneObject& parent = MakeParent();
    auto pool = Pool<SceneObject*>::DefaultPool(nullptr, &parent);
    SceneObject* made = pool.Get();
    EXPECT_EQ(made->Parent(), &parent);
    EXPECT_FALSE(made->ActiveSelf());
    EXPECT_EQ(made->ChildCount(), 0u);
    EXPECT_TRUE(made->GetComponents<Component>().empty());
}

TEST_F(DefaultPoolTest, AnObjectGivenBackIsDeactivatedAndPutBackUnderTheParent) {
    SceneObject& effect = MakeTemplate();
    SceneObject& parent = MakeParent();
    SceneObject& stage = SceneObject::Create("Stage");
    auto pool = Pool<SceneObject*>::DefaultPool(&effect, &parent);
    SceneObject* used = pool.Get();
    // Passing false keeps the local values instead of the world place; the next line sets the
    // position anyway.
    used->SetParent(&stage, false);
    used->GetTransform().SetLocalPosition({1, 2, 0});
    used->SetActive(true);
    // The object returns to a parent at x = 100 but stays at (1, 2) in the world, so its local
    // position becomes (-99, 2). A user of the pool must therefore place a reused object afresh;
    // it does not go back to the template's position.
    pool.Return(used);
    EXPECT_FALSE(used->ActiveSelf());
    EXPECT_EQ(used->Parent(), &parent);
    EXPECT_EQ(used->GetTransform().Position(), (Vector3{1, 2, 0})) << "it keeps its world position";
    EXPECT_EQ(pool.Get(), used) << "and is handed out again";
}

// This pool runs no clean-up on return: the object stays active and under the stage, although the
// pool counts it as free again. Code that uses it must hide and move the object itself.
TEST_F(DefaultPoolTest, TheListedPoolHasIdentifierZeroAndLeavesReturnedObjectsAlone) {
    SceneObject& effect = MakeTemplate();
    SceneObject& parent = MakeParent();
    SceneObject& stage = SceneObject::Create("Stage");
    auto pool = QARVO::Utill::Lib::ExPool<SceneObject*>::DefaultPool(&effect, &parent);
    EXPECT_EQ(pool.ID(), 0);
    SceneObject* used = pool.Get();
    EXPECT_EQ(used->Parent(), &parent);
    EXPECT_FALSE(used->ActiveSelf());
    used->SetParent(&stage);
    used->SetActive(true);
    // An object is given back by a predicate here, and true means that a match was found.
    EXPECT_TRUE(pool.Return([used](SceneObject* const& item) { return item == used; }));
    EXPECT_TRUE(used->ActiveSelf());
    EXPECT_EQ(used->Parent(), &stage);
}

TEST_F(DefaultPoolTest, ATemplateOrParentDestroyedSinceCountsAsNoneWithAnError) {
    SceneObject& effect = MakeTemplate();
    SceneObject& parent = MakeParent();
    auto pool = Pool<SceneObject*>::DefaultPool(&effect, &parent);
    // Destroying the holder takes the template with it, as its child.
    platform::Destroy(effect.Parent());
    platform::Destroy(parent);
    // Lets a frame pass, so that both objects are really gone when the pool is asked for a copy.
    loop.RunFrames(1, 0.02);
    // Opened only now, so the messages checked below come from Get and not from the destruction.
    platform::ScopedLogCapture log;
    SceneObject* made = pool.Get();
    EXPECT_TRUE(log.Contains("template has been destroyed"));
    EXPECT_TRUE(log.Contains("parent has been destroyed"));
    // With both gone, Get still hands out an inactive object, but a bare one at the root of the
    // scene: no parent and no "Glow" child.
    EXPECT_EQ(made->Parent(), nullptr);
    EXPECT_FALSE(made->ActiveSelf());
    EXPECT_EQ(made->ChildCount(), 0u);
}

}  // namespace
