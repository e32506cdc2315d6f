/*
 * Picks the clip of a sound piece by language and reads such a piece from its template JSON.
 */
#include "battle/view/effect/audio_mutation.h"

#include "foundation/locale/locale_manager.h"

namespace QARVO::Play::Effect {

std::shared_ptr<platform::AudioClip> AudioMutation::GetClip(platform::SystemLanguage language) const {
    // One variant alone is not used: with Clip_JP set and Clip_EN empty, Japanese also gets the
    // base clip.
    if (!Clip_EN || !Clip_JP) return Clip;
    if (language == platform::SystemLanguage::Japanese) return Clip_JP;
    if (language != platform::SystemLanguage::Korean) return Clip_EN;
    return Clip;
}

// The language is looked up on each call, so a change of language shows the next time a clip is
// requested, not in a source already filled.
std::shared_ptr<platform::AudioClip> AudioMutation::GetClip() const { return GetClip(LocaleManager::Instance().CurrentLanguage); }

}  // namespace QARVO::Play::Effect

namespace platform {

QARVO::Play::Effect::AudioMutation FieldValue<QARVO::Play::Effect::AudioMutation>::Read(const nlohmann::json& value,
                                                                                       const BindingContext& context) {
    // Without this check an array or a number would pass as a piece made of defaults, since
    // contains is false for whatever is not an object.
    if (!value.is_object()) throw TemplateError("expected a sound piece description (an object)");
    QARVO::Play::Effect::AudioMutation mutation;
    using ClipField = FieldValue<std::shared_ptr<AudioClip>>;
    // An absent key leaves the struct's default: a piece with only Clip and Volume 0.5 plays
    // unlooped, without delay, at pitch 1. A key holding null counts as present and goes to the
    // field's reader.
    if (value.contains("Clip")) mutation.Clip = ClipField::Read(value.at("Clip"), context);
    if (value.contains("Clip_EN")) mutation.Clip_EN = ClipField::Read(value.at("Clip_EN"), context);
    if (value.contains("Clip_JP")) mutation.Clip_JP = ClipField::Read(value.at("Clip_JP"), context);
    if (value.contains("DelayTime")) mutation.DelayTime = FieldValue<float>::Read(value.at("DelayTime"), context);
    if (value.contains("StartTime")) mutation.StartTime = FieldValue<float>::Read(value.at("StartTime"), context);
    if (value.contains("PlayTime")) mutation.PlayTime = FieldValue<float>::Read(value.at("PlayTime"), context);
    if (value.contains("Pitch")) mutation.Pitch = FieldValue<float>::Read(value.at("Pitch"), context);
    if (value.contains("IsLoop")) mutation.IsLoop = FieldValue<bool>::Read(value.at("IsLoop"), context);
    if (value.contains("Volume")) mutation.Volume = FieldValue<float>::Read(value.at("Volume"), context);
    return mutation;
}

}  // namespace platform
