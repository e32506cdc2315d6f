#pragma once

namespace platform {
class SceneObject;
}

namespace QARVO::Play::View {

class CameraShake;

// The battle scene's camera: the world is drawn through it (platform::WorldViewCamera) and it carries the
// shakes. It rests at the world's origin, as the fixed view it replaces did.
class BattleCamera {
public:
    static constexpr const char* kObjectName = "BattleCamera";
    // The rest distance in front of the world, which only orders depth.
    static constexpr float kRestZ = -10;

    // Makes the camera object under `parent`; returns its shakes.
    static CameraShake& Create(platform::SceneObject& parent);
    // The shakes of the battle camera: the one the UI camera holds, else the first one in the loaded
    // scenes; nullptr when there is no camera (a battle with no window, tests).
    static CameraShake* FindShake();
};

}  // namespace QARVO::Play::View
