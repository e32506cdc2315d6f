#pragma once

#include <string>

namespace platform {
class SceneObject;
}

namespace QARVO::Play::GSystem {

// The scene objects that show areas and projectiles, named by their template path: a body with one
// trigger collider, a circle for "area_circle" and "projectile_circle" (and any other path), a box
// for "area_square". The area and projectile records size the collider.
class TriggerObjectTemplates {
public:
    // A new, inactive object under `parent`, without a trigger relay; its owner adds one.
    static platform::SceneObject& Instantiate(const std::string& templatePath, platform::SceneObject& parent);
};

}  // namespace QARVO::Play::GSystem
