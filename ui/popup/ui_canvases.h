#pragma once

#include <vector>

#include "platform/scene/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas.h"

namespace UI {

// A group of UI canvases that draw through the UI camera: the active canvases on and under its
// object when it is created. It registers with UICanvasesManager for its life.
class UICanvases : public platform::Component {
public:
    // Sets the camera as the render camera of each of its canvases.
    void SetMainCamera(platform::Camera* camera);
    const std::vector<platform::Ref<platform::Canvas>>& Canvases() const { return _canvases; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<platform::Ref<platform::Canvas>> _canvases;
};

// The camera the UI canvases render with, handed to every registered group. The lobby and the battle
// contexts give it the scene's camera when they are entered. Main thread only.
class UICanvasesManager {
public:
    // A group already registered is ignored; a new one gets the camera at once when there is one.
    static void Regist(UICanvases& canvases);
    static void Unregist(UICanvases& canvases);
    // Stores the camera (none too) and gives it to every group in registration order.
    static void SetMainCamera(platform::Camera* camera);
    static platform::Camera* MainCamera() { return _mainCamera.Get(); }

private:
    static inline platform::Ref<platform::Camera> _mainCamera;
    static inline std::vector<platform::Ref<UICanvases>> _uiCanvasesList;
};

}  // namespace UI
