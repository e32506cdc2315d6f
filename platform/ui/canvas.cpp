/*
 * Keeps the process-wide list of enabled canvases and the UI screen size, and decides whether a
 * canvas shows by climbing from it through its ancestors.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

namespace platform {
namespace {

// Created on first use, so it exists before the first canvas registers.
std::vector<Canvas*>& Active() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

Vector2& Screen() {
    static Vector2 size{1080, 1920};
    return size;
}

}  // namespace

Canvas* Canvas::ParentCanvas() const {
    // Starts at the parent object, so a canvas never finds itself and the climb in IsShown ends.
    for (SceneObject* object = Owner().Parent(); object; object = object->Parent()) {
        if (Canvas* canvas = object->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

bool Canvas::IsShown() const {
    for (const Canvas* canvas = this; canvas; canvas = canvas->ParentCanvas()) {
        if (!canvas->Enabled()) return false;
        if (const Camera* camera = canvas->RenderCamera(); camera && !camera->IsSwitchedOn()) return false;
    }
    return true;
}

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return Active(); }

Vector2 Canvas::ScreenSize() { return Screen(); }

void Canvas::SetScreenSize(Vector2 size) { Screen() = size; }

void Canvas::OnEnable() { Active().push_back(this); }

void Canvas::OnDisable() { std::erase(Active(), this); }

}  // namespace platform
