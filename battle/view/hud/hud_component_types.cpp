/*
 * Ties the battle screen's component classes to string names in platform::ComponentTypes, so that
 * a template can refer to a class by its name. The work sits in one function with a flag of its
 * own, so repeated calls have no further effect.
 */
#include "battle/view/hud/hud_component_types.h"

#include "battle/view/cutscene/cut_scene_panel.h"
#include "battle/view/hud/buff_font.h"
#include "battle/view/hud/character_element.h"
#include "battle/view/hud/character_kill_count.h"
#include "battle/view/hud/skill_element.h"
#include "battle/view/hud/status_icon_group_view.h"
#include "battle/view/hud/stop_move_element.h"
#include "battle/view/hud/ui_play_main_panel.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Play::View {

void RegisterHudComponentTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the first Register call, so a call that arrives while registration is still under
    // way returns too.
    registered = true;
    using platform::ComponentTypes;
    // The keys carry no namespace, so two classes with the same short name would ask for the same
    // key.
    ComponentTypes::Register<Lobby::CharacterPanel::StatusElement>("StatusElement");
    ComponentTypes::Register<Lobby::CharacterPanel::StatusIconGroupView>("StatusIconGroupView");
    ComponentTypes::Register<BuffFont>("BuffFont");
    ComponentTypes::Register<GamePlayCharacter::CharacterElement>("CharacterElement");
    ComponentTypes::Register<GamePlayCharacter::CharacterKillCount>("CharacterKillCount");
    ComponentTypes::Register<GamePlayCharacter::SkillElement>("SkillElement");
    ComponentTypes::Register<GamePlayCharacter::StopMoveElement>("StopMoveElement");
    ComponentTypes::Register<GamePlayCharacter::UIPlayMainPanel>("UIPlayMainPanel");
    ComponentTypes::Register<CutScenePanel>("CutScenePanel");
}

}  // namespace QARVO::Play::View
