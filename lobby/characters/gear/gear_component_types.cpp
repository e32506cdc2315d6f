/*
 * Ties the gear screens to the rest of the UI through two separate hooks: names registered for the
 * component classes, and a function installed for reward cells that opens the detail card.
 */
#include "lobby/characters/gear/gear_component_types.h"

#include "lobby/characters/gear/equipment_desc_panel.h"
#include "lobby/characters/gear/equipment_desc_tooltip.h"
#include "lobby/characters/gear/gear_enhance_popups.h"
#include "lobby/characters/gear/gear_equip_popups.h"
#include "lobby/characters/gear/gear_list_view.h"
#include "lobby/characters/gear/gear_rank_up_list_view.h"
#include "lobby/characters/gear/gear_rank_up_panel.h"
#include "lobby/characters/gear/gear_slot_choice_panel.h"
#include "lobby/characters/gear/rune_sorting_button.h"
#include "platform/ui/templates/component_types.h"
#include "ui/rewards/reward_neighbours.h"

namespace QARVO::Lobby::Gear {

// Each string is the key for its class, so renaming a class leaves the key as it is, while
// changing a string changes what a template has to ask for.
void RegisterGearComponentTypes() {
    using platform::ComponentTypes;
    ComponentTypes::Register<Equipments::EquipmentDescPanel>("EquipmentDescPanel");
    ComponentTypes::Register<Equipments::EquipmentListView>("EquipmentListView");
    ComponentTypes::Register<Runes::RuneListView>("RuneListView");
    ComponentTypes::Register<Relics::RelicListView>("RelicListView");
    ComponentTypes::Register<RuneSortingButton>("RuneSortingButton");
    ComponentTypes::Register<Runes::RuneEquipPanel>("RuneEquipPanel");
    ComponentTypes::Register<Relics::RelicEquipPanel>("RelicEquipPanel");
    ComponentTypes::Register<Equipments::EquipmentEquipPopup>("EquipmentEquipPopup");
    ComponentTypes::Register<Runes::RuneEquipPopup>("RuneEquipPopup");
    ComponentTypes::Register<Relics::RelicEquipPopup>("RelicEquipPopup");
    ComponentTypes::Register<Equipments::EquipmentDescTooltip>("EquipmentDescTooltip");
    ComponentTypes::Register<Equipments::EquipmentRankUpListView>("EquipmentRankUpListView");
    ComponentTypes::Register<Equipments::RuneRankUpListView>("RuneRankUpListView");
    ComponentTypes::Register<Equipments::RelicRankUpListView>("RelicRankUpListView");
    ComponentTypes::Register<Equipments::EquipmentRankUpElement>("EquipmentRankUpElement");
    ComponentTypes::Register<Equipments::RuneRankUpElement>("RuneRankUpElement");
    ComponentTypes::Register<Equipments::RelicRankUpElement>("RelicRankUpElement");
    // The spelling "Pnael" is part of both the class name and the key, here and in the next two
    // lines; correcting the string alone would break any template that uses it.
    ComponentTypes::Register<Equipments::EquipmentRankUpPnael>("EquipmentRankUpPnael");
    ComponentTypes::Register<Equipments::RuneRankUpPnael>("RuneRankUpPnael");
    ComponentTypes::Register<Equipments::RelicRankUpPnael>("RelicRankUpPnael");
    ComponentTypes::Register<Equipments::EquipmentEnhancePopup>("EquipmentEnhancePopup");
    ComponentTypes::Register<Runes::RuneEnhancePopup>("RuneEnhancePopup");
    ComponentTypes::Register<Relics::RelicEnhancePopup>("RelicEnhancePopup");
}

void InstallGearTooltip() {
    // ShowGear fits a single hook because it takes any gear piece and sorts out the kind itself,
    // whereas Show is overloaded per kind. The assignment replaces whatever function was installed
    // before.
    QARVO::Common::UI::RewardNeighbours::Installed().ShowGearTooltip = &Equipments::EquipmentDescTooltip::ShowGear;
}

}  // namespace QARVO::Lobby::Gear
