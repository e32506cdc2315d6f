/*
 * Checks how a RectTransform turns anchors, pivot, offset and size into a world rectangle, and how
 * scaling, reparenting and sibling moves act on it. The tests build small node trees with the
 * fixture's helpers, set layout values and compare the outcome with numbers worked out by hand for
 * a 1080 x 1920 canvas whose origin is the lower left corner. Two tables feed parameterised tests,
 * one for general placement and one for insets from a parent's edge. The last test does without
 * the fixture and looks nodes up by path.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_node.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// The axes are worked out separately. Size is the anchor span plus sizeDelta; the pivot point lies
// at the pivot's fraction of the anchor span, moved by anchoredPosition; the lower left corner is
// that point minus pivot times size. For OffsetMovesThePivotPoint this gives x = 100 - 0.25 * 40 =
// 90 and y = 200 - 0.75 * 40 = 170.
struct PlacementCase {
    // Becomes part of the GoogleTest name, so it must be unique in the table and hold just
    // letters, digits and underscores.
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    // Leads from the anchors to the pivot, not to a corner. PinnedInsideTheUpperRightCorner puts
    // its pivot at (1070, 1900), and the box reaches left and down from there to (970, 1850).
    Vector2 anchoredPosition;
    // Equals the node's size only where both anchors coincide. In StretchedWithInsets it shrinks
    // the 1080 x 1920 span to 1040 x 1820, and the centred pivot splits the difference into
    // margins of 20 and 50 on either side.
    Vector2 sizeDelta;
    Rect world;
};

// Under a root canvas covering the 1080 x 1920 screen.
const PlacementCase kPlacements[] = {
    {"CentredFixedSize", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
    {"PivotAtTheLowerLeftCorner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {540, 960, 100, 50}},
    {"PinnedInsideTheUpperRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850, 100, 50}},
    {"StretchedWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {20, 50, 1040, 1820}},
    {"StretchedAlongTheBottomEdge", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 200}, {0, 30, 1080, 200}},
    {"LeftHalfWithAnOffPivot", {0, 0}, {0.5f, 1}, {1, 0.5f}, {0, 0}, {0, 0}, {0, 0, 540, 1920}},
    {"OffsetMovesThePivotPoint", {0, 0}, {0, 0}, {0.25f, 0.75f}, {100, 200}, {40, 40}, {90, 170, 40, 40}},
};

class RectPlacement : public UiFixture, public testing::WithParamInterface<PlacementCase> {};

TEST_P(RectPlacement, FollowsAnchorsPivotAndOffset) {
    SceneObject& canvas = MakeCanvas("Canvas");
    RectTransform& rect = CreateUiNode("Node", &canvas);
    rect.SetAnchorMin(GetParam().anchorMin);
    rect.SetAnchorMax(GetParam().anchorMax);
    rect.SetPivot(GetParam().pivot);
    rect.SetAnchoredPosition(GetParam().anchoredPosition);
    rect.SetSizeDelta(GetParam().sizeDelta);
    EXPECT_EQ(rect.WorldRect(), GetParam().world);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectPlacement, testing::ValuesIn(kPlacements),
                         [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

class RectTransforms : public UiFixture {
protected:
    // The image node is anchored at its parent's centre, so `position` counts from there in the
    // parent's own units, before the parent's scale applies.
    RectTransform& Node(const char* name, SceneObject& parent, Vector2 position, Vector2 size) {
        return *MakeImageNode(name, parent, position, size).GetComponent<RectTransform>();
    }
};

TEST_F(RectTransforms, RootCanvasCoversTheScreenWhateverItsOwnValues) {
    SceneObject& canvas = MakeCanvas("Canvas");
    // A size of 10 x 10 would shrink an ordinary node. The root canvas takes its rectangle from
    // the screen instead, and the expected numbers in the other tests rest on that.
    canvas.GetComponent<RectTransform>()->SetSizeDelta({10, 10});
    EXPECT_EQ(canvas.GetComponent<RectTransform>()->WorldRect(), (Rect{0, 0, 1080, 1920}));
}

TEST_F(RectTransforms, ScaleAppliesAboutThePivotToTheWholeSubtree) {
    SceneObject& canvas = MakeCanvas("Canvas");
    RectTransform& parent = Node("Parent", canvas, {0, 0}, {200, 200});
    parent.SetLocalScale({2, 2});
    RectTransform& child = Node("Child", parent.Owner(), {10, 0}, {20, 20});
    // The parent's pivot stays at (540, 960) while its size doubles to 400, so the corner lies at
    // 540 - 200 = 340 and 960 - 200 = 760. The child's offset doubles as well: its pivot lands at
    // 540 + 2 * 10 = 560, and half of its scaled width of 40 puts the left edge at 540.
    EXPECT_EQ(parent.WorldRect(), (Rect{340, 760, 400, 400}));
    EXPECT_EQ(child.WorldRect(), (Rect{540, 940, 40, 40}));
    EXPECT_EQ(child.LossyScale(), (Vector2{2, 2}));
}

TEST_F(RectTransforms, WorldAndLocalConversionsAreInverse) {
    SceneObject& canvas = MakeCanvas("Canvas");
    RectTransform& parent = Node("Parent", canvas, {-100, 50}, {300, 300});
    parent.SetLocalScale({0.5f, 2});
    RectTransform& child = Node("Child", parent.Owner(), {30, -40}, {60, 60});
    // Counted from the child's pivot. The unequal parent scale (0.5, 2) would show up swapped or
    // forgotten axes: the expected world point is (458.5, 924).
    const Vector2 local{7, -3};
    const Vector2 world = child.TransformPoint(local);
    EXPECT_EQ(world, (Vector2{540 - 100 + 0.5f * (30 + 7), 960 + 50 + 2 * (-40 - 3)}));
    EXPECT_EQ(child.InverseTransformPoint(world), local);
    EXPECT_TRUE(child.ContainsWorldPoint(world));
    // The child's local rectangle runs from -30 to 30 on both axes, so x = 40 is just outside
    // while (7, -3) is inside.
    EXPECT_FALSE(child.ContainsWorldPoint(child.TransformPoint({40, 0})));
}

TEST_F(RectTransforms, SettingTheWorldPositionMovesThePivotThere) {
    SceneObject& canvas = MakeCanvas("Canvas");
    RectTransform& parent = Node("Parent", canvas, {100, 100}, {300, 300});
    parent.SetLocalScale({2, 2});
    RectTransform& child = Node("Child", parent.Owner(), {0, 0}, {10, 10});
    child.SetWorldPosition({700, 1000});
    EXPECT_EQ(child.WorldPosition(), (Vector2{700, 1000}));
    // The parent's pivot is at (640, 1060) and its scale is 2, so the stored offset is (700 - 640)
    // / 2 = 30 and (1000 - 1060) / 2 = -30.
    EXPECT_EQ(child.AnchoredPosition(), (Vector2{30, -30}));
}

// The inset and size act along the axis of `edge`; on the other axis the child keeps its centred
// 100 units. With the parent's right edge at 690, FromTheRight starts at 690 - 10 - 50 = 630, and
// with its top at 1060, FromTheTop starts at 1060 - 20 - 30 = 1010.
struct EdgeCase {
    const char* name;
    RectEdge edge;
    float inset;
    float size;
    Rect world;
};

// In a 300 x 200 parent whose lower left corner is at (390, 860).
const EdgeCase kEdges[] = {
    {"FromTheLeft", RectEdge::Left, 10, 50, {400, 910, 50, 100}},
    {"FromTheRight", RectEdge::Right, 10, 50, {630, 910, 50, 100}},
    {"FromTheTop", RectEdge::Top, 20, 30, {490, 1010, 100, 30}},
    {"FromTheBottom", RectEdge::Bottom, 20, 30, {490, 880, 100, 30}},
};

class InsetFromEdge : public UiFixture, public testing::WithParamInterface<EdgeCase> {};

TEST_P(InsetFromEdge, PlacesTheNodeAlongThatEdge) {
    SceneObject& canvas = MakeCanvas("Canvas");
    RectTransform& parent = CreateUiNode("Parent", &canvas);
    parent.SetSizeDelta({300, 200});
    RectTransform& child = CreateUiNode("Child", &parent.Owner());
    // Gives the untouched axis a known size, which the expected rectangles show as 100.
    child.SetSizeDelta({100, 100});
    child.SetInsetAndSizeFromParentEdge(GetParam().edge, GetParam().inset, GetParam().size);
    EXPECT_EQ(child.WorldRect(), GetParam().world);
}

INSTANTIATE_TEST_SUITE_P(Cases, InsetFromEdge, testing::ValuesIn(kEdges),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST_F(RectTransforms, OffsetsMoveOneCornerOfAStretchedNode) {
    SceneObject& canvas = MakeCanvas("Canvas");
    RectTransform& rect = CreateUiNode("Node", &canvas);
    rect.StretchOverParent();
    // With the anchors on the parent's corners, each offset moves one corner of the node: the
    // lower left goes to (10, 20) and the upper right to (1050, 1880), which leaves 1040 x 1860.
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    EXPECT_EQ(rect.WorldRect(), (Rect{10, 20, 1040, 1860}));
    EXPECT_EQ(rect.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rect.OffsetMax(), (Vector2{-30, -40}));
}

TEST_F(RectTransforms, SizeWithCurrentAnchorsKeepsTheAnchors) {
    SceneObject& canvas = MakeCanvas("Canvas");
    RectTransform& rect = CreateUiNode("Node", &canvas);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 100);
    // The horizontal anchors span 540, so a width of 100 needs a sizeDelta of -440 there. The
    // height was not set: it is the full 1920 span plus the 100 units a new node starts with.
    EXPECT_EQ(rect.Size(), (Vector2{100, 1920 + 100}));
    EXPECT_EQ(rect.AnchorMax(), (Vector2{0.5f, 1}));
}

TEST_F(RectTransforms, SiblingOrderOperations) {
    SceneObject& canvas = MakeCanvas("Canvas");
    RectTransform& a = CreateUiNode("A", &canvas);
    RectTransform& b = CreateUiNode("B", &canvas);
    RectTransform& c = CreateUiNode("C", &canvas);
    // The order goes from A B C to B C A here, and to C B A after the next move.
    a.SetAsLastSibling();
    EXPECT_EQ(a.SiblingIndex(), 2u);
    c.SetAsFirstSibling();
    EXPECT_EQ(NodePath(*canvas.Child(0)), "Canvas/C");
    EXPECT_EQ(b.SiblingIndex(), 1u);
    // An index past the end is clamped to the last place, giving C A B.
    b.SetSiblingIndex(99);
    EXPECT_EQ(b.SiblingIndex(), 2u);
}

TEST_F(RectTransforms, ReparentingCanKeepTheScreenPosition) {
    SceneObject& canvas = MakeCanvas("Canvas");
    RectTransform& from = CreateUiNode("From", &canvas);
    from.SetAnchoredPosition({-200, 0});
    RectTransform& to = CreateUiNode("To", &canvas);
    to.SetAnchoredPosition({300, 100});
    to.SetLocalScale({2, 2});
    RectTransform& node = CreateUiNode("Node", &from.Owner());
    node.SetAnchoredPosition({10, 10});
    const Vector2 before = node.WorldPosition();
    // Keeping the screen position means a new offset under the new parent. The node stands at
    // (350, 970) and "To" at (840, 1060) with scale 2, so the offset must become (-245, -45).
    ASSERT_TRUE(node.SetParent(&to.Owner(), true));
    EXPECT_EQ(node.WorldPosition(), before);
    ASSERT_TRUE(node.SetParent(&from.Owner(), false));
    EXPECT_EQ(node.Owner().Parent(), &from.Owner());
}

TEST(UiNodePaths, FindNodeWalksNamesAndNodePathNamesTheChain) {
    GameLoop loop;
    RectTransform& root = CreateUiNode("Root", nullptr);
    RectTransform& panel = CreateUiNode("Panel", &root.Owner());
    CreateUiNode("Close", &panel.Owner());
    // FindNode's path starts below the given node and leaves that node's name out. NodePath begins
    // with the root's name, and FindNodeInScene takes that same form.
    SceneObject* close = FindNode(root.Owner(), "Panel/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(NodePath(*close), "Root/Panel/Close");
    EXPECT_EQ(FindNode(root.Owner(), ""), &root.Owner());
    EXPECT_EQ(FindNode(root.Owner(), "Panel/Open"), nullptr);
    EXPECT_EQ(FindNodeInScene("Root/Panel/Close"), close);
}

}  // namespace
