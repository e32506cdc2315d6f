#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/ui/templates/field_values.h"

namespace platform {

// A clip in a template: its address in the content ("audio/clips/Click.wav"), or null for none. Clips
// are read once per address and shared; one that cannot be found or read is logged and left empty.
template <>
struct FieldValue<std::shared_ptr<AudioClip>> {
    static std::shared_ptr<AudioClip> Read(const nlohmann::json& value, const BindingContext& context);
};

}  // namespace platform
