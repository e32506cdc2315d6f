/*
 * Binds the mode screens' component classes to the text names they are registered under. It holds
 * no state: one function makes a run of independent Register calls, each pairing a class given as
 * the template argument with a string that spells the same name.
 */
#include "lobby/screens/modes/modes_component_types.h"

#include "lobby/screens/modes/challenge_map_info_popup.h"
#include "lobby/screens/modes/challenge_select_popup.h"
#include "lobby/screens/modes/group_select_popups.h"
#include "lobby/screens/modes/map_info_popup.h"
#include "lobby/screens/modes/map_popup.h"
#include "lobby/screens/modes/map_select_popup.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Lobby::Modes {

// The compiler doesn't compare a string with its class, so renaming a class leaves its registered
// name as it was. A new component here needs its own line.
void RegisterModesComponentTypes() {
    using platform::ComponentTypes;
    ComponentTypes::Register<MapSelectPopup>("MapSelectPopup");
    ComponentTypes::Register<ChallengeSelectPopup>("ChallengeSelectPopup");
    ComponentTypes::Register<ChallengeMapInfoPopup>("ChallengeMapInfoPopup");
    // RaidQuestLine, the base shared by the panel and the cell, has no line because it isn't a
    // component itself.
    ComponentTypes::Register<RaidQuestPanel>("RaidQuestPanel");
    ComponentTypes::Register<RaidQuestListView>("RaidQuestListView");
    ComponentTypes::Register<RaidQuestCellView>("RaidQuestCellView");
    ComponentTypes::Register<MonsterElement>("MonsterElement");
    ComponentTypes::Register<CharacterSlotElement>("CharacterSlotElement");
    ComponentTypes::Register<MapInfoPopup>("MapInfoPopup");
    ComponentTypes::Register<MapPopup>("MapPopup");
    // MapView refers to a MapElementCol as its cell template, and each column refers to MapElement
    // nodes, so the three belong together.
    ComponentTypes::Register<MapView>("MapView");
    ComponentTypes::Register<MapElementCol>("MapElementCol");
    ComponentTypes::Register<MapElement>("MapElement");
    ComponentTypes::Register<MapPath>("MapPath");
    ComponentTypes::Register<MapInfoView>("MapInfoView");
    ComponentTypes::Register<SanctuaryInfoView>("SanctuaryInfoView");
    ComponentTypes::Register<DungeonSelectPopup>("DungeonSelectPopup");
    ComponentTypes::Register<RiftSelectPopup>("RiftSelectPopup");
    ComponentTypes::Register<SanctuarySelectPopup>("SanctuarySelectPopup");
    ComponentTypes::Register<DungeonSelectElement>("DungeonSelectElement");
    ComponentTypes::Register<RiftSelectElement>("RiftSelectElement");
    ComponentTypes::Register<SanctuarySelectElement>("SanctuarySelectElement");
}

}  // namespace QARVO::Lobby::Modes
