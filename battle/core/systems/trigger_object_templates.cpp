/*
 * Builds a child object under the given parent, switches it off before the body and collider are
 * attached, and tests the path only against "area_square", so an unknown path gets the circle
 * instead of an error.
 */
#include "battle/core/systems/trigger_object_templates.h"

#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::GSystem {

platform::SceneObject& TriggerObjectTemplates::Instantiate(const std::string& templatePath, platform::SceneObject& parent) {
    platform::SceneObject& object = parent.CreateChild(templatePath);
    object.SetActive(false);
    object.AddComponent<platform::Rigidbody2D>();
    auto& collider = object.AddComponent<platform::Collider2D>();
    if (templatePath == "area_square") {
        collider.SetBox({1, 1});
    } else {
        collider.SetCircle(0.5f);
    }
    return object;
}

}  // namespace QARVO::Play::GSystem
