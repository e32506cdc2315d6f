/*
 * Registers the lobby's component types under string names, after the general UI types and before
 * the character panel's own set. Repeat calls are allowed: the lobby part runs once per process,
 * guarded by a local static flag.
 */
#include "lobby/shell/lobby_component_types.h"

#include "app/ui_component_types.h"
#include "lobby/characters/characters_component_types.h"
#include "lobby/shell/common/battle_power_element.h"
#include "lobby/shell/common/battle_power_view.h"
#include "lobby/shell/common/equipment_slot_row_element.h"
#include "lobby/shell/common/grade_option_element.h"
#include "lobby/shell/common/item_slot_element.h"
#include "lobby/shell/common/level_info_element.h"
#include "lobby/shell/common/move_speed_element.h"
#include "lobby/shell/common/stat_element.h"
#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Lobby {

void RegisterComponentTypes() {
    // Stands before the guard, so it runs on every call, including those that return early below.
    UI::RegisterComponentTypes();
    static bool registered = false;
    if (registered) return;
    // Set before the registrations, so a nested call made during them would return here instead of
    // registering twice. The flag has no lock, so calls must not overlap across threads.
    registered = true;
    using platform::ComponentTypes;
    ComponentTypes::Register<RedDot::RedDotView>("RedDotView");
    ComponentTypes::Register<Common::ItemSlotElement>("ItemSlotElement");
    ComponentTypes::Register<Common::EquipmentSlotRowElement>("EquipmentSlotRowElement");
    ComponentTypes::Register<Common::BattlePowerElement>("BattlePowerElement");
    ComponentTypes::Register<Common::BattlePowerView>("BattlePowerView");
    ComponentTypes::Register<Common::MoveSpeedElement>("MoveSpeedElement");
    ComponentTypes::Register<Common::GradeOptionElement>("GradeOptionElement");
    ComponentTypes::Register<Common::LevelInfoElement>("LevelInfoElement");
    ComponentTypes::Register<Common::StatElement>("StatElement");
    CharacterPanel::RegisterCharacterComponentTypes();
}

}  // namespace QARVO::Lobby
