/*
 * Checks where an item tooltip is placed, what it shows and how it closes. The placement
 * arithmetic is tested by itself through AreaFor and Clamp, while the fixture tests open a real
 * tooltip over a slot node on the popup canvas and read its bubble back. The builders of
 * TooltipHelper are called directly, with no popup open, and lean on the design rows that the
 * shared fixture loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "rewards_fixture.h"
#include "ui/helpers/tooltip_helper.h"
#include "ui/rewards/item_tooltip.h"

namespace {

using QARVO::Common::UI::ItemTooltip;

// The limits differ by axis. Sideways half the bubble must fit, so x stays within 540 - 330 = 210
// of the centre; vertically the whole bubble height is taken off, so y stays within 960 - 250 =
// 710. In the last case the bounds cross (300 - 330 = -30 above, 30 below) and the upper one wins,
// giving -30.
TEST(ItemTooltipArea, KeepsTheBubbleInsideItsCanvas) {
    struct Case {
        const char* name;
        platform::Vector2 canvas;
        platform::Vector2 bubble;
        platform::Vector2 wanted;
        platform::Vector2 placed;
    };
    const std::vector<Case> cases = {
        {"inside stays", {1080, 1920}, {660, 250}, {100, -200}, {100, -200}},
        {"past the right edge", {1080, 1920}, {660, 250}, {500, 0}, {210, 0}},
        {"past the left and bottom edges", {1080, 1920}, {660, 250}, {-900, -1000}, {-210, -710}},
        {"past the top edge", {1080, 1920}, {660, 250}, {0, 900}, {0, 710}},
        {"a bubble wider than the canvas sits at the upper bound", {600, 1920}, {660, 250}, {-100, 0}, {-30, 0}},
    };
    for (const Case& c : cases) {
        const ItemTooltip::Area area = ItemTooltip::AreaFor(c.canvas, c.bubble);
        const platform::Vector2 placed = ItemTooltip::Clamp(c.wanted, area);
        EXPECT_FLOAT_EQ(placed.x, c.placed.x) << c.name;
        EXPECT_FLOAT_EQ(placed.y, c.placed.y) << c.name;
    }
}

class ItemTooltipTest : public RewardsFixture {
protected:
    // Opens a tooltip over a new 160 by 160 slot and returns it, or null when the top popup is of
    // another type. onClose is used only together with onClick, because the plain ShowTooltip call
    // takes no callbacks.
    ItemTooltip* OpenAt(platform::Vector2 position, std::function<void()> onClick = {}, std::function<void()> onClose = {}) {
        platform::RectTransform& target = platform::CreateUiNode("Slot", &GameManager::Instance().PopupCanvas->Owner());
        target.SetAnchoredPosition(position);
        target.SetSizeDelta({160, 160});
        if (onClick) {
            TooltipHelper::ShowButtonTooltip("mat_sc_Weapon", &target.Owner(), false, false, std::move(onClick), std::move(onClose));
        } else {
            TooltipHelper::ShowTooltip("mat_sc_Weapon", &target.Owner(), false, false);
        }
        EXPECT_NE(WaitForPopup<ItemTooltip>(), nullptr);
        auto* tooltip = dynamic_cast<ItemTooltip*>(UI::BasePopup::LastPopup());
        driver_->AdvanceFrames(2);
        return tooltip;
    }
};

TEST_F(ItemTooltipTest, OpensBelowItsTargetInsideTheScreen) {
    // The centre, then two spots close to opposite corners, where an unclamped bubble would leave
    // the screen.
    for (const platform::Vector2 position : {platform::Vector2{0, 0}, platform::Vector2{520, 940}, platform::Vector2{-520, -940}}) {
        ItemTooltip* tooltip = OpenAt(position);
        ASSERT_NE(tooltip, nullptr);
        platform::RectTransform* bubble = tooltip->Content();
        const platform::Rect world = bubble->WorldRect();
        const platform::Rect screen = GameManager::Instance().PopupCanvas->Owner().GetComponent<platform::RectTransform>()->WorldRect();
        // Half a unit of slack absorbs rounding in the world rectangles.
        EXPECT_GE(world.XMin(), screen.XMin() - 0.5f) << position.x;
        EXPECT_LE(world.XMax(), screen.XMax() + 0.5f) << position.x;
        EXPECT_GE(world.YMin(), screen.YMin() - 0.5f) << position.y;
        EXPECT_LE(world.YMax(), screen.YMax() + 0.5f) << position.y;
        EXPECT_FLOAT_EQ(bubble->GetComponent<platform::CanvasGroup>()->Alpha(), 1);
        // Closed before the next round, so that LastPopup in OpenAt finds the new tooltip and not
        // this one.
        tooltip->Close();
        driver_->AdvanceFrames(1);
    }
}

TEST_F(ItemTooltipTest, TheActionButtonRunsItsActionAndStaysOpen) {
    int clicks = 0;
    int closes = 0;
    ItemTooltip* tooltip = OpenAt({0, 0}, [&clicks] { ++clicks; }, [&closes] { ++closes; });
    ASSERT_NE(tooltip, nullptr);
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/ItemTooltip/Bubble/Action"));
    EXPECT_EQ(clicks, 1);
    // A press runs the action but leaves the tooltip on top; the close callback runs inside Close
    // itself, with no frame in between.
    EXPECT_EQ(UI::BasePopup::LastPopup(), tooltip);
    tooltip->Close();
    EXPECT_EQ(closes, 1);
}

TEST_F(ItemTooltipTest, TooltipContentsByKind) {
    const TooltipHelper::Param item = TooltipHelper::ItemParam("Eq_Parts_Weapon_S1", nullptr, true, false);
    EXPECT_EQ(item.Name, "Dawn Blade");
    EXPECT_EQ(item.Desc, "A masterwork, one of a kind.");
    EXPECT_TRUE(item.IsFullPopup);
    const TooltipHelper::Param box = TooltipHelper::RandomBoxParam("gacha_random_parts", nullptr, false, true);
    EXPECT_EQ(box.Name, "Armory Draw");
    // The icon name comes from the box's IconName in the design row.
    EXPECT_EQ(box.Icon, UI::Constant::GetMaterialSprite("box_icon_parts"));
    const TooltipHelper::Param gold = TooltipHelper::NonItemParam("Gold", nullptr, NonItemType::Gold, false, false);
    EXPECT_EQ(gold.Name, "Gold");
    EXPECT_EQ(gold.Icon, UI::Constant::GetCommonSprite("icon_gold"));
}

TEST_F(ItemTooltipTest, GearNotOwnedIsShownAsANewPieceOfTheItem) {
    // The count is 1 and the level 7; the built gear has to carry over the level and grade of the
    // model.
    const ItemModel item("Eq_Rune_Attack", 1, 7, Grade::Epic, 0, 99);
    const auto rune = TooltipHelper::RuneOf(item);
    EXPECT_EQ(rune->Id, "Eq_Rune_Attack");
    EXPECT_EQ(rune->Level, 7);
    EXPECT_EQ(rune->Grade(), Grade::Epic);
    const auto part = TooltipHelper::EquipmentOf(ItemModel("Eq_Parts_Weapon_Std", 1, 3, Grade::Rare, 0, 5));
    EXPECT_EQ(part->Level, 3);
    EXPECT_EQ(part->Grade(), Grade::Rare);
}

}  // namespace
