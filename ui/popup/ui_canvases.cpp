/*
 * Keeps one shared camera and a list of canvas groups, and hands the camera over from both sides:
 * to a group when it registers, and to the registered groups when the camera changes. Groups and
 * camera can therefore arrive in either order.
 */
#include "ui/popup/ui_canvases.h"

#include <algorithm>
#include <functional>

namespace UI {
namespace {

void CollectActiveCanvases(platform::SceneObject& object, std::vector<platform::Ref<platform::Canvas>>& found) {
    // An inactive object ends the walk for its whole subtree; canvases activated later are not
    // picked up.
    if (!object.ActiveInHierarchy()) return;
    for (platform::Canvas* canvas : object.GetComponents<platform::Canvas>()) {
        if (canvas->Enabled()) found.emplace_back(canvas);
    }
    for (platform::SceneObject* child : object.Children()) CollectActiveCanvases(*child, found);
}

}  // namespace

void UICanvases::Awake() {
    // The canvases must be collected before Regist, which may hand over the camera at once and
    // would otherwise find an empty list.
    CollectActiveCanvases(Owner(), _canvases);
    UICanvasesManager::Regist(*this);
}

void UICanvases::OnDestroy() { UICanvasesManager::Unregist(*this); }

void UICanvases::SetMainCamera(platform::Camera* camera) {
    for (const auto& canvas : _canvases) {
        if (platform::Canvas* alive = canvas.Get()) alive->SetRenderCamera(camera);
    }
}

void UICanvasesManager::Regist(UICanvases& canvases) {
    const bool known = std::any_of(_uiCanvasesList.begin(), _uiCanvasesList.end(),
                                   [&canvases](const platform::Ref<UICanvases>& entry) { return entry.Get() == &canvases; });
    if (known) return;
    if (platform::Camera* camera = MainCamera()) canvases.SetMainCamera(camera);
    _uiCanvasesList.emplace_back(&canvases);
}

void UICanvasesManager::Unregist(UICanvases& canvases) {
    std::erase_if(_uiCanvasesList, [&canvases](const platform::Ref<UICanvases>& entry) { return entry.Get() == &canvases; });
}

void UICanvasesManager::SetMainCamera(platform::Camera* camera) {
    _mainCamera = platform::Ref<platform::Camera>(camera);
    for (const auto& canvases : _uiCanvasesList) {
        if (UICanvases* alive = canvases.Get()) alive->SetMainCamera(camera);
    }
}

}  // namespace UI
