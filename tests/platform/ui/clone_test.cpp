/*
 * Checks that cloning a branch of the scene gives a separate tree with the same values. The
 * fixture builds one row whose components point at nodes both inside and outside it; the tests
 * clone that row and look at the names, values, references and parent of the copy. The original
 * stays in the scene beside the copy, so a reference left on the wrong tree shows up as a wrong
 * pointer.
 */
#include <gtest/gtest.h>

#include "binding_probe.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/node_clone.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_node.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// Not registered with ComponentTypes, so copies leave it out.
class Unregistered : public Component {};

class Cloning : public UiFixture {
protected:
    Cloning() : canvas_(MakeCanvas("Canvas")) {
        RegisterProbeTypes();
        // Made before the row, so it is the canvas's child 0 and the row is child 1; the tests
        // count on a copy landing at index 2.
        outside_ = &MakeImageNode("Outside", canvas_, {0, 0}, {10, 10}).AddComponent<Button>();
        RectTransform& row = CreateUiNode("Row", &canvas_);
        row.SetAnchoredPosition({5, 6});
        row.SetSizeDelta({300, 40});
        SceneObject& check = MakeImageNode("Check", row.Owner(), {1, 2}, {20, 20});
        check.GetComponent<Image>()->SetColor({1, 0, 0, 1});
        Toggle& toggle = row.Owner().AddComponent<Toggle>();
        toggle.SetGraphic(check.GetComponent<Image>());
        toggle.SetIsOn(true);
        BindingProbe& probe = row.Owner().AddComponent<BindingProbe>();
        probe.closeButton = outside_;
        // Inside the row, unlike closeButton: a copy's panel must move to the copied node while
        // its closeButton keeps pointing at outside_.
        probe.panel = &check;
        probe.title = "row";
        MakeImageNode("Off", row.Owner(), {0, 0}, {5, 5}).SetActive(false);
        check.SetLayer(5);
        row_ = &row.Owner();
    }

    SceneObject& canvas_;
    Button* outside_ = nullptr;
    SceneObject* row_ = nullptr;
};

TEST_F(Cloning, CopiesTheSubtreeWithItsValues) {
    SceneObject& copy = CloneSubtree(*row_, &canvas_);
    EXPECT_EQ(copy.Name(), "Row");
    EXPECT_EQ(copy.SiblingIndex(), 2u);
    EXPECT_EQ(copy.GetComponent<RectTransform>()->AnchoredPosition(), (Vector2{5, 6}));
    EXPECT_EQ(copy.GetComponent<RectTransform>()->SizeDelta(), (Vector2{300, 40}));
    SceneObject* check = FindNode(copy, "Check");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetComponent<Image>()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(check->Layer(), 5);
    EXPECT_TRUE(copy.GetComponent<Toggle>()->IsOn());
    EXPECT_EQ(copy.GetComponent<BindingProbe>()->title, "row");
    EXPECT_FALSE(FindNode(copy, "Off")->ActiveSelf());
}

TEST_F(Cloning, ReferencesIntoTheSubtreeFollowTheCopyAndOthersStay) {
    SceneObject& copy = CloneSubtree(*row_, &canvas_);
    SceneObject* check = FindNode(copy, "Check");
    EXPECT_EQ(copy.GetComponent<Toggle>()->GetGraphic(), check->GetComponent<Image>());
    EXPECT_EQ(copy.GetComponent<BindingProbe>()->panel.Get(), check);
    EXPECT_EQ(copy.GetComponent<BindingProbe>()->closeButton.Get(), outside_);
    // The flag is read from the copy's own probe, so the references have to be in place by the
    // time the copy wakes, not filled in afterwards.
    EXPECT_TRUE(copy.GetComponent<BindingProbe>()->awakeSawTheButton);
}

TEST_F(Cloning, UnregisteredComponentsAreLeftOutWithAWarning) {
    row_->AddComponent<Unregistered>();
    // Opened after the component is added and before the clone, so the warning found below comes
    // from cloning.
    ScopedLogCapture log;
    SceneObject& copy = CloneSubtree(*row_, nullptr);
    EXPECT_EQ(copy.GetComponent<Unregistered>(), nullptr);
    EXPECT_TRUE(log.Contains("leaves out a component of the unregistered class"));
    EXPECT_EQ(copy.Parent(), nullptr);
}

TEST_F(Cloning, CloneWithComponentGivesTheCopysComponent) {
    Toggle* copy = CloneWithComponent(*row_->GetComponent<Toggle>(), &canvas_);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, row_->GetComponent<Toggle>());
    EXPECT_EQ(&copy->Owner(), canvas_.Child(2));
}

}  // namespace
