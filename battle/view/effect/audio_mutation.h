#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_clip_field.h"
#include "platform/locale/system_language.h"

namespace QARVO::Play::Effect {

// One piece of an audio effect as its controller's template lists it: a clip (with language
// variants) and how to play it.
struct AudioMutation {
    std::shared_ptr<platform::AudioClip> Clip;
    std::shared_ptr<platform::AudioClip> Clip_EN;
    std::shared_ptr<platform::AudioClip> Clip_JP;
    float DelayTime = 0;
    // Where in the clip playback begins.
    float StartTime = 0;
    // Cut-off length; 0 (or anything not above the smallest positive float) plays to the end.
    float PlayTime = 0;
    float Pitch = 1;
    bool IsLoop = false;
    float Volume = 1;

    // The clip for the language: the base clip unless both variants are set; then Japanese gets
    // Clip_JP, Korean the base clip and every other language Clip_EN.
    std::shared_ptr<platform::AudioClip> GetClip(platform::SystemLanguage language) const;
    // The same for the current language.
    std::shared_ptr<platform::AudioClip> GetClip() const;
};

}  // namespace QARVO::Play::Effect

namespace platform {

// In a template: {"Clip": "audio/clips/Click.wav", "Clip_EN": null, "Clip_JP": null, "DelayTime": 0,
// "StartTime": 0, "PlayTime": 0, "Pitch": 1, "IsLoop": false, "Volume": 1}, every member optional.
template <>
struct FieldValue<QARVO::Play::Effect::AudioMutation> {
    static QARVO::Play::Effect::AudioMutation Read(const nlohmann::json& value, const BindingContext& context);
};

}  // namespace platform
