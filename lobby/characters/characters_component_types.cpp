/*
 * Connects template names to the C++ component classes of the character screens, one Register call
 * for each class, and then lets the book screens add their own. The string is the key and the
 * template argument is the class behind it, so the two must be kept in step when either is
 * renamed.
 */
#include "lobby/characters/characters_component_types.h"

#include "lobby/characters/book/book_component_types.h"
#include "lobby/characters/info/character_equipment_view.h"
#include "lobby/characters/info/character_info_group_tab.h"
#include "lobby/characters/info/character_info_group_view.h"
#include "lobby/characters/info/character_info_mini_slot.h"
#include "lobby/characters/info/character_info_mini_slot_view.h"
#include "lobby/characters/info/character_info_popup.h"
#include "lobby/characters/info/character_passive_view.h"
#include "lobby/characters/info/character_info_view.h"
#include "lobby/characters/info/character_rank_up_popup.h"
#include "lobby/characters/info/character_skill_info_slot.h"
#include "lobby/characters/info/character_skill_info_view.h"
#include "lobby/characters/info/character_skill_slot.h"
#include "lobby/characters/info/character_unlock_popup.h"
#include "lobby/characters/info/character_stat_view.h"
#include "lobby/characters/select/character_mini_slot.h"
#include "lobby/characters/select/character_select_element.h"
#include "lobby/characters/select/character_select_popup.h"
#include "lobby/characters/select/character_setup_popup.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Lobby::CharacterPanel {

// The names carry no namespace. Two classes with the same name in different namespaces would
// therefore ask for the same key, so a new entry needs a name not yet used here.
void RegisterCharacterComponentTypes() {
    using platform::ComponentTypes;
    ComponentTypes::Register<Info::CharacterEquipmentView>("CharacterEquipmentView");
    ComponentTypes::Register<Info::CharacterInfoView>("CharacterInfoView");
    ComponentTypes::Register<Info::CharacterStatView>("CharacterStatView");
    ComponentTypes::Register<Info::CharacterInfoPopup>("CharacterInfoPopup");
    ComponentTypes::Register<Info::CharacterInfoGroupTab>("CharacterInfoGroupTab");
    ComponentTypes::Register<Info::CharacterInfoGroupView>("CharacterInfoGroupView");
    ComponentTypes::Register<Info::CharacterInfoMIniSlot>("CharacterInfoMIniSlot");
    ComponentTypes::Register<Info::CharacterInfoMIniSlotView>("CharacterInfoMIniSlotView");
    ComponentTypes::Register<Info::CharacterPassiveView>("CharacterPassiveView");
    ComponentTypes::Register<Info::CharacterSkillInfoSlot>("CharacterSkillInfoSlot");
    ComponentTypes::Register<Info::CharacterSkillInfoView>("CharacterSkillInfoView");
    // Qualified with Info, so this is the name from the info headers and not a plain
    // CharacterSkillSlot looked up in the enclosing namespace.
    ComponentTypes::Register<Info::CharacterSkillSlot>("CharacterSkillSlot");
    ComponentTypes::Register<Info::CharacterRankUpPopup>("CharacterRankUpPopup");
    ComponentTypes::Register<Info::CharacterUnlockPopup>("CharacterUnlockPopup");
    // Unlike its neighbours this class is named without Select, although its header lies in the
    // select folder.
    ComponentTypes::Register<CharacterMiniSlot>("CharacterMiniSlot");
    ComponentTypes::Register<Select::CharacterSelectElement>("CharacterSelectElement");
    ComponentTypes::Register<Select::CharacterSetupPopup>("CharacterSetupPopup");
    ComponentTypes::Register<Select::CharacterSelectPopup>("CharacterSelectPopup");
    // The book components are registered through their own function, so one call to this function
    // covers both groups.
    Book::RegisterBookComponentTypes();
}

}  // namespace QARVO::Lobby::CharacterPanel
