/*
 * Checks where the tooltip bubble is placed, which presses close it, and how a description bubble
 * appears. The tests put a target node on the popup canvas, open the tooltip for it and then read
 * the bubble's rectangle or tap the screen through the driver. Two tests leave the popup stack
 * aside and work directly on UITouchClose and DescTooltip. Frames are advanced after taps and
 * destructions so that their effects are in place before the next step.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/templates/ui_template.h"
#include "platform/ui/ui_node.h"
#include "popups_fixture.h"
#include "ui/message_box/desc_tooltip.h"
#include "ui/message_box/tooltip_popup.h"
#include "ui/popup/ui_touch_close.h"

namespace {

using UI::BasePopup;
using UI::TooltipPopup;

class Tooltips : public PopupsFixture {
protected:
    // A UI node of the given size at a point of the popup canvas, for the tooltip to point at.
    platform::RectTransform& Target(platform::Vector2 position, platform::Vector2 size) {
        platform::RectTransform& rect = platform::CreateUiNode("Target", &GameManager::Instance().PopupCanvas->Owner());
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }

    // Starts the show and waits for the popup; the result can be null, so callers check it before
    // use.
    TooltipPopup* OpenTooltip(platform::SceneObject* target) {
        TooltipPopup::Show(target, "Ember Shard", "Burns.", nullptr);
        return WaitForPopup<TooltipPopup>();
    }

    // Needs a node named Bubble with a rectangle in the template, as the result is dereferenced
    // unchecked.
    platform::RectTransform& Bubble(TooltipPopup& popup) {
        return *platform::FindNode(popup.Owner(), "Bubble")->GetComponent<platform::RectTransform>();
    }
};

TEST_F(Tooltips, TheBubbleStaysInsideTheScreenAndGoesBelowItsTarget) {
    struct Case {
        const char* name;
        platform::Vector2 targetPosition;
        platform::Vector2 expected;
    };
    // The bubble is 300 wide and 200 high, anchored and pivoted at the top middle of a 1080 x 1920
    // canvas: x stays within ±365 and y within -1670 .. 0, then it goes down by half the target's 120
    // height less 50. Targets sit relative to the middle of the screen, 960 below the top.
    for (const Case& c : {Case{"near the right edge", {500, 0}, {365, -970}}, Case{"near the left edge", {-520, 300}, {-365, -670}},
                          Case{"in the middle", {100, 200}, {100, -770}}, Case{"above the top", {0, 1000}, {0, -10}},
                          Case{"below the bottom", {0, -950}, {0, -1680}}}) {
        platform::RectTransform& target = Target(c.targetPosition, {200, 120});
        TooltipPopup* popup = OpenTooltip(&target.Owner());
        ASSERT_NE(popup, nullptr) << c.name;
        Bubble(*popup).SetSizeDelta({300, 200});
        // The data is set a second time because the position depends on the bubble's size, which
        // was just fixed at 300 x 200 to make the numbers below exact.
        popup->SetData(&target.Owner(), "Ember Shard", "Burns.", nullptr);
        // For the right edge, x 500 is held at 365, and y is 0 - 960 - (60 - 50) = -970. Above the
        // top, 1000 - 960 = 40 is held at 0 and then lowered to -10. The shift comes after the
        // limit, which is why the lowest case ends at -1680, past -1670.
        EXPECT_EQ(Bubble(*popup).AnchoredPosition(), c.expected) << c.name;
        EXPECT_FALSE(platform::FindNode(popup->Owner(), "Bubble/IconFrame/Icon")->ActiveSelf()) << c.name;
        popup->Close();
        platform::Destroy(target.Owner());
        driver_->AdvanceFrames(1);
    }
}

TEST_F(Tooltips, APressOutsideTheBubbleClosesItAndOneInsideDoesNot) {
    platform::RectTransform& target = Target({0, 0}, {200, 120});
    TooltipPopup* popup = OpenTooltip(&target.Owner());
    ASSERT_NE(popup, nullptr);
    driver_->Tap(*driver_->CenterOf("PopupCanvas/TooltipPopup/Bubble"));
    driver_->AdvanceFrames(1);
    EXPECT_EQ(BasePopup::LastPopup(), popup);
    // This point is clear of the bubble, which hangs near the middle of the screen with its
    // target.
    driver_->Tap({60, 60});
    driver_->AdvanceFrames(1);
    EXPECT_TRUE(BasePopup::IsPopupAllClosed());
}

// With no button on the node, a press within its own rectangle counts as a close: the action runs
// once and the node is switched off.
TEST_F(Tooltips, WithoutAButtonAPressInsideTheRectangleClosesToo) {
    platform::SceneObject& root = platform::CreateUiNode("Closer", &GameManager::Instance().PopupCanvas->Owner()).Owner();
    root.GetComponent<platform::RectTransform>()->SetSizeDelta({400, 400});
    root.AddComponent<platform::Image>();
    auto& closer = root.AddComponent<UI::UITouchClose>();
    int closed = 0;
    closer.Action = [&closed] { ++closed; };
    driver_->AdvanceFrames(1);
    driver_->Tap(*driver_->CenterOf("PopupCanvas/Closer"));
    driver_->AdvanceFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(root.ActiveSelf());
}

// No frame is advanced between SetActive and the size check, so the layout must be done within the
// call itself. Left to a later frame, the bubble would first show at its old size.
TEST_F(Tooltips, ADescriptionBubbleStartsHiddenAndIsLaidOutTheFrameItShows) {
    const auto parsed = platform::UiTemplates::Find("Common/DescTooltip");
    ASSERT_NE(parsed, nullptr);
    auto* tooltip = parsed->Instantiate<UI::DescTooltip>(&GameManager::Instance().PopupCanvas->Owner());
    ASSERT_NE(tooltip, nullptr);
    platform::SceneObject* content = platform::FindNode(tooltip->Owner(), "Content");
    EXPECT_FALSE(content->ActiveSelf());
    tooltip->SetDesc(CodeLocale::Service_UI_ToolTip_Dungeon);
    tooltip->SetActive(true);
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_GT(content->GetComponent<platform::RectTransform>()->SizeDelta().y, 100);
}

}  // namespace
