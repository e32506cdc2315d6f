/*
 * Checks how a content size fitter turns the heights of a vertical group's rows into the height of
 * the node that carries both components. The fixture builds that node, and a test picks a fit mode
 * and adds rows. Layout then runs by one of two paths: an immediate rebuild of the content, or
 * RebuildDirty, which works through what earlier changes queued. Heights read between a change and
 * its rebuild are still the old ones.
 */
#include <string>

#include "lists_fixture.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/vertical_layout_group.h"

namespace ui_lists_test {
namespace {

using platform::FitMode;

// A list's content: anchored to the top of its 400 x 800 parent, a vertical group with 10 units of
// padding above and below and 5 between rows, sized by a fitter.
class FittedContentTest : public ListsTest {
protected:
    FittedContentTest() {
        RectTransform& frame = Node("Frame", *screen, {400, 800});
        content = &Node("Content", frame, {400, 77});
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        // The anchors span the parent's width, so 0 in x means the full 400, while both y anchors
        // are 1, which makes 77 the height itself.
        content->SetSizeDelta({0, 77});
        group = &content->Owner().AddComponent<platform::VerticalLayoutGroup>();
        group->SetPadding({0, 0, 10, 10});
        group->SetSpacing(5);
        // Rows are created 1 unit high, so the expected heights depend on the group giving them
        // what their layout elements ask for.
        group->SetChildControlHeight(true);
        group->SetChildForceExpandHeight(false);
        fitter = &content->Owner().AddComponent<platform::ContentSizeFitter>();
    }

    RectTransform& AddRow() {
        RectTransform& row = Node("Row", *content, {400, 1});
        auto& element = row.Owner().AddComponent<platform::LayoutElement>();
        element.SetMinHeight(40);
        element.SetPreferredHeight(100);
        return row;
    }

    RectTransform* content = nullptr;
    platform::VerticalLayoutGroup* group = nullptr;
    platform::ContentSizeFitter* fitter = nullptr;
};

struct FitCase {
    const char* name;
    FitMode fit;
    float height;
};

class FitModeTest : public FittedContentTest, public testing::WithParamInterface<FitCase> {};

TEST_P(FitModeTest, SizesTheContentFromItsRows) {
    fitter->SetVerticalFit(GetParam().fit);
    for (int row = 0; row < 3; ++row) AddRow();

    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);

    EXPECT_FLOAT_EQ(content->Size().y, GetParam().height);
    EXPECT_FLOAT_EQ(content->Size().x, 400) << "the unconstrained axis is left alone";
    EXPECT_FLOAT_EQ(PlacementOf(*content).top, 0) << "it grows away from its pivot";
}

// Three rows have two gaps: preferred is 20 of padding + 3 * 100 + 2 * 5 = 330, minimum is 20 + 3
// * 40 + 2 * 5 = 150, and unconstrained keeps the 77 set by the fixture.
INSTANTIATE_TEST_SUITE_P(Cases, FitModeTest,
                         testing::Values(FitCase{"Preferred", FitMode::PreferredSize, 20 + 300 + 10},
                                         FitCase{"Min", FitMode::MinSize, 20 + 120 + 10},
                                         FitCase{"Unconstrained", FitMode::Unconstrained, 77}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FittedContentTest, RowsAddedLaterApplyBeforeTheNextDrawing) {
    fitter->SetVerticalFit(FitMode::PreferredSize);
    AddRow();
    platform::LayoutRebuilder::RebuildDirty();
    ASSERT_FLOAT_EQ(content->Size().y, 120);

    RectTransform& second = AddRow();
    EXPECT_FLOAT_EQ(content->Size().y, 120) << "layout waits for the pass before drawing";
    EXPECT_GT(platform::LayoutRebuilder::PendingCount(), 0u);

    platform::LayoutRebuilder::RebuildDirty();
    // Two rows and one gap: 20 + 2 * 100 + 5 = 225. The second row starts below the top padding,
    // the first row and the gap, at 10 + 100 + 5 = 115.
    EXPECT_FLOAT_EQ(content->Size().y, 225);
    EXPECT_FLOAT_EQ(PlacementOf(second).top, 115);
}

TEST_F(FittedContentTest, AnImmediateRebuildAppliesAtOnce) {
    fitter->SetVerticalFit(FitMode::PreferredSize);
    AddRow();
    AddRow();

    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);

    EXPECT_FLOAT_EQ(content->Size().y, 225);
}

TEST_F(FittedContentTest, ChangingAGroupSettingQueuesARebuild) {
    fitter->SetVerticalFit(FitMode::PreferredSize);
    AddRow();
    AddRow();
    platform::LayoutRebuilder::RebuildDirty();

    // The pass above has already applied the rows, so the height can move from 225 to 270 only if
    // this setter marks the group for layout again.
    group->SetSpacing(50);
    platform::LayoutRebuilder::RebuildDirty();

    EXPECT_FLOAT_EQ(content->Size().y, 20 + 200 + 50);
}

}  // namespace
}  // namespace ui_lists_test
