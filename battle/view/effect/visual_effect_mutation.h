#pragma once

#include <nlohmann/json.hpp>

#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/vector3.h"
#include "platform/ui/templates/field_values.h"

namespace QARVO::Play::Effect {

// One piece of a visual effect as its controller's template lists it: which piece to make, when it
// starts in the play and where it sits under the controller.
struct VisualEffectMutation {
    // The piece node to copy, a node of the controller's own template; none makes no piece.
    platform::Ref<platform::SceneObject> EffectTemplate;
    float StartTime = 0;
    platform::Vector3 Offset{0, 0, -1};
    // Euler degrees; only z turns a piece in this 2D world.
    platform::Vector3 Rotation{0, 0, 0};
    // Multiplied by each play's scale.
    platform::Vector3 Scale{1, 1, 1};
};

}  // namespace QARVO::Play::Effect

namespace platform {

// In a template: {"EffectTemplate": "Pieces/Flash", "StartTime": 0.1, "Offset": [0, 0, -1],
// "Rotation": [0, 0, 0], "Scale": [1, 1, 1]}, every member optional.
template <>
struct FieldValue<QARVO::Play::Effect::VisualEffectMutation> {
    static QARVO::Play::Effect::VisualEffectMutation Read(const nlohmann::json& value, const BindingContext& context);
};

// [x, y, z].
Vector3 ReadVector3(const nlohmann::json& value);

}  // namespace platform
