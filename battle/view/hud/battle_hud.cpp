/*
 * Instantiates the three battle panels on the main canvas, after the HUD component types have been
 * registered.
 */
#include "battle/view/hud/battle_hud.h"

#include "battle/view/hud/hud_component_types.h"
#include "platform/core/log.h"
#include "platform/ui/templates/ui_template.h"

namespace QARVO::Play::View {

void BattleHud::Build(platform::SceneObject& mainCanvas) {
    RegisterHudComponentTypes();
    // The order sets the layering: cut-in first, message last. A failed panel doesn't stop the
    // later ones.
    for (const char* key : {kCutScenePanel, kMainPanel, kMessagePanel}) {
        const auto found = platform::UiTemplates::Find(key);
        if (found == nullptr || found->Instantiate(&mainCanvas) == nullptr) platform::Log::Error(std::string("The battle HUD has no ") + key);
    }
}

}  // namespace QARVO::Play::View
