/*
 * Runs the layout inspector over a screen that must give no finding, then over the same screen
 * with one thing wrong. Because the clean screen yields nothing, each planted fault must account
 * for exactly one finding, which names the widget's path and the fault. Findings settles pending
 * layouts before it inspects. The last tests cover what a caller tells the inspector: which panels
 * may lie on top and which canvases are popups.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/text_fonts.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_inspector.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_node.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// A screen that breaks no rule although it holds everything the rules let be: a backdrop over the
// whole screen, scroll content past its viewport, a tinted plain panel, a decoration over a button
// that lets touches through, a glow without touch wider than the screen, a faded widget off screen and
// a text that fits.
class LayoutInspection : public UiFixture {
public:
    LayoutInspection() {
        sprite_ = std::make_shared<SpriteFrame>("test/square", Bitmap::Create(8, 8), Rect{0, 0, 8, 8});
        screen_ = &MakeCanvas("Screen", 0);
        Picture("Backdrop", *screen_, {0, 0}, {3000, 4000});
        button_ = &Picture("Play", *screen_, {0, -600}, {300, 120});
        button_->AddComponent<Button>();
        // Lies exactly over Play and comes later in the hierarchy; being no raycast target is what
        // keeps it from covering the button.
        Picture("Shine", *screen_, {0, -600}, {300, 120}).GetComponent<Image>()->SetRaycastTarget(false);
        Picture("Glow", *screen_, {0, 200}, {1300, 300}).GetComponent<Image>()->SetRaycastTarget(false);
        SceneObject& viewport = Picture("Viewport", *screen_, {0, 300}, {600, 400});
        viewport.AddComponent<RectMask>();
        // Placed from the viewport's centre at y 300, so it spans y -1300 to 700 and crosses Play
        // at -600. The mask, which ends at y 100, is what keeps it from counting as a cover over
        // the button.
        Picture("Content", viewport, {0, -600}, {600, 2000});
        // Built without Picture, so it does not get the shared sprite. With a colour of its own it
        // passes as a plain panel, while the Icon of the MissingSprite case, whose colour is left
        // alone, is a finding.
        SceneObject& panel = MakeImageNode("Panel", *screen_, {0, 0}, {500, 100});
        panel.GetComponent<Image>()->SetColor({0.1f, 0.2f, 0.3f, 0.8f});
        SceneObject& faded = CreateUiNode("Faded", screen_).Owner();
        faded.AddComponent<CanvasGroup>().SetAlpha(0);
        // Spans x 700 to 1100, past the edge of the screen; the group's alpha of 0 is what excuses
        // it.
        Picture("OffScreen", faded, {900, 0}, {400, 100});
        label_ = &Label("Title", *screen_, "Stage 1", {0, 700}, {400, 80});
    }

    // Public, like the other helpers, because the lambdas in the fault table are not members of
    // the fixture.
    SceneObject& Picture(const char* name, SceneObject& parent, Vector2 position, Vector2 size) {
        SceneObject& node = MakeImageNode(name, parent, position, size);
        node.GetComponent<Image>()->SetSprite(sprite_);
        return node;
    }
    Text& Label(const char* name, SceneObject& parent, const char* words, Vector2 position, Vector2 size) {
        RectTransform& rect = CreateUiNode(name, &parent);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        Text& text = rect.Owner().AddComponent<Text>();
        text.SetFontSize(40);
        text.SetText(words);
        return text;
    }
    std::vector<LayoutFinding> Findings(const std::vector<const Canvas*>& popups = {}) {
        // Runs the queued layouts first, so that the inspector measures settled rectangles and not
        // those from before the last change.
        LayoutRebuilder::RebuildDirty();
        return LayoutInspector::Inspect(popups);
    }
    SceneObject& Screen() { return *screen_; }
    Text& Title() { return *label_; }

protected:
    std::shared_ptr<const SpriteFrame> sprite_;
    SceneObject* screen_ = nullptr;
    SceneObject* button_ = nullptr;
    Text* label_ = nullptr;
};

TEST_F(LayoutInspection, AScreenThatKeepsEveryRuleHasNoFinding) {
    // Text can only be measured with a font, so the test stops here when none is current.
    ASSERT_NE(TextFonts::Current(), nullptr);
    const std::vector<LayoutFinding> findings = Findings();
    EXPECT_TRUE(findings.empty()) << LayoutInspector::Describe(findings);
}

struct PlantedFault {
    const char* name;
    // Plants one fault into the clean screen.
    std::function<void(LayoutInspection&)> plant;
    // The path from the canvas down, as in Screen/Title, which must match whole; fault need only
    // occur somewhere in the message.
    const char* widget;
    const char* fault;
};

// GoogleTest finds this through the argument's type and prints the name of a failing case instead
// of the bytes of the struct.
void PrintTo(const PlantedFault& fault, std::ostream* out) { *out << fault.name; }

class PlantedFaults : public LayoutInspection, public testing::WithParamInterface<PlantedFault> {};

// The positions decide which rule breaks. Three lines at font size 40 do not fit the title's
// height of 80. Badge reaches x 600. Ribbon spans x -50 to 250 and y -650 to -590, and so overlaps
// Play, which spans -150 to 150 and -660 to -540. Icon stands clear of Play, which leaves its
// sprite as the one fault.
const PlantedFault kPlanted[] = {
    {"WrappedLinesAreCut",
     [](LayoutInspection& at) { at.Title().SetText("A stage name that needs three lines here"); },
     "Screen/Title", "is cut"},
    {"OneLineTextInAnOverflowingBoxSpillsOut",
     [](LayoutInspection& at) {
         Text& title = at.Title();
         // With no wrapping the words stay on one line and run past the box's width of 400 instead
         // of its height.
         title.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
         title.SetText("A stage name far too long for it");
     },
     "Screen/Title", "overflows its box"},
    {"WidgetPartlyOffTheScreen",
     [](LayoutInspection& at) { at.Picture("Badge", at.Screen(), {500, 900}, {200, 200}); },
     "Screen/Badge", "lies outside its canvas"},
    {"TouchTakerOverAButton",
     [](LayoutInspection& at) { at.Picture("Ribbon", at.Screen(), {100, -620}, {300, 60}); },
     "Screen/Ribbon", "covers the touch area of Screen/Play"},
    {"MissingSprite", [](LayoutInspection& at) { at.Picture("Icon", at.Screen(), {300, 0}, {100, 100}).GetComponent<Image>()->SetSprite(nullptr); },
     "Screen/Icon", "sprite is missing"},
    {"EmptySprite",
     [](LayoutInspection& at) {
         // The sprite exists here but its rectangle has no area, which is reported apart from a
         // missing sprite.
         at.Picture("Icon", at.Screen(), {300, 0}, {100, 100}).GetComponent<Image>()->SetSprite(
             std::make_shared<SpriteFrame>("test/empty", Bitmap::Create(8, 8), Rect{0, 0, 0, 0}));
     },
     "Screen/Icon", "empty sprite"},
};

TEST_P(PlantedFaults, AreFoundOnTheWidgetThatHasThem) {
    ASSERT_NE(TextFonts::Current(), nullptr);
    GetParam().plant(*this);
    const std::vector<LayoutFinding> findings = Findings();
    ASSERT_EQ(findings.size(), 1u) << LayoutInspector::Describe(findings);
    EXPECT_EQ(findings[0].widget, GetParam().widget);
    EXPECT_NE(findings[0].fault.find(GetParam().fault), std::string::npos) << findings[0].fault;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlantedFaults, testing::ValuesIn(kPlanted),
                         [](const testing::TestParamInfo<PlantedFault>& info) { return std::string(info.param.name); });

TEST_F(LayoutInspection, APanelOpenedOverTheScreenMayTakeItsTouchesButNothingElseMay) {
    SceneObject& panel = Picture("Mailbox", Screen(), {0, -500}, {800, 400});
    const std::vector<LayoutFinding> findings = Findings();
    // Mailbox spans x -400 to 400 and y -700 to -300 and so covers Play whole. Passing it as a
    // panel that may lie on top clears the finding, which the plain inspection before it still
    // reports.
    const std::vector<LayoutFinding> overPanel = LayoutInspector::Inspect({}, {&panel});
    EXPECT_TRUE(overPanel.empty()) << LayoutInspector::Describe(overPanel);
    ASSERT_EQ(findings.size(), 1u) << LayoutInspector::Describe(findings);
    EXPECT_EQ(findings[0].widget, "Screen/Mailbox");
    EXPECT_NE(findings[0].fault.find("covers the touch area of Screen/Play"), std::string::npos) << findings[0].fault;
}

TEST_F(LayoutInspection, TwoPopupsAtOneLayerAreFoundAndPopupsOfTheirOwnOrderAreNot) {
    SceneObject& first = MakeCanvas("FirstPopup", 10);
    SceneObject& second = MakeCanvas("SecondPopup", 12);
    const std::vector<const Canvas*> popups{first.GetComponent<Canvas>(), second.GetComponent<Canvas>()};
    EXPECT_TRUE(Findings(popups).empty()) << LayoutInspector::Describe(Findings(popups));
    // Puts both popups at order 10; the finding falls on the later one in the list and names the
    // earlier one.
    second.GetComponent<Canvas>()->SetSortingOrder(10);
    const std::vector<LayoutFinding> findings = Findings(popups);
    ASSERT_EQ(findings.size(), 1u) << LayoutInspector::Describe(findings);
    EXPECT_EQ(findings[0].widget, "SecondPopup");
    EXPECT_NE(findings[0].fault.find("at the layer of FirstPopup"), std::string::npos) << findings[0].fault;
}

}  // namespace
