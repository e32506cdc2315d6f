/*
 * Builds the camera object with its world view and its shakes, and finds those shakes again for
 * callers that hold no reference.
 */
#include "battle/view/camera/battle_camera.h"

#include "battle/view/camera/camera_shake.h"
#include "platform/render/world_view_camera.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "ui/popup/ui_main_camera.h"

namespace QARVO::Play::View {

CameraShake& BattleCamera::Create(platform::SceneObject& parent) {
    platform::SceneObject& camera = parent.CreateChild(kObjectName);
    camera.GetTransform().SetLocalPosition({0, 0, kRestZ});
    camera.AddComponent<platform::WorldViewCamera>();
    // Added after the position is set: the shakes take the camera's pose when made as their rest.
    return camera.AddComponent<CameraShake>();
}

CameraShake* BattleCamera::FindShake() {
    if (UI::UIMainCamera* holder = UI::UIMainCamera::Instance()) {
        // A UI camera that holds no shake does not end the search; the scenes are tried next.
        if (CameraShake* held = holder->CameraShake()) return held;
    }
    // Checked before Current is used, so a call without a running loop gives nullptr.
    if (!platform::GameLoop::Exists()) return nullptr;
    return platform::GameLoop::Current().GetSceneManager().FindFirst<CameraShake>(platform::FindInactive::Exclude);
}

}  // namespace QARVO::Play::View
