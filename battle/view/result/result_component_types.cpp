/*
 * Maps the names CharacterResult and GameResultPopup to their component classes for the UI
 * templates; a repeated call changes nothing.
 */
#include "battle/view/result/result_component_types.h"

#include "battle/view/result/character_result.h"
#include "battle/view/result/game_result_popup.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Play::View {

void RegisterResultComponentTypes() {
    // Shared by all calls without a lock, so calls must not overlap across threads.
    static bool registered = false;
    if (registered) return;
    registered = true;
    platform::ComponentTypes::Register<CharacterResult>("CharacterResult");
    platform::ComponentTypes::Register<InGameResult::GameResultPopup>("GameResultPopup");
}

}  // namespace QARVO::Play::View
