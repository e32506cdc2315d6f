/*
 * Fills rows of reward cells from hand-made rewards and checks what each cell shows and what a tap
 * on it opens. Most tests go through Fill, which hands a reward to RewardElementHelper together
 * with the common cell template and a row node on its own canvas. The cells it returns are then
 * read through small helpers that treat a missing node as hidden. Tap tests press a cell and look
 * either at the popup that opens or at the calls the fixture's hooks recorded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/locale/code_locale_manager.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/ui_template.h"
#include "platform/ui/ui_node.h"
#include "rewards_fixture.h"
#include "ui/helpers/tooltip_helper.h"
#include "ui/reward_popups/reward_popup.h"
#include "ui/rewards/item_tooltip.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/sprites/constant.h"

namespace {

using QARVO::Common::UI::RewardCellTemplate;
using QARVO::Common::UI::RewardElement;
using QARVO::Common::UI::RewardElementHelper;
using QARVO::StaticData::FixedRewardInfo;

// The base constructor installs the templates before cellTemplate_ is initialised, so the lookup
// in the initialiser list can find the cell template. The template reference has to stay alive
// while cells are made, because Fill passes its address.
class RewardCellsTest : public RewardsFixture {
protected:
    RewardCellsTest() : cellTemplate_(platform::UiTemplates::Find("Common/RewardElement")) {
        row_ = &MakeRootCanvas("Row", 10).Owner();
    }

    // Without cells a new row is made. With cells the given row is used again: its cells are
    // refilled, and those with nothing to show are hidden rather than removed.
    RewardElementHelper::Cells Fill(const FixedRewardInfo& reward, RewardElementHelper::Cells* cells = nullptr, bool isOrder = false,
                                    bool useIncomeGold = false) {
        return RewardElementHelper::CreateRewardElements(&reward, RewardCellTemplate{&cellTemplate_, nullptr}, row_, cells, nullptr, 1,
                                                         false, false, isOrder, nullptr, useIncomeGold);
    }

    // Looks at the count's own active flag, so it answers for the count even when the whole cell
    // is hidden.
    static bool CountShown(const RewardElement& cell) { return cell.CountText() && cell.CountText()->Owner().ActiveSelf(); }
    // Returns the text even when the count is hidden; pair it with CountShown to know what the
    // player sees.
    static std::string CountText(const RewardElement& cell) { return cell.CountText() ? cell.CountText()->GetText() : ""; }
    // A missing node gives false, just as a hidden one does, so a false result does not prove that
    // the path exists.
    static bool NodeShown(const RewardElement& cell, const char* path) {
        // The const_cast only serves the lookup, which is given the non-const owner; nothing is
        // changed through it.
        const platform::SceneObject* node = platform::FindNode(const_cast<RewardElement&>(cell).Owner(), path);
        return node && node->ActiveSelf();
    }

    platform::TemplateRef cellTemplate_;
    platform::SceneObject* row_ = nullptr;
};

TEST_F(RewardCellsTest, EachUnitOfGearTakesACellWithStarsAndLevel) {
    FixedRewardInfo reward;
    // Three units at level 4. Gear does not stack, so this gives three cells of count 1 with the
    // count text hidden, and the level shows as +4.
    reward.RewardInfo.MergeItem("Eq_Parts_Weapon_Std", 3, 4, Grade::Epic, 0, 0);
    const auto cells = Fill(reward);
    ASSERT_EQ(cells.size(), 3u);
    for (const auto& cell : cells) {
        EXPECT_FALSE(CountShown(*cell));
        EXPECT_EQ(cell->Count, 1);
        EXPECT_TRUE(NodeShown(*cell, "Layout/Rank"));
        EXPECT_TRUE(NodeShown(*cell, "Layout/Level"));
        EXPECT_EQ(platform::FindNode(cell->Owner(), "Layout/Level")->GetComponent<QvText>()->GetText(), "+4");
        EXPECT_EQ(cell->Grade, Grade::Epic);
        EXPECT_EQ(cell->Name, "Iron Blade");
        // The sprite is looked up by the row's CommonId, not by its Id, and with Grade::Common
        // although the piece itself is Epic.
        EXPECT_EQ(cell->Icon()->Sprite(), UI::Constant::GetEquipmentSprite("Eq_Parts_Weapon", Grade::Common));
    }
}

// Each case puts one good in a reward and expects one cell. A single scroll still gets the text 1,
// but hidden. The income flag lifts 1500 gold to 1.8K, a factor of about 1.2, while the same flag
// leaves 1500 gems at 1.5K.
TEST_F(RewardCellsTest, CountTexts) {
    struct Case {
        const char* name;
        std::function<void(FixedRewardInfo&)> fill;
        bool useIncomeGold;
        bool shown;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"one scroll", [](FixedRewardInfo& r) { r.RewardInfo.Merge(ConsumeModel("mat_sc_Weapon", 1)); }, false, false, "1"},
        {"five scrolls", [](FixedRewardInfo& r) { r.RewardInfo.Merge(ConsumeModel("mat_sc_Weapon", 5)); }, false, true, "5"},
        {"gold with the income factor", [](FixedRewardInfo& r) { r.RewardInfo.MergeMoney(MoneyType::Gold, 1500); }, true, true, "1.8K"},
        {"gold without it", [](FixedRewardInfo& r) { r.RewardInfo.MergeMoney(MoneyType::Gold, 1500); }, false, true, "1.5K"},
        {"gems never take it", [](FixedRewardInfo& r) { r.RewardInfo.MergeMoney(MoneyType::Jewel, 1500); }, true, true, "1.5K"},
        {"account experience", [](FixedRewardInfo& r) { r.RewardInfo.MergeExp(40); }, false, true, "40"},
    };
    for (const Case& c : cases) {
        FixedRewardInfo reward;
        c.fill(reward);
        const auto cells = Fill(reward, nullptr, false, c.useIncomeGold);
        ASSERT_EQ(cells.size(), 1u) << c.name;
        EXPECT_EQ(CountShown(*cells[0]), c.shown) << c.name;
        EXPECT_EQ(CountText(*cells[0]), c.text) << c.name;
    }
}

// Of four entries only two make cells. Gold of 0 and a box with an unknown id are left out, while
// season points take up a cell that is filled with its count of 20 but stays inactive. Code that
// walks a row must therefore not take the number of cells for the number of visible ones.
TEST_F(RewardCellsTest, SeasonPointsWithoutASeasonKeepAHiddenCell) {
    FixedRewardInfo reward;
    reward.RewardInfo.MergeMoney(MoneyType::SeasonPoint, 20);
    reward.RewardInfo.MergeMoney(MoneyType::Gold, 0);
    reward.RewardInfo.MergeMoney(MoneyType::Jewel, 5);
    reward.RandomBoxes = std::vector<QARVO::StaticData::RandomBoxModel>{{"box_missing", 1, 1}};
    const auto cells = Fill(reward);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(cells[0]->Owner().ActiveSelf());
    EXPECT_EQ(cells[0]->Count, 20);
    EXPECT_TRUE(cells[1]->Owner().ActiveSelf());
}

TEST_F(RewardCellsTest, ARowKeepsItsCellsAndOrdersByGradeWhenAsked) {
    FixedRewardInfo many;
    many.RewardInfo.MergeItem("Eq_Parts_Weapon_Std", 1, 1, Grade::Rare, 0, 1);
    many.RewardInfo.MergeItem("Eq_Parts_Armor_Std", 1, 1, Grade::Unique, 0, 2);
    many.RewardInfo.MergeMoney(MoneyType::Jewel, 5);
    many.RewardInfo.MergeMoney(MoneyType::Gold, 7);
    // With ordering on, the Unique armor passes the Rare weapon merged before it, and the money
    // follows the gear.
    RewardElementHelper::Cells row = Fill(many, nullptr, true);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0]->Grade, Grade::Unique);
    EXPECT_EQ(row[1]->Grade, Grade::Rare);
    EXPECT_EQ(row[2]->Count, 5);
    EXPECT_EQ(row[3]->Count, 7);
    // Raw pointers, kept to prove below that refilling the row reuses the same cell objects.
    const std::vector<RewardElement*> first = {row[0].Get(), row[1].Get(), row[2].Get(), row[3].Get()};

    FixedRewardInfo one;
    one.RewardInfo.MergeExp(3);
    // One good in a row of four: the first cell is reused and stays visible, the other three stay
    // in the row but hidden.
    Fill(one, &row);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0].Get(), first[0]);
    EXPECT_TRUE(row[0]->Owner().ActiveSelf());
    for (size_t i = 1; i < row.size(); ++i) EXPECT_FALSE(row[i]->Owner().ActiveSelf()) << i;
    // An empty reward returns no cells, yet it still has to hide what the row showed before.
    EXPECT_TRUE(Fill(FixedRewardInfo(), &row).empty());
    EXPECT_FALSE(row[0]->Owner().ActiveSelf());
}

TEST_F(RewardCellsTest, ARangeShowsATildeAndTheTopOfTheRange) {
    RewardElement* cell = cellTemplate_.Instantiate<RewardElement>(row_);
    // The upper end is exclusive, so a range of 1 to 4 reads ~3. An empty range of 0 to 0 hides
    // the count.
    cell->SetCount(1, 4, true);
    EXPECT_TRUE(CountShown(*cell));
    EXPECT_EQ(CountText(*cell), "~3");
    cell->SetCount(0, 0, true);
    EXPECT_FALSE(CountShown(*cell));
}

// The reward holds gear and experience, but there is only one cell. The experience wins, and no
// trace of the gear, such as its rank stars, may remain on the cell.
TEST_F(RewardCellsTest, ASingleCellShowsTheLastPresentGood) {
    RewardElement* cell = cellTemplate_.Instantiate<RewardElement>(row_);
    FixedRewardInfo reward;
    reward.RewardInfo.MergeItem("Eq_Parts_Weapon_Std", 1, 1, Grade::Rare, 0, 1);
    reward.RewardInfo.MergeExp(25);
    RewardElementHelper::SetRewardElementOnce(&reward, *cell, false, false);
    EXPECT_EQ(cell->Name, CodeLocaleManager::GetValue(CodeLocale::Types_NonItemType_AccountExp_Name));
    EXPECT_EQ(cell->Icon()->Sprite(), UI::Constant::GetCommonSprite("icon_accountexp"));
    EXPECT_EQ(CountText(*cell), "25");
    EXPECT_FALSE(NodeShown(*cell, "Layout/Rank"));
}

TEST_F(RewardCellsTest, ATappedCellOpensItsTooltipThreeAboveThePopup) {
    EXPECT_EQ(QARVO::Common::UI::ItemTooltip::OrderAboveTop(), 3);
    auto reward = std::make_shared<QARVO::StaticData::RewardInfo>();
    reward->MergeMoney(MoneyType::Jewel, 5);
    UI::RewardPopup::Show(reward);
    ASSERT_TRUE(WaitUntil([] { return UI::BasePopup::LastPopup() != nullptr; }, "a popup on top"));
    // Shows the popup again with a fixed order of 12, so that the expected order of the tooltip is
    // known: 12 + 3 = 15.
    UI::BasePopup::LastPopup()->OnShow(12, false, TopInfoType::Undefined);
    FixedRewardInfo scroll;
    scroll.RewardInfo.Merge(ConsumeModel("mat_sc_Weapon", 2));
    // These cells sit on the row's own canvas, not in the popup; the tooltip still takes its order
    // from the popup on top.
    const auto cells = Fill(scroll);
    ASSERT_EQ(cells.size(), 1u);
    cells[0]->Button()->Press();
    ASSERT_NE(WaitForPopup<QARVO::Common::UI::ItemTooltip>(), nullptr);
    auto* tooltip = dynamic_cast<QARVO::Common::UI::ItemTooltip*>(UI::BasePopup::LastPopup());
    EXPECT_EQ(tooltip->Order(), 15);
    EXPECT_EQ(platform::FindNode(tooltip->Owner(), "Bubble/Name")->GetComponent<QvText>()->GetText(), "Weapon Scroll");
}

// A finger on the second cell of a row, found by the cell's own node path as any widget is, opens
// that cell's tooltip and not the first one's, whether the row's cells are made from a template or
// copied from the row's first cell.
TEST_F(RewardCellsTest, ATapByPathOnTheSecondCellOpensItsTooltip) {
    struct Case {
        const char* name;
        std::function<RewardElementHelper::Cells(const FixedRewardInfo&)> fill;
    };
    const std::vector<Case> cases = {
        {"made from the template", [this](const FixedRewardInfo& reward) { return Fill(reward); }},
        {"copied from the first cell",
         [this](const FixedRewardInfo& reward) {
             // The row starts with one cell for two goods, so SetRewardElements has to add the
             // second by copying the first.
             RewardElementHelper::Cells row{platform::Ref<RewardElement>(cellTemplate_.Instantiate<RewardElement>(row_))};
             RewardElementHelper::SetRewardElements(&reward, row, false, false, false);
             return row;
         }},
    };
    FixedRewardInfo reward;
    reward.RewardInfo.Merge(ConsumeModel("mat_sc_Weapon", 2));
    reward.RewardInfo.Merge(ConsumeModel("mat_key_parts", 3));
    for (const Case& c : cases) {
        const RewardElementHelper::Cells cells = c.fill(reward);
        ASSERT_EQ(cells.size(), 2u) << c.name;
        // Side by side, as a row lays them out.
        cells[1]->Owner().GetComponent<platform::RectTransform>()->SetAnchoredPosition({200, 0});
        const std::string second = platform::NodePath(cells[1]->Owner());
        // The tap is resolved by path, so two sibling cells made from one template need paths that
        // differ.
        EXPECT_NE(platform::NodePath(cells[0]->Owner()), second) << c.name;
        // If both goods had the same name, the tooltip's title could not tell which cell was
        // tapped.
        ASSERT_NE(cells[0]->Name, cells[1]->Name) << c.name;
        ASSERT_TRUE(driver_->ClickNode(second)) << c.name;
        auto* tooltip = WaitForPopup<QARVO::Common::UI::ItemTooltip>();
        ASSERT_NE(tooltip, nullptr) << c.name;
        EXPECT_EQ(platform::FindNode(tooltip->Owner(), "Bubble/Name")->GetComponent<QvText>()->GetText(), cells[1]->Name) << c.name;
        // The tooltip must be gone and the old cells destroyed before the next case, or its tap
        // and its wait could find leftovers of this one.
        UI::BasePopup::CloseAllPopup();
        ASSERT_TRUE(WaitUntil([] { return UI::BasePopup::IsPopupAllClosed(); }, "the tooltip closed")) << c.name;
        for (const auto& cell : cells) platform::Destroy(cell->Owner());
        driver_->AdvanceFrames(1);
    }
}

TEST_F(RewardCellsTest, GearTapsOpenTheGearTooltip) {
    FixedRewardInfo reward;
    reward.RewardInfo.MergeItem("Eq_Rune_Attack", 1, 1, Grade::Rare, 0, 5);
    const auto cells = Fill(reward);
    ASSERT_EQ(cells.size(), 1u);
    cells[0]->Button()->Press();
    // Gear goes to the ShowGearTooltip hook instead of opening an ItemTooltip. The hook is called
    // within the press, so no wait is needed.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"GearTooltip"}));
}

}  // namespace
