/*
 * Compares whole screens of the reward popups, the item tooltip, the drop rates and the reward
 * cells with stored pictures. Each test builds fixed data, brings up its screen, lets animations
 * settle by skipping them or advancing time, and hands the picture's name to ExpectScreen. Data,
 * positions and the time advanced all shape the picture, so a change to one of them can call for a
 * new stored image.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/ui_template.h"
#include "player/db/account.h"
#include "player/my_info/my_info.h"
#include "rewards_fixture.h"
#include "support/golden_image.h"
#include "ui/helpers/tooltip_helper.h"
#include "ui/reward_popups/box_reward_popup.h"
#include "ui/reward_popups/level_up_reward_popup.h"
#include "ui/reward_popups/random_reward_probability_popup.h"
#include "ui/reward_popups/reward_popup.h"
#include "ui/rewards/reward_element_helper.h"

namespace {

using QARVO::Common::UI::RewardCellTemplate;
using QARVO::Common::UI::RewardElementHelper;

// The backdrop is made before the test body runs, so it is in place when the first popup opens.
class GoldenRewards : public RewardsFixture {
protected:
    GoldenRewards() {
        MakeBackdrop();
    }
};

TEST_F(GoldenRewards, RewardPopupRevealed) {
    UI::RewardPopup::Show(ThreePartsTwoMonies(), false, true, true);
    auto* popup = WaitForPopup<UI::RewardPopup>();
    ASSERT_NE(popup, nullptr);
    // Skipping and then waiting a second takes the picture at rest and not at some point of the
    // reveal.
    popup->OnClick_SkipTweening();
    Advance(1.0);
    ExpectScreen("reward_popup");
}

TEST_F(GoldenRewards, LevelUpRewardPopup) {
    // Show is given just the reward, so the level has to come from elsewhere. A fresh account with
    // level 12 is put in the shared MyInfo first, which keeps the picture independent of earlier
    // state.
    MyInfo::Account() = std::make_shared<QARVO::Model::DB::Account>();
    MyInfo::Account()->Level = 12;
    auto reward = std::make_shared<QARVO::StaticData::RewardInfo>();
    reward->MergeMoney(MoneyType::Jewel, 50);
    reward->MergeMoney(MoneyType::Stamina, 20);
    reward->Merge(ConsumeModel("mat_sc_Weapon", 5));
    UI::LevelUpRewardPopup::Show(reward);
    auto* popup = WaitForPopup<UI::LevelUpRewardPopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnClick_SkipTweening();
    Advance(1.0);
    ExpectScreen("level_up_reward_popup");
}

TEST_F(GoldenRewards, BoxOpened) {
    auto product = std::make_shared<QARVO::StaticData::ProductInfo>();
    product->SubCategoryType = ShopSubCategoryType::PartsBox;
    product->FixedRewardId = "Reward_Box_Parts";
    auto reward = std::make_shared<QARVO::StaticData::RewardInfo>();
    // Five different grades, from Common to Legend, put five kinds of card into one picture. The
    // serials 1 to 5 keep the items distinct, as some share an id.
    reward->MergeItem("Eq_Parts_Weapon_Std", 1, 1, Grade::Rare, 0, 1);
    reward->MergeItem("Eq_Parts_Armor_Std", 1, 1, Grade::Epic_2, 0, 2);
    reward->MergeItem("Eq_Parts_Weapon_S1", 1, 1, Grade::Unique, 0, 3);
    reward->MergeItem("Eq_Parts_Armor_Std", 1, 1, Grade::Common, 0, 4);
    reward->MergeItem("Eq_Parts_Weapon_Std", 1, 1, Grade::Legend, 0, 5);
    UI::BoxRewardPopup::Show(product, reward);
    auto* popup = WaitForPopup<UI::BoxRewardPopup>();
    ASSERT_NE(popup, nullptr);
    // The skip comes half a second into the opening, and the second after it leaves room for the
    // cards to finish turning.
    Advance(0.5);
    popup->OnClick_SkipTweening();
    Advance(1.0);
    ExpectScreen("box_reward_popup");
}

TEST_F(GoldenRewards, ItemTooltip) {
    platform::SceneObject& row = MakeRootCanvas("Row", 10).Owner();
    platform::TemplateRef cell(platform::UiTemplates::Find("Common/RewardElement"));
    QARVO::StaticData::FixedRewardInfo reward;
    reward.RewardInfo.Merge(ConsumeModel("mat_sc_Weapon", 5));
    const auto cells = RewardElementHelper::CreateRewardElements(&reward, RewardCellTemplate{&cell, nullptr}, &row, nullptr, nullptr, 1,
                                                                 false, false, false, nullptr, false);
    // Stops here if the helper made no cell, since the first one is used right below.
    ASSERT_EQ(cells.size(), 1u);
    // The cell is moved before the press, so the tooltip opens with its cell already in its final
    // place.
    cells[0]->Owner().GetComponent<platform::RectTransform>()->SetAnchoredPosition({380, 560});
    // Presses the button directly instead of tapping the screen, so the test does not rely on the
    // cell's screen position.
    cells[0]->Button()->Press();
    ASSERT_NE(WaitForPopup<QARVO::Common::UI::ItemTooltip>(), nullptr);
    Advance(0.2);
    ExpectScreen("item_tooltip");
}

TEST_F(GoldenRewards, DropRates) {
    // The entry must exist in the static data, because the looked-up result is dereferenced
    // without a check.
    UI::RandomRewardProbabilityPopup::Show(*(*StaticInfo::Instance().RandomRewardInfo)["gacha_random_parts"]);
    ASSERT_NE(WaitForPopup<UI::RandomRewardProbabilityPopup>(), nullptr);
    Advance(0.2);
    ExpectScreen("drop_rates");
}

// Three items, one material, three kinds of money, experience and a random box make the nine cells
// expected below, one for each kind of entry and not one per unit of its amount.
TEST_F(GoldenRewards, RewardCells) {
    platform::SceneObject& gallery = MakeRootCanvas("Gallery", 10).Owner();
    platform::TemplateRef cell(platform::UiTemplates::Find("Common/RewardElement"));
    QARVO::StaticData::FixedRewardInfo reward;
    reward.RewardInfo.MergeItem("Eq_Parts_Weapon_S1", 1, 7, Grade::Unique_1, 3, 1);
    reward.RewardInfo.MergeItem("Eq_Parts_Armor_Std", 1, 2, Grade::Epic_2, 0, 2);
    reward.RewardInfo.MergeItem("Eq_Rune_Attack", 1, 1, Grade::Rare_1, 0, 3);
    reward.RewardInfo.Merge(ConsumeModel("mat_sc_Weapon", 12));
    reward.RewardInfo.MergeMoney(MoneyType::Gold, 1500);
    reward.RewardInfo.MergeMoney(MoneyType::Jewel, 300);
    reward.RewardInfo.MergeMoney(MoneyType::Stamina, 20);
    reward.RewardInfo.MergeExp(40);
    reward.RandomBoxes = std::vector<QARVO::StaticData::RandomBoxModel>{{"gacha_random_parts", 1, 2}};
    const auto cells = RewardElementHelper::CreateRewardElements(&reward, RewardCellTemplate{&cell, nullptr}, &gallery, nullptr, nullptr,
                                                                 1.2f, false, false, true, nullptr, true);
    ASSERT_EQ(cells.size(), 9u);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Lays the cells out in rows of three: the remainder gives the column at x -330, 0 or 330,
        // and the whole-number division gives the row at y 520, 220 or -80. Cell 5 lands at (330,
        // 220).
        const float x = -330 + 330.0f * static_cast<float>(i % 3);
        const float y = 520 - 300.0f * static_cast<float>(i / 3);
        cells[i]->Owner().GetComponent<platform::RectTransform>()->SetAnchoredPosition({x, y});
    }
    // The last cell, at the lower right, shows the received look beside eight that lack it. The
    // size check above makes index 8 valid.
    cells[8]->SetReceived(true);
    Advance(0.1);
    ExpectScreen("reward_cells");
}

}  // namespace
