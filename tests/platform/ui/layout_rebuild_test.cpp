/*
 * Checks when queued layouts are worked out and in what order. Small test components write their
 * layout calls into a shared list: heights are summed from the leaves up, then sizes are handed
 * from the top down. The fixture nests two columns, Outer and Inner, over two elements 50 high, so
 * Outer should grow from 10 to 100. A change only queues a rebuild; the next frame, RebuildDirty
 * or an immediate rebuild carries it out. Further tests check how one preferred size is chosen
 * among several and how text reports its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/layout_hooks.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_node.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// Shared by the components below and outlives each test, so the fixture empties it before it
// builds its scene.
std::vector<std::string> calls;

std::vector<RectTransform*> ActiveChildren(const SceneObject& object) {
    std::vector<RectTransform*> children;
    for (SceneObject* child : object.Children()) {
        // An inactive child takes no space. An active one must have a RectTransform, since the
        // groups dereference what is stored here.
        if (child->ActiveSelf()) children.push_back(child->GetComponent<RectTransform>());
    }
    return children;
}

// Stacks its active children from the top, each at its preferred height and the group's width.
class ColumnGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { calls.push_back(Name() + " input x"); }
    void CalculateLayoutInputVertical() override {
        calls.push_back(Name() + " input y");
        // Starts afresh, as this runs on each rebuild. The children's inputs must have run before:
        // Outer adds up Inner's total_, which would otherwise still be that of the previous
        // rebuild.
        total_ = 0;
        for (RectTransform* child : ActiveChildren(Owner())) total_ += LayoutUtility::GetPreferredSize(*child, RectAxis::Vertical);
    }
    float PreferredHeight() const override { return total_; }
    void SetLayoutHorizontal() override {
        calls.push_back(Name() + " set x");
        // Reads the width that the parent has just given this node, so parents have to be set
        // before children: 400 passes from Outer to Inner and on to both elements.
        const float width = GetComponent<RectTransform>()->Size().x;
        for (RectTransform* child : ActiveChildren(Owner())) child->SetInsetAndSizeFromParentEdge(RectEdge::Left, 0, width);
    }
    void SetLayoutVertical() override {
        calls.push_back(Name() + " set y");
        // Distance from the group's top edge: with heights of 50 and 50 the children start at 0
        // and 50.
        float top = 0;
        for (RectTransform* child : ActiveChildren(Owner())) {
            RectTransform& rect = *child;
            const float height = LayoutUtility::GetPreferredSize(rect, RectAxis::Vertical);
            rect.SetInsetAndSizeFromParentEdge(RectEdge::Top, top, height);
            top += height;
        }
    }

protected:
    // Queues the first layout, so adding the group to a node is enough and the fixture need not
    // ask for one.
    void OnEnable() override { LayoutRebuilder::MarkLayoutForRebuild(*GetComponent<RectTransform>()); }

private:
    float total_ = 0;
};

// Sizes its own node to its preferred height.
class FitHeight : public Component, public ILayoutSelfController {
public:
    // Leaves the width alone; the override is here to record the call.
    void SetLayoutHorizontal() override { calls.push_back(Name() + " fit x"); }
    void SetLayoutVertical() override {
        calls.push_back(Name() + " fit y");
        RectTransform& rect = *GetComponent<RectTransform>();
        // The preferred height comes from the ColumnGroup on the same node, 100 for Outer, so that
        // group's vertical input has to be calculated before this.
        rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, LayoutUtility::GetPreferredSize(rect, RectAxis::Vertical));
    }
};

class FixedHeight : public Component, public ILayoutElement {
public:
    void CalculateLayoutInputVertical() override { calls.push_back(Name() + " input y"); }
    float PreferredHeight() const override { return height_; }
    void SetHeight(float height) {
        height_ = height;
        // Without this mark the new height would go unseen until something else queued a rebuild.
        LayoutRebuilder::MarkLayoutForRebuild(*GetComponent<RectTransform>());
    }

private:
    float height_ = 50;
};

class LayoutRebuilds : public UiFixture {
protected:
    LayoutRebuilds() {
        calls.clear();
        SceneObject& canvas = MakeCanvas("Canvas");
        RectTransform& outer = CreateUiNode("Outer", &canvas);
        outer.SetSizeDelta({400, 10});
        outer.Owner().AddComponent<FitHeight>();
        outer.Owner().AddComponent<ColumnGroup>();
        inner_ = &CreateUiNode("Inner", &outer.Owner());
        inner_->Owner().AddComponent<ColumnGroup>();
        first_ = &CreateUiNode("First", &inner_->Owner()).Owner().AddComponent<FixedHeight>();
        second_ = &CreateUiNode("Second", &inner_->Owner()).Owner().AddComponent<FixedHeight>();
        outer_ = &outer;
    }

    float TopOf(Component& component) const { return component.GetComponent<RectTransform>()->WorldRect().YMax(); }

    RectTransform* outer_ = nullptr;
    RectTransform* inner_ = nullptr;
    FixedHeight* first_ = nullptr;
    FixedHeight* second_ = nullptr;
};

TEST_F(LayoutRebuilds, RunLazilyBeforeDrawing) {
    EXPECT_GT(LayoutRebuilder::PendingCount(), 0u);
    // Still the height given by the fixture, as no frame has been drawn yet.
    EXPECT_EQ(outer_->Size().y, 10);
    driver_->AdvanceFrames(1);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0u);
    EXPECT_EQ(outer_->Size().y, 100);
    EXPECT_EQ(TopOf(*first_) - TopOf(*second_), 50);
}

TEST_F(LayoutRebuilds, InputsGoBottomUpControllersTopDownSelfSizersFirstHorizontalBeforeVertical) {
    LayoutRebuilder::RebuildDirty();
    // FixedHeight records no horizontal input, so the two leaves appear in the vertical half
    // alone. Both groups marked themselves when enabled, yet each step is listed once: the marks
    // end in a single pass.
    EXPECT_EQ(calls, (std::vector<std::string>{"Inner input x", "Outer input x", "Outer fit x", "Outer set x", "Inner set x",
                                               "First input y", "Second input y", "Inner input y", "Outer input y", "Outer fit y",
                                               "Outer set y", "Inner set y"}));
}

TEST_F(LayoutRebuilds, AChangeDeepInsideRebuildsFromTheTopmostGroup) {
    LayoutRebuilder::RebuildDirty();
    second_->SetHeight(150);
    // The mark made on Second leads to one entry for the whole nest, not one for each column. Both
    // columns then grow to 50 + 150 = 200.
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1u);
    driver_->AdvanceFrames(1);
    EXPECT_EQ(outer_->Size().y, 200);
    EXPECT_EQ(inner_->Size().y, 200);
}

TEST_F(LayoutRebuilds, ChangesMadeByARebuildQueueNoOther) {
    LayoutRebuilder::RebuildDirty();
    // The rebuild itself resizes nodes; if that queued another one, layouts would never settle.
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0u);
}

TEST_F(LayoutRebuilds, AnImmediateRebuildDoesNotWaitForDrawing) {
    first_->SetHeight(80);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*outer_);
    // 80 + 50, reached without advancing a frame.
    EXPECT_EQ(outer_->Size().y, 130);
}

TEST_F(LayoutRebuilds, DeactivatingAChildRelaysTheGroup) {
    LayoutRebuilder::RebuildDirty();
    // No component here marks a rebuild when it is disabled, so deactivating the node has to queue
    // it.
    first_->Owner().SetActive(false);
    driver_->AdvanceFrames(1);
    EXPECT_EQ(outer_->Size().y, 50);
    EXPECT_EQ(inner_->Size().y, 50);
}

// An element that gives a value at a priority, for the resolution table.
class Proposal : public Component, public ILayoutElement {
public:
    // Negative stands for no value given, so a proposal left as it is has no say.
    float value = -1;
    int priority = 1;
    float PreferredWidth() const override { return value; }
    int LayoutPriority() const override { return priority; }
};

struct ResolutionCase {
    const char* name;
    std::vector<std::pair<float, int>> proposals;
    float expected;
};

// Pairs hold the value, then the priority. Negative values drop out before priorities are
// compared: of -1 at 5 and 30 at 1 the result is 30, not -1. Size matters only between equal
// priorities, so 30 at 2 beats 80 at 1.
const ResolutionCase kResolutions[] = {
    {"NothingGivenReadsZero", {}, 0},
    {"NegativeMeansNotGiven", {{-1, 5}, {30, 1}}, 30},
    {"HigherPriorityWins", {{80, 1}, {30, 2}}, 30},
    {"EqualPrioritiesTakeTheLargest", {{30, 1}, {80, 1}}, 80},
};

class LayoutResolution : public UiFixture, public testing::WithParamInterface<ResolutionCase> {};

TEST_P(LayoutResolution, PicksOneValuePerNode) {
    RectTransform& rect = CreateUiNode("Node", nullptr);
    for (const auto& [value, priority] : GetParam().proposals) {
        Proposal& proposal = rect.Owner().AddComponent<Proposal>();
        proposal.value = value;
        proposal.priority = priority;
    }
    EXPECT_EQ(LayoutUtility::GetPreferredSize(rect, RectAxis::Horizontal), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutResolution, testing::ValuesIn(kResolutions),
                         [](const testing::TestParamInfo<ResolutionCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutRebuilds, TextPrefersTheWidthOfItsLongestLineAndGrowsWithIt) {
    RectTransform& rect = CreateUiNode("Label", &outer_->Owner());
    Text& text = rect.Owner().AddComponent<Text>();
    text.SetText("short");
    const float shortWidth = LayoutUtility::GetPreferredSize(rect, RectAxis::Horizontal);
    text.SetText("a good deal longer");
    EXPECT_GT(LayoutUtility::GetPreferredSize(rect, RectAxis::Horizontal), shortWidth);
    text.SetText("two\nlines");
    rect.SetSizeDelta({400, 10});
    // The width of 400 leaves room for each word, so the second line comes from the line break;
    // 1.5 font sizes is a bound between the height of one line and that of two.
    EXPECT_GT(LayoutUtility::GetPreferredSize(rect, RectAxis::Vertical), 1.5f * text.FontSize());
}

}  // namespace
