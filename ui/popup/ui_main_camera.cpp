/*
 * Makes the first instance to awake the persistent one and publishes its camera through
 * UICanvasesManager.
 */
#include "ui/popup/ui_main_camera.h"

#include "ui/popup/ui_canvases.h"

namespace UI {

void UIMainCamera::Awake() {
    if (_instance && _instance.Get() != this) {
        // Returning here keeps a copy from replacing _instance or the camera the canvases already
        // use.
        platform::Destroy(Owner());
        return;
    }
    _instance = platform::Ref<UIMainCamera>(this);
    Owner().KeepAcrossSceneLoads();
    _camera = platform::Ref<platform::Camera>(GetComponent<platform::Camera>());
    UICanvasesManager::SetMainCamera(_camera.Get());
}

void UIMainCamera::SetEnable(bool enable) {
    if (UIMainCamera* instance = Instance(); instance && instance->Camera()) instance->Camera()->SetEnabled(enable);
}

}  // namespace UI
