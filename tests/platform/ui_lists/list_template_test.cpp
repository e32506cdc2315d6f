/*
 * Checks that a JSON UI template produces list and layout components with the fields it names.
 * Parsing and instantiating are separate steps: Parse turns the text into a template, and
 * Instantiate builds the nodes under the screen, where references between nodes are resolved. One
 * test reads the fields back from the built tree, the other checks that a missing reference makes
 * the second step fail.
 */
#include <string>

#include "lists_fixture.h"
#include "platform/core/log.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/templates/ui_template.h"
#include "platform/ui/vertical_layout_group.h"
#include "platform/ui/virtual_list.h"

namespace ui_lists_test {
namespace {

// ScrollRect refers to its content by the name of a child node, so renaming that child means
// changing both places. The numbers within a component mostly differ from each other, as with the
// paddings 1 to 4, so that a value stored in the wrong field shows up in the checks.
constexpr const char* kListTemplate = R"({
  "name": "List",
  "rect": {"sizeDelta": [400, 600]},
  "components": [
    {"type": "RectMask"},
    {"type": "ScrollRect", "content": "Content", "horizontal": false, "movementType": "Clamped",
     "elasticity": 0.2, "inertia": false, "decelerationRate": 0.5, "scrollSensitivity": 12},
    {"type": "VirtualList", "scrollDirection": "Vertical", "spacing": 8, "startPadding": 4, "endPadding": 6}
  ],
  "children": [
    {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]}},
    {"name": "Column",
     "components": [
       {"type": "VerticalLayoutGroup", "paddingLeft": 1, "paddingRight": 2, "paddingTop": 3, "paddingBottom": 4,
        "spacing": 5, "childAlignment": "MiddleCenter", "childControlWidth": true, "childForceExpandHeight": false},
       {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}
     ],
     "children": [
       {"name": "Grid", "components": [
         {"type": "GridLayoutGroup", "cellSize": [80, 90], "spacing": [2, 3], "constraint": "FixedColumnCount",
          "constraintCount": 5}]},
       {"name": "Gap", "components": [{"type": "LayoutElement", "preferredHeight": 40, "flexibleWidth": 1}]}
     ]}
  ]
})";

using ListTemplateTest = ListsTest;

TEST_F(ListTemplateTest, TemplatesSetTheListAndLayoutFields) {
    const auto parsed = platform::UiTemplate::Parse("ListDemo", kListTemplate);
    // The assertions on pointers stop the test here, as the lines after them dereference the
    // result.
    ASSERT_NE(parsed, nullptr);
    platform::SceneObject* root = parsed->Instantiate(&screen->Owner());
    ASSERT_NE(root, nullptr);

    const auto* scroll = root->GetComponent<platform::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // The name in the template has become a pointer to the transform of the node created in this
    // instance.
    EXPECT_EQ(scroll->Content(), platform::FindNode(*root, "Content")->GetComponent<RectTransform>());
    EXPECT_EQ(scroll->MovementType(), platform::ScrollMovementType::Clamped);
    EXPECT_FALSE(scroll->Horizontal());
    EXPECT_FLOAT_EQ(scroll->ScrollSensitivity(), 12);
    const auto* list = root->GetComponent<platform::VirtualList>();
    ASSERT_NE(list, nullptr);
    // The template gives VirtualList no scroll view, so this link has to come from the ScrollRect
    // beside it.
    EXPECT_EQ(list->GetScrollRect(), scroll) << "a list finds the scroll view on its own node";
    EXPECT_FLOAT_EQ(list->Spacing(), 8);
    EXPECT_FLOAT_EQ(list->EndPadding(), 6);

    platform::SceneObject* column = platform::FindNode(*root, "Column");
    const auto* group = column->GetComponent<platform::VerticalLayoutGroup>();
    // Padding order is left, right, top, bottom.
    EXPECT_EQ(group->Padding(), (platform::RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(group->ChildAlignment(), platform::TextAnchor::MiddleCenter);
    EXPECT_TRUE(group->ChildControlWidth());
    EXPECT_FALSE(group->ChildForceExpandHeight());
    EXPECT_EQ(column->GetComponent<platform::ContentSizeFitter>()->VerticalFit(), platform::FitMode::PreferredSize);
    // A slash in the path steps down one level, from Column to its child Grid.
    const auto* grid = platform::FindNode(*root, "Column/Grid")->GetComponent<platform::GridLayoutGroup>();
    EXPECT_EQ(grid->CellSize(), (Vector2{80, 90}));
    EXPECT_EQ(grid->ConstraintCount(), 5);
}

TEST_F(ListTemplateTest, AScrollViewWithoutContentFailsTheCreation) {
    // The text is well-formed, so parsing succeeds; the absent content is noticed only when the
    // nodes are created.
    const auto parsed = platform::UiTemplate::Parse("Broken", R"({"name": "List", "components": [{"type": "ScrollRect"}]})");
    ASSERT_NE(parsed, nullptr);
    // Has to exist before Instantiate runs, or the message logged there would not be captured.
    platform::ScopedLogCapture log;

    EXPECT_EQ(parsed->Instantiate(&screen->Owner()), nullptr);
    EXPECT_TRUE(log.Contains("content"));
}

}  // namespace
}  // namespace ui_lists_test
