/*
 * Builds one lottery cell from a small inline template and checks how SetData and SetHighlighting
 * drive its check mark, reward count and glow.
 */
#include <gtest/gtest.h>

#include "event_screens_fixture.h"
#include "lobby/screens/event/lottery_board_element.h"
#include "platform/ui/templates/ui_template.h"

namespace {

using QARVO::Lobby::Event::LotteryBoardElement;

// The component's fields refer to the children by name, and the tests look up the same names, so a
// rename has to be made in each place. Check starts inactive, so a visible check mark can only
// come from SetData.
constexpr const char* kLotteryCell = R"({
  "name": "Lottery", "rect": {"sizeDelta": [200, 200]},
  "components": [{"type": "LotteryBoardElement", "_canvasGroup": "Glow", "_checkMark": "Check", "_rewardElement": "Reward"}],
  "children": [
    {"name": "Glow", "components": [{"type": "CanvasGroup"}, {"type": "Image", "sprite": "UiAtlas/glow"}]},
    {"name": "Reward", "template": "Common/RewardElement"},
    {"name": "Check", "active": false, "components": [{"type": "Image", "sprite": "UiAtlas/tick"}]}]})";

class LotteryBoardElementTest : public EventScreensFixture {
protected:
    LotteryBoardElementTest() {
        auto parsed = platform::UiTemplate::Parse("LotteryBoardElementTest", kLotteryCell);
        cell_ = parsed->Instantiate<LotteryBoardElement>(&MakeRootCanvas("Board", 10).Owner());
        row_.FixedRewardId = 10;
    }
    float Highlight() const { return FindIn<platform::CanvasGroup>(cell_->Owner(), "Glow")->Alpha(); }

    LotteryBoardElement* cell_ = nullptr;
    QARVO::StaticData::LotteryBoardRewardInfo row_;
};

// A won, unselected cell shows its reward with the check mark and no highlight; selecting fades the
// highlight in over the given time.
TEST_F(LotteryBoardElementTest, ShowsItsRewardCheckAndHighlight) {
    ASSERT_NE(cell_, nullptr);
    cell_->SetData(row_, true, false);
    EXPECT_TRUE(Shown(cell_->Owner(), "Check"));
    EXPECT_EQ(Highlight(), 0.0f);
    EXPECT_EQ(FindIn<QvText>(cell_->Owner(), "Reward/Layout/Count")->GetText(), "2.0K");
    // SetData applies the highlight at once, which is why the alpha is read without advancing a
    // frame; only SetHighlighting takes a duration.
    cell_->SetData(row_, false, true);
    EXPECT_FALSE(Shown(cell_->Owner(), "Check"));
    EXPECT_EQ(Highlight(), 1.0f);
    cell_->SetHighlighting(false, 0.2f);
    // 0.3 seconds outlast the 0.2 second fade, so the alpha must have landed exactly on its end
    // value.
    driver_->AdvanceSeconds(0.3);
    EXPECT_EQ(Highlight(), 0.0f);
    cell_->SetHighlighting(true, 0.2f);
    driver_->AdvanceSeconds(0.3);
    EXPECT_EQ(Highlight(), 1.0f);
}

}  // namespace
