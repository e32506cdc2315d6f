/*
 * Turns the JSON description of one piece of a visual effect into a VisualEffectMutation. Read
 * starts from the struct's defaults and overwrites just the members the JSON names, so an absent
 * Offset stays {0, 0, -1} and an absent Scale stays {1, 1, 1}.
 */
#include "battle/view/effect/visual_effect_mutation.h"

#include "platform/ui/templates/binding_context.h"

namespace platform {

// Whole numbers are accepted as well, so [1, 0, 2] reads as {1.0, 0.0, 2.0}; two or four entries
// throw.
Vector3 ReadVector3(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() || !value[2].is_number()) {
        throw TemplateError("expected [x, y, z]");
    }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

QARVO::Play::Effect::VisualEffectMutation FieldValue<QARVO::Play::Effect::VisualEffectMutation>::Read(
    const nlohmann::json& value, const BindingContext& context) {
    if (!value.is_object()) throw TemplateError("expected a piece description (an object)");
    QARVO::Play::Effect::VisualEffectMutation mutation;
    if (value.contains("EffectTemplate")) {
        mutation.EffectTemplate = context.ResolveReference<SceneObject>(value.at("EffectTemplate"), Need::Optional);
    }
    if (value.contains("StartTime")) mutation.StartTime = FieldValue<float>::Read(value.at("StartTime"), context);
    // A key that is present but null still counts as contained, so it throws instead of falling
    // back to the default.
    if (value.contains("Offset")) mutation.Offset = ReadVector3(value.at("Offset"));
    if (value.contains("Rotation")) mutation.Rotation = ReadVector3(value.at("Rotation"));
    if (value.contains("Scale")) mutation.Scale = ReadVector3(value.at("Scale"));
    return mutation;
}

}  // namespace platform
