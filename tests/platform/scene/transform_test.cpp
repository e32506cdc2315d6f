#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/game_loop.h"

using namespace platform;

namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

struct PlacementCase {
    const char* name;
    Vector3 parentPosition;
    float parentRotation;
    Vector3 parentScale;
    Vector3 childLocal;
    Vector3 childWorld;
};

const PlacementCase kPlacementCases[] = {
    {"Translated", {10, 5, 0}, 0, {1, 1, 1}, {1, 2, 3}, {11, 7, 3}},
    {"RotatedAQuarterTurn", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
    {"Scaled", {0, 0, 0}, 0, {2, 3, 4}, {1, 1, 1}, {2, 3, 4}},
    {"ScaledThenRotatedThenTranslated", {5, 5, 1}, 180, {2, 2, 1}, {1, 1, 2}, {3, 3, 3}},
};

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, WorldPositionComposesThroughTheParent) {
    const PlacementCase& testCase = GetParam();
    GameLoop loop;
    SceneObject& parent = SceneObject::Create("parent");
    parent.GetTransform().SetLocalPosition(testCase.parentPosition);
    parent.GetTransform().SetLocalRotation(testCase.parentRotation);
    parent.GetTransform().SetLocalScale(testCase.parentScale);
    Transform& child = parent.CreateChild("child").GetTransform();
    child.SetLocalPosition(testCase.childLocal);
    ExpectNear(child.Position(), testCase.childWorld);
    ExpectNear(parent.GetTransform().InverseTransformPoint(testCase.childWorld), testCase.childLocal);
    child.SetPosition({0, 0, 0});
    ExpectNear(child.Position(), {0, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(Cases, Placement, testing::ValuesIn(kPlacementCases),
                         [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST(Transform, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    GameLoop loop;
    SceneObject& holder = SceneObject::Create("holder");
    holder.GetTransform().SetLocalPosition({100, 0, 0});
    holder.GetTransform().SetLocalRotation(30);
    holder.GetTransform().SetLocalScale({2, 2, 1});
    SceneObject& moved = SceneObject::Create("moved");
    moved.GetTransform().SetLocalPosition({3, 4, 0});
    moved.GetTransform().SetLocalRotation(45);

    ASSERT_TRUE(moved.SetParent(&holder));
    ExpectNear(moved.GetTransform().Position(), {3, 4, 0});
    EXPECT_NEAR(moved.GetTransform().Rotation(), 45, kTolerance);
    ExpectNear(moved.GetTransform().LossyScale(), {1, 1, 1});

    SceneObject& pinned = SceneObject::Create("pinned");
    pinned.GetTransform().SetLocalPosition({1, 0, 0});
    ASSERT_TRUE(pinned.SetParent(&holder, false));
    ExpectNear(pinned.GetTransform().LocalPosition(), {1, 0, 0});
    EXPECT_NEAR(pinned.GetTransform().Position().x, 100 + 2 * std::cos(30 * 3.14159265f / 180), kTolerance);
}

TEST(Hierarchy, ChildrenKeepTheirOrderAndCyclesAreRefused) {
    ScopedLogCapture log;
    GameLoop loop;
    SceneObject& root = SceneObject::Create("root");
    SceneObject& first = root.CreateChild("first");
    SceneObject& second = root.CreateChild("second");
    SceneObject& third = root.CreateChild("third");
    third.SetSiblingIndex(0);
    EXPECT_EQ(root.Children(), (std::vector<SceneObject*>{&third, &first, &second}));
    EXPECT_EQ(first.SiblingIndex(), 1u);
    EXPECT_EQ(root.Child(3), nullptr);

    EXPECT_FALSE(root.SetParent(&second));
    EXPECT_FALSE(root.SetParent(&root));
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(&second.Root(), &root);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(Hierarchy, ActiveInHierarchyFollowsEveryAncestor) {
    GameLoop loop;
    SceneObject& root = SceneObject::Create("root");
    SceneObject& middle = root.CreateChild("middle");
    SceneObject& leaf = middle.CreateChild("leaf");
    root.SetActive(false);
    EXPECT_TRUE(leaf.ActiveSelf());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    leaf.SetParent(nullptr);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
}

}  // namespace
