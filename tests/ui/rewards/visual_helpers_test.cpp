/*
 * Covers the visual helpers: grade colours, the remaining-time label, the slam effect, colour and
 * image variations, and the resizing of a list cell. The fixture fixes the server clock before it
 * builds a timer, so each countdown is a known offset from kNow. Tests then advance time by hand
 * and read the text, scale or colour left on the platform components. Several checks use indexes
 * or dates outside the normal range, where the helper has to leave the display as it was or end at
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_manager.h"
#include "data/vocabulary/item_type_helper.h"
#include "platform/datetime/date_time.h"
#include "platform/ui/vertical_layout_group.h"
#include "rewards_fixture.h"
#include "ui/sprites/constant.h"
#include "ui/visual/color_constant.h"
#include "ui/visual/force_update_child_ui.h"
#include "ui/visual/remain_timer.h"
#include "ui/visual/slam_effect.h"
#include "ui/visual/ui_variation.h"

namespace {

class VisualHelpersTest : public RewardsFixture {
protected:
    // The text and the timer sit on the same node. No test hands the text to the timer, yet the
    // tests read the countdown from it.
    VisualHelpersTest() {
        GameManager::Instance().SetServerUtcTime(kNow, 0);
        platform::RectTransform& rect = platform::CreateUiNode("Timer", &MakeRootCanvas("Timers", 10).Owner());
        text_ = &rect.Owner().AddComponent<QvText>();
        timer_ = &rect.Owner().AddComponent<UI::RemainTimer>();
    }

    static inline const platform::DateTime kNow{2026, 12, 1, 12, 0, 0, platform::DateTimeKind::Utc};
    // Both point at components of the scene object and own nothing.
    QvText* text_ = nullptr;
    UI::RemainTimer* timer_ = nullptr;
};

TEST(ColorConstantTest, GradeColoursMatchTheGradeRules) {
    // Most entries use a different step within their family, such as Rare_2 or Epic_3, to show
    // that the step does not change the colour.
    const std::vector<std::pair<Grade, platform::Color>> families = {
        {Grade::Common, UI::ColorConstant::CommonColor}, {Grade::UnCommon_1, UI::ColorConstant::UnCommonColor},
        {Grade::Rare_2, UI::ColorConstant::RareColor},   {Grade::Epic_3, UI::ColorConstant::EpicColor},
        {Grade::Unique_4, UI::ColorConstant::UniqueColor}, {Grade::Legend_5, UI::ColorConstant::LegendaryColor}};
    for (const auto& [grade, colour] : families) {
        EXPECT_TRUE(UI::ColorConstant::CompareColors(ItemTypeHelper::ToGradeColor(grade), colour)) << platform::EnumToString(grade);
    }
    EXPECT_TRUE(UI::ColorConstant::CompareColors(UI::ColorConstant::PlusValueColor(), *platform::Color::FromHex("#32FF00")));
    EXPECT_FALSE(UI::ColorConstant::CompareColors(UI::ColorConstant::White(), UI::ColorConstant::ClearWhite()));
}

TEST_F(VisualHelpersTest, ACountdownCountsDownAndEndsOnce) {
    int ended = 0;
    timer_->SetData(kNow + platform::TimeSpan::FromSeconds(3), "", "", false, [&ended] { ++ended; });
    // Read before time advances, so SetData itself must write the first text.
    EXPECT_EQ(text_->GetText(), "3s left");
    // Leaves 1.5 s of the 3; the label drops the fraction and shows "1s left".
    Advance(1.5);
    EXPECT_EQ(text_->GetText(), "1s left");
    Advance(2.0);
    EXPECT_EQ(text_->GetText(), "Ended");
    EXPECT_FALSE(timer_->Refreshable());
    // Time goes on after the end, to catch a callback that would run again on a later refresh.
    Advance(1.0);
    EXPECT_EQ(ended, 1);
}

TEST_F(VisualHelpersTest, ATargetAlreadyPassedEndsOnTheFirstRefresh) {
    int ended = 0;
    // The target is an hour in the past, so the callback runs inside SetData. Whatever it captures
    // must be ready before this call.
    timer_->SetData(kNow - platform::TimeSpan::FromHours(1), "", "", false, [&ended] { ++ended; });
    EXPECT_EQ(text_->GetText(), "Ended");
    EXPECT_EQ(ended, 1);
}

TEST_F(VisualHelpersTest, ATimerWithoutEndLeavesItsText) {
    text_->SetText("Always open");
    // MaxValue stands for no end: the timer neither writes over the text nor asks for refreshes.
    timer_->SetData(platform::DateTime::MaxValue);
    Advance(0.5);
    EXPECT_EQ(text_->GetText(), "Always open");
    EXPECT_FALSE(timer_->Refreshable());
}

TEST_F(VisualHelpersTest, ASlamSwellsAndDropsBack) {
    platform::RectTransform& target = platform::CreateUiNode("Star", &MakeRootCanvas("Slams", 10).Owner());
    // Starts at 0.8 instead of 1 to show that the slam works relative to the target's own scale:
    // it peaks at 0.8 * 1.2 = 0.96 and returns to 0.8.
    target.Owner().GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    auto& group = target.Owner().AddComponent<platform::CanvasGroup>();
    auto& slam = target.Owner().AddComponent<UI::SlamEffect>();
    slam.SetTarget(&target, nullptr);
    platform::Sequence sequence = slam.GetSequence();
    // The target is hidden as soon as the sequence is made, before a frame has run.
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    driver_->AdvanceFrames(30, 0.01);
    EXPECT_NEAR(target.Owner().GetTransform().LocalScale().x, 0.96f, 0.002f);
    // Brings the total to 0.42 s, by which time the drop is over and the sequence complete.
    driver_->AdvanceFrames(12, 0.01);
    EXPECT_NEAR(target.Owner().GetTransform().LocalScale().x, 0.8f, 0.002f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(VisualHelpersTest, AColourIndexAnEntityLacksLeavesItButReachesTheChildren) {
    platform::SceneObject& root = MakeRootCanvas("Variations", 10).Owner();
    auto& image = platform::CreateUiNode("Frame", &root).Owner().AddComponent<platform::Image>();
    auto& childImage = platform::CreateUiNode("Inner", &root).Owner().AddComponent<platform::Image>();
    image.SetColor(UI::ColorConstant::White());
    auto& parent = root.AddComponent<UI::ColorVariation>();
    auto& child = childImage.Owner().AddComponent<UI::ColorVariation>();
    // The parent's entity has two colours and the child's has four, so index 3 exists only for the
    // child.
    parent.AddEntity(&image, {UI::ColorConstant::CommonColor, UI::ColorConstant::RareColor});
    child.AddEntity(&childImage, {UI::ColorConstant::CommonColor, UI::ColorConstant::RareColor, UI::ColorConstant::EpicColor,
                                  UI::ColorConstant::UniqueColor});
    parent.AddChild(&child);
    parent.SetVariation(1);
    EXPECT_EQ(image.GetColor(), UI::ColorConstant::RareColor);
    // Out of range for the parent's own image, which keeps the rare colour, but the index must
    // still be passed on to the child.
    parent.SetVariation(3);
    EXPECT_EQ(image.GetColor(), UI::ColorConstant::RareColor);
    EXPECT_EQ(childImage.GetColor(), UI::ColorConstant::UniqueColor);
    EXPECT_EQ(child.VariationIndex, 3);
    parent.SetVariation(-1);
    EXPECT_EQ(image.GetColor(), UI::ColorConstant::RareColor);
}

TEST_F(VisualHelpersTest, AnImageVariationShowsTheSpriteOfItsIndex) {
    platform::SceneObject& root = MakeRootCanvas("Images", 10).Owner();
    auto& image = platform::CreateUiNode("Badge", &root).Owner().AddComponent<platform::Image>();
    auto& variation = image.Owner().AddComponent<UI::ImageVariation>();
    variation.SetImage(&image);
    variation.SetVariations({UI::Constant::GetCommonSprite("icon_gold"), UI::Constant::GetCommonSprite("icon_jewel")});
    variation.SetVariation(1);
    EXPECT_EQ(image.Sprite(), UI::Constant::GetCommonSprite("icon_jewel"));
    // Valid indexes are 0 and 1; both 2 and -1 must leave the jewel in place.
    variation.SetVariation(2);
    variation.SetVariation(-1);
    EXPECT_EQ(image.Sprite(), UI::Constant::GetCommonSprite("icon_jewel"));
}

TEST_F(VisualHelpersTest, AListCellTakesTheInsideOfItsParentsLayout) {
    platform::RectTransform& list = platform::CreateUiNode("List", &MakeRootCanvas("Lists", 10).Owner());
    list.SetSizeDelta({800, 1200});
    auto& layout = list.Owner().AddComponent<platform::VerticalLayoutGroup>();
    // The first two values are taken from the width and the last two from the height: 800 - 20 -
    // 30 = 750 and 1200 - 40 - 50 = 1110.
    layout.SetPadding({20, 30, 40, 50});
    platform::RectTransform& cell = platform::CreateUiNode("Cell", &list.Owner());
    cell.SetSizeDelta({100, 140});
    auto& fixer = cell.Owner().AddComponent<UI::ForceUpdateChildUI>();
    // Changes the width and the pivot but leaves the cell's height at 140; the height follows only
    // with UpdateHeight.
    fixer.UpdateUI();
    EXPECT_FLOAT_EQ(cell.Size().x, 750);
    EXPECT_FLOAT_EQ(cell.Size().y, 140);
    EXPECT_FLOAT_EQ(cell.Pivot().x, 0);
    EXPECT_FLOAT_EQ(cell.Pivot().y, 1);
    fixer.UpdateHeight(&list);
    EXPECT_FLOAT_EQ(cell.Size().y, 1110);
}

}  // namespace
