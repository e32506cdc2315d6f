/*
 * Opens the reward popups and steps game time by hand to check the reveal of the cells, the skip,
 * and the rule that a popup cannot be closed while it is still revealing. What closing sets off is
 * read from two records kept by the fixture: the hook calls and the reward-end events. Rewards
 * that are null or empty must open nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "player/db/account.h"
#include "player/my_info/my_info.h"
#include "rewards_fixture.h"
#include "ui/reward_popups/level_up_reward_popup.h"
#include "ui/reward_popups/reward_popup.h"
#include "ui/rewards/reward_container_element.h"

namespace {

class RewardPopupTest : public RewardsFixture {
protected:
    // Gives null when the popup on top is of another type, which is why the callers assert on the
    // result.
    UI::RewardPopup* OpenReward(std::shared_ptr<QARVO::StaticData::RewardInfo> reward, bool useIncomeGold = false) {
        UI::RewardPopup::Show(std::move(reward), false, false, useIncomeGold);
        EXPECT_NE(WaitForPopup<UI::RewardPopup>(), nullptr);
        return dynamic_cast<UI::RewardPopup*>(UI::BasePopup::LastPopup());
    }

    // How many cells are shown, and how many of them have faded in.
    static std::pair<int, int> ShownAndRevealed(const UI::RewardItemContainer& container) {
        int shown = 0;
        int revealed = 0;
        for (const auto& cell : container.Cells()) {
            if (!cell || !cell->Owner().ActiveInHierarchy()) continue;
            ++shown;
            const auto* group = cell->Owner().GetComponent<platform::CanvasGroup>();
            // Counts as revealed only at an alpha of exactly 1, so a cell in the middle of its
            // fade is shown but not revealed.
            if (group && group->Alpha() == 1) ++revealed;
        }
        return {shown, revealed};
    }

    static bool Active(platform::SceneObject* object) { return object && object->ActiveInHierarchy(); }
};

TEST_F(RewardPopupTest, RevealsOneCellPerSecondAfterTheStartClip) {
    UI::RewardPopup* popup = OpenReward(ThreePartsTwoMonies());
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->RewardTime(), 0.6f);
    ASSERT_EQ(popup->Container()->Cells().size(), 5u);
    // The start clip lasts 0.6 s, the strip waits 0.3 s, then each cell comes in and fades in 0.5 s later.
    struct Step {
        double at;
        int shown;
        int revealed;
    };
    // The first cell comes in at 0.6 + 0.3 = 0.9 s and the others a second apart, at 1.9, 2.9, 3.9
    // and 4.9 s; each is opaque 0.5 s after it came in. The checks lie about 0.1 s to either side
    // of those moments, so at 5.0 s the fifth cell is shown but not yet opaque.
    const std::vector<Step> steps = {{0.8, 0, 0}, {1.0, 1, 0}, {1.5, 1, 1}, {2.0, 2, 1}, {2.5, 2, 2},
                                     {3.5, 3, 3}, {5.0, 5, 4}, {5.5, 5, 5}};
    double now = 0;
    for (const Step& step : steps) {
        // The steps hold absolute times while Advance takes a duration.
        Advance(step.at - now);
        now = step.at;
        const auto [shown, revealed] = ShownAndRevealed(*popup->Container());
        EXPECT_EQ(shown, step.shown) << "at " << step.at << " s";
        EXPECT_EQ(revealed, step.revealed) << "at " << step.at << " s";
        EXPECT_FALSE(Active(&popup->CloseButton()->Owner())) << "at " << step.at << " s";
    }
    // The close button is still hidden when the last cell turns opaque at 5.4 s, and has to be
    // there by 6.5 s.
    Advance(1.0);
    EXPECT_FALSE(popup->Container()->IsTweening());
    EXPECT_TRUE(Active(&popup->CloseButton()->Owner()));
    EXPECT_FALSE(Active(platform::FindNode(popup->Owner(), "SkipPanel")));
}

TEST_F(RewardPopupTest, ClosingIsRefusedWhileRevealingAndSendsRewardEndOnClose) {
    UI::RewardPopup* popup = OpenReward(ThreePartsTwoMonies(), true);
    ASSERT_NE(popup, nullptr);
    Advance(2.0);
    // Tries three ways of closing during the reveal. None may remove the popup, send the event or
    // reach a hook.
    popup->Close();
    UI::BasePopup::ClosePopup();
    UI::BasePopup::CloseAllPopup();
    EXPECT_EQ(UI::BasePopup::LastPopup(), popup);
    EXPECT_TRUE(rewardEnds_.entries.empty());
    EXPECT_TRUE(TakeCalls().empty());

    Advance(5.0);
    popup->Close();
    EXPECT_TRUE(UI::BasePopup::IsPopupAllClosed());
    // The order is part of the check. The parts fly in the order they were merged, and the money
    // makes no call.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"AutoRankUp", "EnhanceOpen", "Missions", "Bag", "FlyPart Eq_Parts_Weapon_Std x1",
                                                      "FlyPart Eq_Parts_Armor_Std x1", "FlyPart Eq_Parts_Weapon_S1 x1"}));
    ASSERT_EQ(rewardEnds_.entries.size(), 1u);
    // Compared as text with a freshly built equal reward; the suffix shows that the income flag
    // given to Show reached the event.
    EXPECT_EQ(rewardEnds_.entries[0], ThreePartsTwoMonies()->ToString() + " income");
}

TEST_F(RewardPopupTest, SkipCompletesTheRevealAtOnce) {
    UI::RewardPopup* popup = OpenReward(ThreePartsTwoMonies());
    ASSERT_NE(popup, nullptr);
    // Still inside the 0.6 s start clip, before any cell has come in.
    Advance(0.2);
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/RewardPopup/SkipPanel"));
    EXPECT_EQ(ShownAndRevealed(*popup->Container()), std::make_pair(5, 5));
    EXPECT_FALSE(popup->Container()->IsTweening());
    EXPECT_TRUE(Active(&popup->CloseButton()->Owner()));
    EXPECT_FALSE(Active(platform::FindNode(popup->Owner(), "SkipPanel")));
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/RewardPopup/CloseButton"));
    EXPECT_TRUE(UI::BasePopup::IsPopupAllClosed());
    EXPECT_EQ(rewardEnds_.entries.size(), 1u);
}

TEST_F(RewardPopupTest, MissingOrEmptyRewardsOpenNothing) {
    UI::RewardPopup::Show(nullptr);
    UI::RewardPopup::Show(std::make_shared<QARVO::StaticData::RewardInfo>());
    UI::LevelUpRewardPopup::Show(std::make_shared<QARVO::StaticData::RewardInfo>());
    // Gives a popup that is created over several frames time to appear.
    driver_->AdvanceFrames(10);
    EXPECT_TRUE(UI::BasePopup::IsPopupAllClosed());
}

TEST_F(RewardPopupTest, LevelUpPopupShowsTheLevelAndRefreshesTheAccountOnClose) {
    MyInfo::Account() = std::make_shared<QARVO::Model::DB::Account>();
    MyInfo::Account()->Level = 12;
    auto reward = std::make_shared<QARVO::StaticData::RewardInfo>();
    reward->MergeMoney(MoneyType::Jewel, 50);
    UI::LevelUpRewardPopup::Show(reward);
    ASSERT_NE(WaitForPopup<UI::LevelUpRewardPopup>(), nullptr);
    auto* popup = dynamic_cast<UI::LevelUpRewardPopup*>(UI::BasePopup::LastPopup());
    EXPECT_EQ(platform::FindNode(popup->Owner(), "Panel/LevelGroup/Level")->GetComponent<QvText>()->GetText(), "Lv.12");
    Advance(0.5);
    popup->Close();
    // At 0.5 s the close is refused; at 2.5 s the same call goes through.
    EXPECT_FALSE(UI::BasePopup::IsPopupAllClosed());
    Advance(2.0);
    popup->Close();
    EXPECT_TRUE(UI::BasePopup::IsPopupAllClosed());
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Account"}));
    EXPECT_EQ(rewardEnds_.entries, (std::vector<std::string>{reward->ToString()}));
}

}  // namespace
