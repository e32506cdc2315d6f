/*
 * Checks how horizontal and vertical groups place and size their children, from padding, spacing
 * and alignment to child control, forced expansion and child scale. The table-driven test builds a
 * group and its children from one row, forces a rebuild and compares each child's placement with
 * the row. Two further tests build their groups by hand, for scaled children and for children that
 * are left out of the layout. Children are looked up by index, so the order in which they are
 * added must match the order of the expected placements.
 */
#include <vector>

#include "lists_fixture.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/vertical_layout_group.h"

namespace ui_lists_test {
namespace {

using platform::RectOffset;
using platform::TextAnchor;

// A child: the size it has, and what it would like (negative: says nothing).
struct ChildSetup {
    // Used as the size delta; a group that does not control its children keeps it, while one that
    // does replaces it with a size worked out from the values below.
    Vector2 size;
    Vector2 min{-1, -1};
    Vector2 preferred{-1, -1};
    Vector2 flexible{-1, -1};
};

// One group with its children and the placements they should get. `expected` holds one entry per
// child, in the order of `children`; the test loops over `expected`, so a child without an entry
// would go unchecked.
struct LinearCase {
    const char* name;
    bool vertical;
    Vector2 groupSize;
    RectOffset padding;
    float spacing;
    TextAnchor alignment;
    // This flag and `expand` each apply to both axes at once, which is why forced expansion with
    // control also stretches children across the group.
    bool control;
    bool expand;
    std::vector<ChildSetup> children;
    std::vector<Placement> expected;
};

// Spare room by weight: 500 - 200 leaves 300, split 1 to 3 as 75 and 225, giving widths 175 and
// 325. Too little room: the minimums total 200 and the preferred widths 800, so 500 lies halfway
// and each child gets 100 + 0.5 * 300 = 250. Expansion without control: each share is 250 wide and
// a 100 wide child is centred in it, at 75 and at 250 + 75 = 325.
const LinearCase kLinearCases[] = {
    {"padding and spacing place kept sizes from the left", false, {500, 100}, {10, 20, 5, 0}, 15, TextAnchor::UpperLeft,
     false, false, {{{100, 40}}, {{50, 60}}}, {{10, 5, 100, 40}, {125, 5, 50, 60}}},
    {"middle-centre alignment centres the row both ways", false, {500, 100}, {}, 10, TextAnchor::MiddleCenter, false,
     false, {{{100, 40}}, {{100, 60}}}, {{145, 30, 100, 40}, {255, 20, 100, 60}}},
    {"lower-right alignment keeps the right and bottom padding", false, {500, 100}, {0, 10, 0, 10}, 10,
     TextAnchor::LowerRight, false, false, {{{100, 40}}, {{100, 60}}}, {{280, 50, 100, 40}, {390, 30, 100, 60}}},
    {"child control gives each child its preferred size", false, {500, 100}, {}, 0, TextAnchor::UpperLeft, true, false,
     {{{10, 10}, {-1, -1}, {120, 30}}, {{10, 10}, {-1, -1}, {80, 50}}}, {{0, 0, 120, 30}, {120, 0, 80, 50}}},
    {"spare room goes to flexible children by weight", false, {500, 100}, {}, 0, TextAnchor::UpperLeft, true, false,
     {{{10, 10}, {-1, -1}, {100, 20}, {1, -1}}, {{10, 10}, {-1, -1}, {100, 20}, {3, -1}}},
     {{0, 0, 175, 20}, {175, 0, 325, 20}}},
    {"force expand shares the room equally and fills across", false, {500, 100}, {}, 0, TextAnchor::UpperLeft, true,
     true, {{{10, 10}, {-1, -1}, {100, 20}}, {{10, 10}, {-1, -1}, {100, 20}}}, {{0, 0, 250, 100}, {250, 0, 250, 100}}},
    {"too little room shrinks children from preferred towards minimum", false, {500, 100}, {}, 0,
     TextAnchor::UpperLeft, true, false, {{{10, 10}, {100, 20}, {400, 20}}, {{10, 10}, {100, 20}, {400, 20}}},
     {{0, 0, 250, 20}, {250, 0, 250, 20}}},
    {"force expand without control spreads kept sizes over equal shares", false, {500, 100}, {}, 0,
     TextAnchor::MiddleCenter, false, true, {{{100, 40}}, {{100, 40}}}, {{75, 30, 100, 40}, {325, 30, 100, 40}}},
    {"vertical groups fill from the top with padding and spacing", true, {100, 500}, {5, 0, 10, 0}, 20,
     TextAnchor::UpperLeft, false, false, {{{40, 100}}, {{60, 50}}}, {{5, 10, 40, 100}, {5, 130, 60, 50}}},
    {"vertical control with expand fills the width and shares the height", true, {100, 500}, {}, 0,
     TextAnchor::UpperLeft, true, true, {{{10, 10}, {-1, -1}, {30, 100}}, {{10, 10}, {-1, -1}, {30, 100}}},
     {{0, 0, 100, 250}, {0, 250, 100, 250}}},
};

class LinearLayoutTest : public ListsTest, public testing::WithParamInterface<LinearCase> {};

// Adds the group of the direction the row asks for and configures it through the shared base
// class, so both directions go through the same setters.
platform::LinearLayoutGroup& AddGroup(RectTransform& node, const LinearCase& row) {
    platform::LinearLayoutGroup* group = nullptr;
    if (row.vertical) {
        group = &node.Owner().AddComponent<platform::VerticalLayoutGroup>();
    } else {
        group = &node.Owner().AddComponent<platform::HorizontalLayoutGroup>();
    }
    group->SetPadding(row.padding);
    group->SetSpacing(row.spacing);
    group->SetChildAlignment(row.alignment);
    group->SetChildControlWidth(row.control);
    group->SetChildControlHeight(row.control);
    group->SetChildForceExpandWidth(row.expand);
    group->SetChildForceExpandHeight(row.expand);
    return *group;
}

// Appends a child to the group. It always gets a layout element, and the -1 defaults are passed on
// as they are, so a row that leaves out a value tests an element that has no say in it.
void AddChild(RectTransform& group, const ChildSetup& row) {
    RectTransform& child = platform::CreateUiNode("Child", &group.Owner());
    child.SetSizeDelta(row.size);
    auto& element = child.Owner().AddComponent<platform::LayoutElement>();
    element.SetMinWidth(row.min.x);
    element.SetMinHeight(row.min.y);
    element.SetPreferredWidth(row.preferred.x);
    element.SetPreferredHeight(row.preferred.y);
    element.SetFlexibleWidth(row.flexible.x);
    element.SetFlexibleHeight(row.flexible.y);
}

TEST_P(LinearLayoutTest, PlacesChildren) {
    const LinearCase& row = GetParam();
    RectTransform& node = Node("Group", *screen, row.groupSize);
    AddGroup(node, row);
    for (const ChildSetup& child : row.children) AddChild(node, child);

    // The children were added after the group was configured, so their placements are meaningful
    // only once this pass has run.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(node);

    for (size_t index = 0; index < row.expected.size(); ++index) {
        const auto* child = node.Owner().Child(index)->GetComponent<RectTransform>();
        // Placement compares floats exactly; the table's inputs are chosen so that the results are
        // whole numbers.
        EXPECT_EQ(PlacementOf(*child), row.expected[index]) << "child " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LinearLayoutTest, testing::ValuesIn(kLinearCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        // The cast matters because std::isalnum is undefined for negative values, which a plain
        // char can hold.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

// Two 160 x 160 children scaled to half, in a 500 x 100 row 8 apart, middle-left: counting their
// scale they sit 80 wide side by side wherever their pivot is; not counting it they keep the room of
// their unscaled size and shrink about their pivot inside it, as a group without the option places them.
TEST_F(ListsTest, ScaledChildrenArePlacedByTheirScaledSizesWhenTheGroupCountsTheirScale) {
    // `control` decides who sets the 160 x 160 size: the child's own size delta, or the group from
    // the preferred size of a layout element.
    struct Case {
        const char* name;
        bool countScale;
        bool control;
        Vector2 pivot;
        std::vector<Placement> expected;
    };
    // Counted: each child takes 160 * 0.5 = 80, so the second starts at 80 + 8 = 88, and the top
    // is (100 - 80) / 2 = 10. Not counted: the slots are 160 wide and start at 0 and 168. A centre
    // pivot sits 80 into its slot and the scaled child reaches 40 to either side, giving 40 and
    // 208; a left pivot keeps the slot's own left edge.
    const Case cases[] = {
        {"counted, centre pivot", true, false, {0.5f, 0.5f}, {{0, 10, 80, 80}, {88, 10, 80, 80}}},
        {"counted, left pivot", true, false, {0, 0.5f}, {{0, 10, 80, 80}, {88, 10, 80, 80}}},
        {"counted, sizes set by the group", true, true, {0.5f, 0.5f}, {{0, 10, 80, 80}, {88, 10, 80, 80}}},
        {"not counted, centre pivot", false, false, {0.5f, 0.5f}, {{40, 10, 80, 80}, {208, 10, 80, 80}}},
        {"not counted, left pivot", false, false, {0, 0.5f}, {{0, 10, 80, 80}, {168, 10, 80, 80}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Groups from earlier cases stay on the screen, but placements are measured against the
        // child's own parent, so they do not affect each other.
        RectTransform& node = Node("Group", *screen, {500, 100});
        auto& group = node.Owner().AddComponent<platform::HorizontalLayoutGroup>();
        group.SetSpacing(8);
        group.SetChildAlignment(TextAnchor::MiddleLeft);
        group.SetChildForceExpandWidth(false);
        group.SetChildForceExpandHeight(false);
        group.SetChildControlWidth(test.control);
        group.SetChildControlHeight(test.control);
        group.SetChildScaleWidth(test.countScale);
        group.SetChildScaleHeight(test.countScale);
        for (int i = 0; i < 2; ++i) {
            RectTransform& child = Node("Cell", node, {160, 160});
            child.SetPivot(test.pivot);
            child.SetLocalScale({0.5f, 0.5f});
            if (test.control) {
                auto& element = child.Owner().AddComponent<platform::LayoutElement>();
                // The preferred size is given before scaling; the group has to apply the 0.5
                // itself when it counts scale.
                element.SetPreferredWidth(160);
                element.SetPreferredHeight(160);
            }
        }

        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(node);

        for (size_t index = 0; index < test.expected.size(); ++index) {
            EXPECT_EQ(PlacementOf(*node.Owner().Child(index)->GetComponent<RectTransform>()), test.expected[index]) << "child " << index;
        }
    }
}

TEST_F(ListsTest, InactiveAndIgnoringChildrenTakeNoPlace) {
    RectTransform& node = Node("Group", *screen, {500, 100});
    auto& group = node.Owner().AddComponent<platform::HorizontalLayoutGroup>();
    // With forced expansion the two children that take part would share out the 500 units, and the
    // last would no longer start right after the first.
    group.SetChildForceExpandWidth(false);
    RectTransform& first = Node("First", node, {100, 10});
    RectTransform& hidden = Node("Hidden", node, {100, 10});
    RectTransform& ignored = Node("Ignored", node, {100, 10});
    RectTransform& last = Node("Last", node, {100, 10});
    hidden.Owner().SetActive(false);
    ignored.Owner().AddComponent<platform::LayoutElement>().SetIgnoreLayout(true);
    // Moved away from its default position first, so that a group that placed it after all would
    // be noticed.
    ignored.SetAnchoredPosition({-400, 0});

    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(node);

    EXPECT_EQ(PlacementOf(first).left, 0);
    // Right behind the first child's 100 units; counting the hidden and the ignored child would
    // push it to 300.
    EXPECT_EQ(PlacementOf(last).left, 100);
    EXPECT_EQ(ignored.AnchoredPosition(), (Vector2{-400, 0}));
}

}  // namespace
}  // namespace ui_lists_test
