/*
 * Checks which node a touch lands on and in what order graphics are drawn. Touches are resolved
 * against one fixed scene and a table of points; the draw tests build small scenes and read the
 * node names off the draw list. In both, canvas order comes first and the hierarchy second, with
 * later siblings on top. Canvas groups then change alpha, touch blocking and whether a button can
 * be used.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_node.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

struct HitCase {
    const char* name;
    Vector2 offsetFromCentre;
    const char* expected;
};

// The scene of HitTesting below: which node a touch lands on.
const HitCase kHits[] = {
    {"LaterSiblingWins", {0, 0}, "Button"},
    {"GroupThatDoesNotBlockLetsTouchesThrough", {-60, 0}, "Button"},
    {"HigherCanvasWins", {200, 0}, "Cover"},
    {"OverridingNestedCanvasBeatsAHigherRootCanvas", {100, 90}, "Badge"},
    {"GroupThatIsNotInteractableStillBlocks", {0, -300}, "Lock"},
    {"DisabledCanvasTakesNothing", {0, 300}, "Back"},
    {"GraphicThatIsNoRaycastTargetTakesNothing", {0, 600}, "Back"},
    {"MaskedChildInsideItsMask", {0, -700}, "Cell"},
    {"MaskedChildOutsideItsMask", {0, -820}, "Back"},
};

class HitTesting : public UiFixture, public testing::WithParamInterface<HitCase> {
protected:
    HitTesting() {
        SceneObject& low = MakeCanvas("Low", 0);
        RectTransform& back = *MakeImageNode("Back", low, {0, 0}, {0, 0}).GetComponent<RectTransform>();
        back.StretchOverParent();
        MakeImageNode("Button", low, {0, 0}, {200, 200});
        SceneObject& nested = CreateUiNode("Nested", &low).Owner();
        Canvas& nestedCanvas = nested.AddComponent<Canvas>();
        nestedCanvas.SetOverrideSorting(true);
        // Badge spans 30 to 130 on both axes; Cover, on the canvas of order 10, spans x 50 to 250
        // and y -100 to 100. At (100, 90) both are under the touch, so order 20 must win although
        // Nested sits under the canvas of order 0.
        nestedCanvas.SetSortingOrder(20);
        MakeImageNode("Badge", nested, {80, 80}, {100, 100});
        SceneObject& viewport = MakeImageNode("Viewport", low, {0, -700}, {200, 100});
        // The viewport takes no touches itself, so one that the mask cuts off from Cell falls
        // through to Back.
        viewport.GetComponent<Image>()->SetRaycastTarget(false);
        viewport.AddComponent<RectMask>();
        // Cell runs from y -850 to -550 but the mask only from -750 to -650, so the touch at -820
        // is on the cell and outside its mask.
        MakeImageNode("Cell", viewport, {0, 0}, {200, 300});

        SceneObject& high = MakeCanvas("High", 10);
        MakeImageNode("Cover", high, {150, 0}, {200, 200});
        SceneObject& passThrough = CreateUiNode("PassThrough", &high).Owner();
        passThrough.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
        // Spans x -250 to -50 and Button spans -100 to 100, so a touch at -60 is over both and
        // must reach Button on the lower canvas.
        MakeImageNode("Ghost", passThrough, {-150, 0}, {200, 200});
        SceneObject& locked = CreateUiNode("Locked", &high).Owner();
        locked.AddComponent<CanvasGroup>().SetInteractable(false);
        MakeImageNode("Lock", locked, {0, -300}, {200, 200});
        MakeImageNode("Decoration", high, {0, 600}, {200, 200}).GetComponent<Image>()->SetRaycastTarget(false);

        SceneObject& hidden = MakeCanvas("Hidden", 50);
        MakeImageNode("HiddenImage", hidden, {0, 300}, {200, 200});
        // Order 50 would put this canvas over all the others at (0, 300); disabling the canvas
        // alone, with its image still enabled, must be enough to take it out.
        hidden.GetComponent<Canvas>()->SetEnabled(false);
    }
};

TEST_P(HitTesting, FindsTheTopmostTarget) {
    const Vector2 centre = Canvas::ScreenSize() / 2;
    SceneObject* hit = ui_->Events().RaycastAt(centre + GetParam().offsetFromCentre);
    // Back stretches over the whole canvas, so each point of the table has some target under it.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HitTesting, testing::ValuesIn(kHits),
                         [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

// Names the nodes from back to front, in the order in which they are drawn.
std::vector<std::string> DrawnNames() {
    std::vector<std::string> names;
    for (const DrawItem& item : BuildDrawList()) names.push_back(item.graphic->Owner().Name());
    return names;
}

class DrawOrder : public UiFixture {};

TEST_F(DrawOrder, CanvasOrderThenHierarchy) {
    SceneObject& top = MakeCanvas("Top", 5);
    MakeImageNode("TopImage", top, {0, 0}, {10, 10});
    SceneObject& bottom = MakeCanvas("Bottom", -1);
    SceneObject& parent = MakeImageNode("Parent", bottom, {0, 0}, {10, 10});
    MakeImageNode("Child", parent, {0, 0}, {10, 10});
    SceneObject& raised = CreateUiNode("Raised", &parent).Owner();
    // The override lifts Raised out of its parent's place to order 9, after both canvases of order
    // 5.
    raised.AddComponent<Canvas>().SetOverrideSorting(true);
    raised.GetComponent<Canvas>()->SetSortingOrder(9);
    MakeImageNode("RaisedImage", raised, {0, 0}, {10, 10});
    SceneObject& inline_ = CreateUiNode("Inline", &parent).Owner();
    // Without the override flag the order of 100 counts for nothing: InlineImage keeps its place
    // in the hierarchy, between Child and Sibling.
    inline_.AddComponent<Canvas>().SetSortingOrder(100);
    MakeImageNode("InlineImage", inline_, {0, 0}, {10, 10});
    MakeImageNode("Sibling", bottom, {0, 0}, {10, 10});
    // Has the same order as Top, so the canvas made later is drawn later.
    SceneObject& tie = MakeCanvas("Tie", 5);
    MakeImageNode("TieImage", tie, {0, 0}, {10, 10});

    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Parent", "Child", "InlineImage", "Sibling", "TopImage", "TieImage",
                                                      "RaisedImage"}));
}

TEST_F(DrawOrder, InactiveNodesAndDisabledGraphicsAreLeftOut) {
    SceneObject& canvas = MakeCanvas("Canvas");
    MakeImageNode("Hidden", canvas, {0, 0}, {10, 10}).SetActive(false);
    MakeImageNode("Disabled", canvas, {0, 0}, {10, 10}).GetComponent<Image>()->SetEnabled(false);
    MakeImageNode("Shown", canvas, {0, 0}, {10, 10});
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Shown"}));
}

TEST_F(DrawOrder, CanvasGroupsMultiplyTheirAlphaAndIgnoringParentsResets) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& outer = CreateUiNode("Outer", &canvas).Owner();
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    SceneObject& inner = MakeImageNode("Inner", outer, {0, 0}, {10, 10});
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    SceneObject& reset = MakeImageNode("Reset", outer, {0, 0}, {10, 10});
    CanvasGroup& resetGroup = reset.AddComponent<CanvasGroup>();
    resetGroup.SetAlpha(0.8f);
    resetGroup.SetIgnoreParentGroups(true);
    // Alphas multiply down the tree: Inner gets 0.5 * 0.5 = 0.25. Reset would get 0.5 * 0.8 = 0.4,
    // but it ignores the groups above it and keeps 0.8.
    const auto items = BuildDrawList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(items[0].group.alpha, 0.25f);
    EXPECT_FLOAT_EQ(items[1].group.alpha, 0.8f);
}

TEST_F(DrawOrder, AButtonUnderAGroupThatIsNotInteractableIsNotInteractable) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& locked = CreateUiNode("Locked", &canvas).Owner();
    CanvasGroup& group = locked.AddComponent<CanvasGroup>();
    Button& button = MakeImageNode("Button", locked, {0, 0}, {10, 10}).AddComponent<Button>();
    EXPECT_TRUE(button.IsInteractable());
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    // A disabled group has no say, although its interactable flag is still false.
    group.SetEnabled(false);
    EXPECT_TRUE(button.IsInteractable());
}

}  // namespace
