#include "lobby/characters/gear/gear_equip_popups.h"

#include <utility>

#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"
#include "ui/popup/popup_opening.h"

namespace QARVO::Lobby::Gear {
namespace {

// What opening each popup means to the tutorials: the parts popup ends the step pointing at the
// first parts slot and may start the character-switch tutorial; the rune popup ends the step
// pointing at the first rune slot.
void TutorialsOnOpen(Equipments::EquipmentEquipPopup&) {
    TutorialManager::ClearSubStep(SubTutorialStepType::EquipParts_EquipSlot1, true);
    TutorialManager::StartSubTutorial(SubTutorialType::CharacterSelectInPartsEquip);
}
void TutorialsOnOpen(Runes::RuneEquipPopup&) { TutorialManager::ClearSubStep(SubTutorialStepType::EquipRune_EquipSlot1, true); }
void TutorialsOnOpen(Relics::RelicEquipPopup&) {}

template <class TPopup>
platform::Task<void> Open(CharacterRef character) {
    return ::UI::OpenPopup<TPopup>(TPopup::Key, {.fill = [character = std::move(character)](TPopup& popup) {
                                                    popup.SetData(character, true);
                                                    TutorialsOnOpen(popup);
                                                }});
}

template <class TPopup>
void ShowPopup(CharacterRef character) {
    platform::FireAndForget(Open<TPopup>(std::move(character)), TPopup::Key);
}

}  // namespace

void ShowEquipPopup(IShortcutScreens::Gear gear, CharacterRef character) {
    switch (gear) {
        case IShortcutScreens::Gear::Parts:
            Equipments::EquipmentEquipPopup::Show(std::move(character));
            return;
        case IShortcutScreens::Gear::Rune:
            Runes::RuneEquipPopup::Show(std::move(character));
            return;
        case IShortcutScreens::Gear::Relic:
            Relics::RelicEquipPopup::Show(std::move(character));
            return;
    }
}

}  // namespace QARVO::Lobby::Gear

namespace QARVO::Lobby::Equipments {
void EquipmentEquipPopup::Show(Gear::CharacterRef character) { Gear::ShowPopup<EquipmentEquipPopup>(std::move(character)); }
}  // namespace QARVO::Lobby::Equipments

namespace QARVO::Lobby::Runes {
void RuneEquipPopup::Show(Gear::CharacterRef character) { Gear::ShowPopup<RuneEquipPopup>(std::move(character)); }
}  // namespace QARVO::Lobby::Runes

namespace QARVO::Lobby::Relics {
void RelicEquipPopup::Show(Gear::CharacterRef character) { Gear::ShowPopup<RelicEquipPopup>(std::move(character)); }
}  // namespace QARVO::Lobby::Relics
