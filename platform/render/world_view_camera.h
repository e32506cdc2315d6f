#pragma once

#include "platform/render/world_renderer.h"
#include "platform/scene/component.h"

namespace platform {

class SceneManager;

// The camera the world is drawn through: its object's world position is the point at the target's
// centre and its world rotation turns the view. Moving or turning the object moves the picture.
class WorldViewCamera : public Component {
public:
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float pixelsPerUnit) { pixelsPerUnit_ = pixelsPerUnit; }
    WorldCamera View() const;

private:
    float pixelsPerUnit_ = 100;
};

// The view of the first enabled WorldViewCamera on an active object of the scenes; `fallback` without one.
WorldCamera FindWorldCamera(const SceneManager& scenes, WorldCamera fallback = {});

}  // namespace platform
