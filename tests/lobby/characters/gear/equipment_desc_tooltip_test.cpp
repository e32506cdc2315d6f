/*
 * Opens the gear tooltip through the helper a reward cell uses and checks which item its card
 * shows, where it sorts and that it stays on screen. The fixture installs the gear tooltip in its
 * constructor and empties the shared RewardNeighbours hooks in its destructor, so they do not
 * carry over into later tests. OpenFor shows the tooltip and hands back the popup on top, or null
 * when that is of another kind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gear_fixture.h"
#include "lobby/characters/gear/equipment_desc_tooltip.h"
#include "lobby/characters/gear/gear_component_types.h"
#include "platform/ui/ui_node.h"
#include "ui/helpers/tooltip_helper.h"
#include "ui/rewards/item_tooltip.h"
#include "ui/rewards/reward_neighbours.h"

namespace {

using QARVO::Lobby::Equipments::EquipmentDescTooltip;
using QARVO::Lobby::Equipments::EquipmentEquipPopup;

class GearTooltip : public GearFixture {
protected:
    GearTooltip() { QARVO::Lobby::Gear::InstallGearTooltip(); }
    ~GearTooltip() override { QARVO::Common::UI::RewardNeighbours::Installed() = {}; }

    platform::SceneObject& Target(platform::Vector2 position) {
        platform::RectTransform& target = platform::CreateUiNode("Cell", &GameManager::Instance().PopupCanvas->Owner());
        target.SetAnchoredPosition(position);
        target.SetSizeDelta({160, 160});
        return target.Owner();
    }

    // A reward cell's part: the tap goes through the tooltip helper.
    EquipmentDescTooltip* OpenFor(const ItemModel& item, platform::SceneObject* target) {
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT_;
        // callers check the pointer.
        TooltipHelper::ShowEquipmentTooltip(item, target, false, false);
        EXPECT_NE(WaitForPopup<EquipmentDescTooltip>(), nullptr);
        driver_->AdvanceFrames(2);
        return dynamic_cast<EquipmentDescTooltip*>(UI::BasePopup::LastPopup());
    }
};

TEST_F(GearTooltip, ARewardCellsPartOpensTheCardWithoutButtons) {
    EquipmentDescTooltip* tooltip = OpenFor(ItemModel("Eq_Parts_Weapon_Std", 1, 4, Grade::Epic, 0, 0), &Target({0, 0}));
    ASSERT_NE(tooltip, nullptr);
    const auto* shown = tooltip->DescPanel()->ShownItem();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Id, "Eq_Parts_Weapon_Std") << "a display copy of a part the player does not own";
    EXPECT_EQ(shown->Level, 4);
    // ActiveInHierarchy also counts a button as hidden when a parent is off.
    for (UI::QvButton* button : {tooltip->DescPanel()->EquipButton(), tooltip->DescPanel()->LevelUpButton(),
                                 tooltip->DescPanel()->LevelUpConfirmButton()}) {
        EXPECT_FALSE(button->Owner().ActiveInHierarchy());
    }
    EXPECT_EQ(tooltip->Order(), QARVO::Common::UI::ItemTooltip::kOrderAboveTop) << "no popup below";
}

TEST_F(GearTooltip, ItSortsThreeAboveThePopupOnTop) {
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    auto owned = Own(NewPart("Eq_Parts_Armor_Std", 2, Grade::Rare), 77);
    // The model says level 1 and Common while the owned part is level 2 and Rare. Serial 77
    // decides, so the card must show the very object the player owns.
    EquipmentDescTooltip* tooltip = OpenFor(ItemModel("Eq_Parts_Armor_Std", 1, 1, Grade::Common, 0, 77), &Target({0, 0}));
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->Order(), popup->Order() + 3);
    EXPECT_EQ(tooltip->DescPanel()->ShownItem(), owned.get()) << "the player's own part by serial";
}

TEST_F(GearTooltip, TheCardStaysInsideTheScreen) {
    struct Case {
        const char* name;
        bool hasTarget;
        platform::Vector2 target;
    };
    const std::vector<Case> cases = {{"centre", true, {0, 0}}, {"right edge", true, {520, 0}}, {"top edge", true, {0, 940}},
                                     {"bottom left", true, {-520, -940}}, {"no target", false, {0, 0}}};
    for (const Case& c : cases) {
        EquipmentDescTooltip* tooltip =
            OpenFor(ItemModel("Eq_Parts_Weapon_Std", 1, 1, Grade::Rare, 0, 0), c.hasTarget ? &Target(c.target) : nullptr);
        ASSERT_NE(tooltip, nullptr) << c.name;
        const platform::Vector2 canvas = tooltip->GetComponent<platform::RectTransform>()->Size();
        const platform::Vector2 body = tooltip->Body()->Size();
        const platform::Vector2 at = tooltip->Body()->AnchoredPosition();
        EXPECT_LE(std::abs(at.x), (canvas.x - body.x) / 2 + 0.01f) << c.name;
        // The vertical limit takes off the whole height, not half, so the card fits whether it
        // extends up or down from its position. With a canvas height of 1920 and a body of 600, y
        // may reach 360.
        EXPECT_LE(std::abs(at.y), canvas.y / 2 - body.y + 0.01f) << c.name;
        // Closed before the next case, so that the popup on top is the new tooltip.
        tooltip->Close();
        driver_->AdvanceFrames(1);
    }
}

}  // namespace
