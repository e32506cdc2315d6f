/*
 * Checks how the box reward popup picks its opening animation and how that animation runs, can be
 * skipped and ends. The first test asks ChooseOpening directly on a popup that is not shown, going
 * through products and rewards in a table. The others show the popup, move time on with Advance
 * and count the cards that have finished turning. The fixture records the reward end messages and
 * the calls made around the popup, and taking the calls empties their list, so each check covers
 * what happened since the last one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/templates/ui_template.h"
#include "rewards_fixture.h"
#include "ui/reward_popups/box_reward_popup.h"

namespace {

using QARVO::StaticData::ProductInfo;
using QARVO::StaticData::RewardInfo;

// The fixed reward id matters here, as the names of the animation states are built from it.
std::shared_ptr<ProductInfo> Product(ShopSubCategoryType sub, ShopCategoryType category = ShopCategoryType::Box) {
    auto product = std::make_shared<ProductInfo>();
    product->ShopCategory = category;
    product->SubCategoryType = sub;
    product->FixedRewardId = "Reward_Box_Parts";
    return product;
}

// Makes one item for each grade, all of the same kind, with serials counted from 1 to keep them
// distinct.
std::shared_ptr<RewardInfo> Items(const std::vector<Grade>& grades) {
    auto reward = std::make_shared<RewardInfo>();
    int64_t serial = 1;
    for (Grade grade : grades) reward->MergeItem("Eq_Parts_Weapon_Std", 1, 1, grade, 0, serial++);
    return reward;
}

// Souls carry no grade argument; their grade follows from the id, as the case names below tell for
// the ids used.
std::shared_ptr<RewardInfo> Souls(const std::vector<std::string>& ids) {
    auto reward = std::make_shared<RewardInfo>();
    for (const std::string& id : ids) reward->Merge(ConsumeModel(id, 10));
    return reward;
}

class BoxRewardPopupTest : public RewardsFixture {
protected:
    // A failed wait is reported without stopping the test, so the result may be null and callers
    // have to check it.
    UI::BoxRewardPopup* Open(std::shared_ptr<RewardInfo> reward) {
        UI::BoxRewardPopup::Show(Product(ShopSubCategoryType::PartsBox), std::move(reward));
        EXPECT_NE(WaitForPopup<UI::BoxRewardPopup>(), nullptr);
        return dynamic_cast<UI::BoxRewardPopup*>(UI::BasePopup::LastPopup());
    }

    // A card counts as open when its face is active in the scene and back at full width. During
    // the flip the x scale differs from 1, so cards still turning are left out, as are empty
    // slots.
    static int OpenedCells(const UI::BoxRewardPopup& popup) {
        int opened = 0;
        for (const auto& cell : popup.Cells()) {
            const platform::SceneObject* face = cell ? platform::FindNode(cell->Owner(), "Layout/Face") : nullptr;
            if (face && cell->Owner().ActiveInHierarchy() && face->GetTransform().LocalScale().x == 1) ++opened;
        }
        return opened;
    }
};

TEST_F(BoxRewardPopupTest, TheBestGradeChoosesTheOpening) {
    auto* popup = platform::UiTemplates::Find("BoxRewardPopup")->Instantiate<UI::BoxRewardPopup>(nullptr);
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* name;
        std::shared_ptr<ProductInfo> product;
        std::shared_ptr<RewardInfo> reward;
        std::string start;
        std::string end;
        // A pointer to the member, so the comparison tells which sound was chosen even if two
        // sounds hold the same text.
        std::string UISoundInfo::*sound;
        float wait;
    };
    const std::string base = "Reward_Box_Parts";
    const auto common = &UISoundInfo::ShopBoxOpen_Common;
    const auto epic = &UISoundInfo::ShopBoxOpen_Epic;
    const auto unique = &UISoundInfo::ShopBoxOpen_Unique;
    // The best grade alone decides: Epic_2 beside Unique_3 still gives the plain opening, since
    // Unique_3 has no special one and there is no falling back to the next grade. Parts and runes
    // wait 0.8, 1.0 or 1.2 s by opening, souls 1.1 s whatever the grade. A growth box ignores
    // grades, and a luxury product uses a state name of its own in place of the reward id.
    const std::vector<Case> cases = {
        {"parts, best Epic_3", Product(ShopSubCategoryType::PartsBox), Items({Grade::Rare, Grade::Epic_3}), base + "_Start", base + "_End", common, 0.8f},
        {"parts, best Epic_2", Product(ShopSubCategoryType::PartsBox), Items({Grade::Epic_2, Grade::Rare}), base + "_Start_Epic", base + "_End_Epic", epic, 1.0f},
        {"parts, best Unique", Product(ShopSubCategoryType::PartsBox), Items({Grade::Unique}), base + "_Start_Unique", base + "_End_Unique", unique, 1.2f},
        {"runes, best Unique_2", Product(ShopSubCategoryType::RuneBox), Items({Grade::Epic_2, Grade::Unique_2}), base + "_Start_Unique", base + "_End_Unique", unique, 1.2f},
        {"parts, best Unique_3", Product(ShopSubCategoryType::PartsBox), Items({Grade::Epic_2, Grade::Unique_3}), base + "_Start", base + "_End", common, 0.8f},
        {"souls, best Epic_2", Product(ShopSubCategoryType::CharacterBox), Souls({"mat_sc_Weapon", "mat_soul_4"}), base + "_Start_Epic", base + "_End_Epic", epic, 1.1f},
        {"souls, best Unique", Product(ShopSubCategoryType::CharacterBox), Souls({"mat_soul_5"}), base + "_Start_Unique", base + "_End_Unique", unique, 1.1f},
        {"souls, best Common", Product(ShopSubCategoryType::CharacterBox), Souls({"mat_sc_Weapon"}), base + "_Start", base + "_End", common, 1.1f},
        {"growth box, Unique", Product(ShopSubCategoryType::GrowthBox), Items({Grade::Unique}), base + "_Start", base + "_End", common, 0.8f},
        {"luxury parts, Unique", Product(ShopSubCategoryType::PartsBox, ShopCategoryType::Luxury), Items({Grade::Unique}),
         "Shop_Epic_10_Parts_Box_Start_Unique", "Shop_Epic_10_Parts_Box_End_Unique", unique, 1.2f},
    };
    for (const Case& c : cases) {
        const UI::BoxRewardPopup::Opening opening = popup->ChooseOpening(*c.product, *c.reward);
        EXPECT_EQ(opening.StartState, c.start) << c.name;
        EXPECT_EQ(opening.EndState, c.end) << c.name;
        EXPECT_EQ(opening.Sound, c.sound) << c.name;
        EXPECT_FLOAT_EQ(opening.Wait, c.wait) << c.name;
    }
}

TEST_F(BoxRewardPopupTest, SendsRewardEndAtOnceAndOpensTheCellsAfterTheFlight) {
    auto reward = ThreePartsTwoMonies();
    UI::BoxRewardPopup* popup = Open(reward);
    ASSERT_NE(popup, nullptr);
    // The message is expected before any time has passed, so it does not depend on the animation
    // being watched to its end.
    EXPECT_EQ(rewardEnds_.entries, (std::vector<std::string>{reward->ToString()}));
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Lock", "Unlock"}));
    Advance(0.5);
    EXPECT_TRUE(popup->IsTweening());
    // At 0.5 s the box phase of 0.8 s is still running, and a Close in that time must leave the
    // popup on the stack.
    popup->Close();
    EXPECT_EQ(UI::BasePopup::LastPopup(), popup);
    EXPECT_EQ(OpenedCells(*popup), 0);
    // Common opening: 0.8 s of box, 0.25 s of flight, then each card flips open in 0.5 s.
    Advance(1.5);
    // 2.0 s have passed in all, more than the 0.8 + 0.25 + 0.5 = 1.55 s that the opening needs.
    EXPECT_FALSE(popup->IsTweening());
    EXPECT_EQ(OpenedCells(*popup), 5);
    int shown = 0;
    // Counts the active cells apart from the open ones, so a spare cell left switched on would be
    // noticed.
    for (const auto& cell : popup->Cells()) shown += cell && cell->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 5);
    popup->Close();
    EXPECT_TRUE(UI::BasePopup::IsPopupAllClosed());
    // These follow from the close, in this order, and the reward end is not sent a second time.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"AutoRankUp", "EnhanceOpen", "Missions"}));
    EXPECT_EQ(rewardEnds_.entries.size(), 1u);
}

TEST_F(BoxRewardPopupTest, SkipOpensEveryCardAtOnce) {
    UI::BoxRewardPopup* popup = Open(ThreePartsTwoMonies());
    ASSERT_NE(popup, nullptr);
    Advance(0.2);
    popup->OnClick_SkipTweening();
    EXPECT_FALSE(popup->IsTweening());
    // Skipping ends the tween at once, but the cards still need their 0.5 s to turn. Without the
    // skip, 0.2 + 0.6 = 0.8 s would just reach the end of the box phase with no card open.
    Advance(0.6);
    EXPECT_EQ(OpenedCells(*popup), 5);
    EXPECT_TRUE(popup->CloseButton()->Owner().ActiveSelf());
}

}  // namespace
