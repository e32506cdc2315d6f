#pragma once

#include <utility>

#include "platform/scene/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace QARVO::Play::View {
class CameraShake;
}

namespace UI {

// The persistent UI camera: the first one made stays across scene loads and hands its camera to the
// UI canvases; a later copy destroys its own object.
class UIMainCamera : public platform::Component {
public:
    // nullptr when there is none.
    static UIMainCamera* Instance() { return _instance.Get(); }
    // Switches the instance's camera on or off; nothing without an instance.
    static void SetEnable(bool enable);
    platform::Camera* Camera() const { return _camera.Get(); }
    // The battle camera's shakes, which battle code reaches through the UI camera; nullptr outside a
    // battle (or once that camera is gone).
    QARVO::Play::View::CameraShake* CameraShake() const { return _cameraShake.Get(); }
    // A pointer converts where the caller knows the battle camera.
    void SetCameraShaker(platform::Ref<QARVO::Play::View::CameraShake> cameraShake) { _cameraShake = std::move(cameraShake); }

protected:
    void Awake() override;

private:
    static inline platform::Ref<UIMainCamera> _instance;
    platform::Ref<platform::Camera> _camera;
    platform::Ref<QARVO::Play::View::CameraShake> _cameraShake;
};

}  // namespace UI
