/*
 * Builds the battle scene as one tree under a single root, each time the scene manager runs the
 * registered builder. The order of the build counts: canvases first, then the camera and the HUD,
 * then the wiring that searches the HUD for its panels, and last the panels drawn above it.
 */
#include "app/game_play_scene.h"

#include "app/game_play_manager.h"
#include "app/scene_manager.h"
#include "battle/view/camera/battle_camera.h"
#include "battle/view/camera/camera_shake.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/hud/ui_play_main_panel.h"
#include "battle/view/manager/effect_preload_manager.h"
#include "battle/view/panels/battle_panels.h"
#include "battle/view/result/result_component_types.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_node.h"
#include "ui/popup/ui_main_camera.h"

namespace {

platform::Canvas& AddCanvas(platform::SceneObject& parent, const char* name, int sortingOrder) {
    auto& canvas = platform::CreateUiNode(name, &parent).Owner().AddComponent<platform::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

// The kill counter and the skill buttons shake the battle camera, which the UI camera also holds.
void WireShakeCameras(platform::SceneObject& mainCanvas, QARVO::Play::View::CameraShake& camera) {
    if (UI::UIMainCamera* holder = UI::UIMainCamera::Instance()) holder->SetCameraShaker(&camera);
    for (platform::SceneObject* child : mainCanvas.Children()) {
        // Only direct children of the main canvas are searched, so the panel must sit right below
        // it and the HUD must be built before this runs.
        if (auto* panel = child->GetComponent<QARVO::Play::View::GamePlayCharacter::UIPlayMainPanel>()) panel->SetShakeCameras(&camera, &camera);
    }
}

void BuildGamePlayScene(platform::SceneManager& /*scenes*/) {
    platform::SceneObject& root = platform::SceneObject::Create("GamePlayManager");
    auto& manager = root.AddComponent<GamePlayManager>();
    platform::Canvas& mainCanvas = AddCanvas(root, "MainCanvas", 0);
    // All four parameters have the same type, so a swapped pair would still compile. C++ leaves
    // open which of these calls runs first, so layering rests on the orders 10, 20 and 30, not on
    // the order of creation.
    manager.SetCanvases(&mainCanvas, &AddCanvas(root, "PopupCanvas", 10),
                        &AddCanvas(root, "FullPopupCanvas", 20), &AddCanvas(root, "SystemPopupCanvas", 30));
    QARVO::Play::View::CameraShake& camera = QARVO::Play::View::BattleCamera::Create(root);
    QARVO::Play::View::BattleHud::Build(mainCanvas.Owner());
    WireShakeCameras(mainCanvas.Owner(), camera);
    // Built after the HUD so the option reels draw over it.
    const QARVO::Play::View::BattlePanels panels = QARVO::Play::View::CreateBattlePanels(mainCanvas.Owner());
    QARVO::Play::View::ConnectDropRewards(mainCanvas.Owner(), panels);
    root.CreateChild("EffectPreloadManager").AddComponent<QARVO::Play::Manager::EffectPreloadManager>();
}

}  // namespace

void RegisterGamePlayScene(platform::SceneManager& scenes) {
    // Done once at registration, not in the builder, which runs again for each battle.
    QARVO::Play::View::RegisterResultComponentTypes();
    scenes.RegisterScene(SceneManager::kPlayGameScene, BuildGamePlayScene);
}
