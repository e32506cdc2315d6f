/*
 * Brings the gear popups and the gear tooltip into a settled state and hands each to ExpectScreen
 * under a fixed picture name. The fixture's constructor sets up one stock of parts, runes and
 * relics for all the tests, so a change to an item there can alter several pictures at once. The
 * popup tests open a screen for character 1, fetch a piece by the serial it got in the
 * constructor, advance frames and then compare.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gear_fixture.h"
#include "lobby/characters/gear/equipment_desc_tooltip.h"
#include "lobby/characters/gear/gear_component_types.h"
#include "platform/ui/ui_node.h"
#include "ui/helpers/tooltip_helper.h"
#include "ui/rewards/reward_neighbours.h"

namespace {

using QARVO::Lobby::Equipments::EquipmentDescTooltip;
using QARVO::Lobby::Equipments::EquipmentEquipPopup;
using QARVO::Lobby::Relics::RelicEquipPopup;
using QARVO::Lobby::Runes::RuneEquipPopup;

// A hero with some gear on and more in stock, with gold and scrolls for a level-up.
class GoldenGear : public GearFixture {
protected:
    GoldenGear() {
        MakeBackdrop();
        GiveGold(12500);
        GiveConsume("mat_sc_Weapon", 4);
        GiveConsume("mat_sc_Rune", 2);
        // The number after the item is its serial; an id and a slot after that make the piece worn
        // by that character. Parts use serials 1 to 11, runes 20 to 22 and relics 30 and 31.
        Own(NewPart("Eq_Parts_Weapon_Std", 6, Grade::Epic), 1, "1", 1);
        Own(NewPart("Eq_Parts_Armor_S1", 3, Grade::Unique), 2, "1", 2);
        Own(NewPart("Eq_Parts_Weapon_Std", 9, Grade::Epic_1), 3);
        Own(NewPart("Eq_Parts_Weapon_S1", 2, Grade::Rare), 4);
        for (int64_t serial = 5; serial < 12; ++serial) Own(NewPart("Eq_Parts_Armor_Std", static_cast<int32_t>(serial), Grade::UnCommon), serial);
        Own(NewRune("Eq_Rune_Attack", 3, Grade::Epic, {"Sub_Rune_Attack_Common"}), 20, "1", 1);
        Own(NewRune("Eq_Rune_Hp", 1, Grade::Rare), 21);
        Own(NewRune("Eq_Rune_Crit", 0, Grade::Common), 22);
        Own(NewRelic("Eq_Relic_Crown", 2, Grade::Legend), 30, "1", 2);
        Own(NewRelic("Eq_Relic_Lantern", 1, Grade::Epic), 31);
    }
};

// The parts popup with a tapped part compared with the part worn in its place.
TEST_F(GoldenGear, PartsPopupComparingTwoParts) {
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    driver_->AdvanceFrames(20, 0.1);  // the grid's slots fade in one after another
    ExpectScreen("parts_popup");
    // Serial 3 is a weapon nobody wears, so its counterpart in the comparison is serial 1, the
    // weapon on character 1.
    popup->ShowEquipmentInfo(true, MyInfo::Equipments().Get(3));
    driver_->AdvanceFrames(2);
    ExpectScreen("parts_popup_compare");
}

TEST_F(GoldenGear, RunePopupChoosingAPlace) {
    RuneEquipPopup* popup = Open<RuneEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    popup->ShowEquipmentInfo(true, MyInfo::Runes().Get(21));
    // The tap acts on the rune shown by the call above, so the order of the two matters.
    popup->DescPanel()->OnClick_Equip();
    driver_->AdvanceFrames(20, 0.1);
    ExpectScreen("rune_popup_slot_choice");
}

TEST_F(GoldenGear, RelicPopupWithTheDetailOfAWornRelic) {
    RelicEquipPopup* popup = Open<RelicEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    popup->ShowEquipmentInfo(true, MyInfo::Relics().Get(30));
    driver_->AdvanceFrames(20, 0.1);
    ExpectScreen("relic_popup_detail");
}

TEST_F(GoldenGear, TooltipBesideARewardCell) {
    QARVO::Lobby::Gear::InstallGearTooltip();
    platform::RectTransform& cell = platform::CreateUiNode("Cell", &GameManager::Instance().PopupCanvas->Owner());
    // A fixed place and size for the target cell keep the picture the same from run to run.
    cell.SetAnchoredPosition({300, 500});
    cell.SetSizeDelta({160, 160});
    TooltipHelper::ShowRuneTooltip(ItemModel("Eq_Rune_Attack", 1, 1, Grade::Epic, 0, 20), &cell.Owner(), false, false);
    ASSERT_NE(WaitForPopup<EquipmentDescTooltip>(), nullptr);
    driver_->AdvanceFrames(3);
    ExpectScreen("gear_tooltip");
    // Emptied at the end so that nothing installed here carries over into a later test.
    QARVO::Common::UI::RewardNeighbours::Installed() = {};
}

}  // namespace
