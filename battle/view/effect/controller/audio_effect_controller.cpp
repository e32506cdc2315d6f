/*
 * Carries a pooled controller through one audio play. InitAudio readies a piece for each mutation
 * with a clip, Attach hangs the pieces under an anchor and sets IsPlaying, and UpdateByTime
 * advances them until none is attached. The natural end, a forced stop and the end of a fade all
 * lead to FinishAudio, whose IsPlaying guard lets one play give back its count and anchor only
 * once.
 */
#include "battle/view/effect/controller/audio_effect_controller.h"

#include <algorithm>

#include "battle/core/play_time/play_time_info.h"
#include "battle/view/manager/effect_manager.h"

namespace QARVO::Play::Effect::Controller {

void AudioEffectController::InitAudio(int32_t serial, std::string effectDataId, ControllerPoolWatch controllerPool) {
    for (const auto& entity : _audioEntitys) {
        if (entity && entity->IsAttached()) entity->StopAudio();
    }
    Serial = serial;
    EffectDataId = std::move(effectDataId);
    _controllerPool = std::move(controllerPool);
    // A fade still running from an earlier play would go on setting volumes and then finish the
    // new play.
    StopRoutine(_fade);
    _fade = {};
    for (size_t i = 0; i < _audioMutations.size(); ++i) {
        const AudioMutation& mutation = _audioMutations[i];
        if (!mutation.GetClip()) continue;
        if (i < _audioEntitys.size() && _audioEntitys[i]) {
            // A reused piece gets its clip and volume back, whatever a fade left on its source.
            _audioEntitys[i]->Init(mutation);
            continue;
        }
        platform::SceneObject& object = Owner().CreateChild(mutation.GetClip()->Name());
        auto& entity = object.AddComponent<AudioEffectEntity>();
        entity.Init(mutation);
        entity.StopAudio();
        // Entity i must stay paired with mutation i. An emptied slot is refilled in place; past
        // the end, resize(i) pads the slots of mutations without a clip. With clips on mutations 0
        // and 2 only, the list has size 1 at i = 2, grows to 2 with an empty slot 1, and the new
        // piece lands at index 2.
        if (i < _audioEntitys.size()) {
            _audioEntitys[i] = &entity;
        } else {
            _audioEntitys.resize(i);
            _audioEntitys.emplace_back(&entity);
        }
    }
}

void AudioEffectController::Attach(Entities::ICommonEntity* /*effectEntity*/, EffectParent& parent) {
    IsPlaying = true;
    Parent = &parent;
    Owner().SetParent(&parent.Owner(), true);
    GetTransform().SetLocalPosition({});
    for (const auto& entity : _audioEntitys) {
        if (entity) entity->Attach(&parent, Owner());
    }
}

void AudioEffectController::Update() { UpdateByTime(PlayTimeInfo::DeltaTime()); }

void AudioEffectController::UpdateByTime(float dt) {
    if (!IsPlaying) return;
    bool anyAttached = false;
    for (const auto& entity : _audioEntitys) {
        if (!entity) continue;
        entity->UpdateAudio(_currentSpeed * dt);
        anyAttached = anyAttached || entity->IsAttached();
    }
    // With no pieces at all the flag stays false, so a play without clips ends on its first update
    // and still gives back its count.
    if (!anyAttached) FinishAudio();
}

void AudioEffectController::FinishAudio() {
    if (!IsPlaying) return;
    for (const auto& entity : _audioEntitys) {
        if (entity && entity->IsAttached()) entity->StopAudio();
    }
    if (auto* effects = Manager::EffectManager::Existing()) effects->RemoveAudioPlayingCount(EffectDataId);
    IsPlaying = false;
    EffectParent* parent = Parent.Get();
    // The reference is cleared before TryDetachEffectParent, because the anchor goes back to its
    // pool only when both of its parts have let go.
    if (parent) parent->audioEffectController.Reset();
    if (auto* effects = Manager::EffectManager::Existing()) effects->TryDetachEffectParent(parent);
    StopRoutine(_fade);
    _fade = {};
    // Comes last because it may destroy this controller's object.
    ReturnToPool(_controllerPool, Owner());
}

void AudioEffectController::Detach(bool force) {
    if (force) {
        FinishAudio();
        return;
    }
    // A repeated soft stop leaves a running fade alone instead of restarting it. An object that is
    // inactive in the hierarchy finishes at once, without a fade.
    if (_fade || !IsPlaying || !Owner().ActiveInHierarchy()) {
        if (!_fade) FinishAudio();
        return;
    }
    _fade = StartRoutine(Fade(kFadeStartVolume, 0, kFadeSeconds));
}

platform::FrameRoutine AudioEffectController::Fade(float from, float to, float duration) {
    float elapsed = 0;
    while (true) {
        elapsed += PlayTimeInfo::DeltaTime();
        // Testing the end before dividing means a duration of 0 finishes on the first pass and
        // never reaches the division.
        if (elapsed >= duration) {
            SetVolume(to);
            // The handle is emptied first so that StopRoutine in FinishAudio does not act on the
            // very routine that is calling it.
            _fade = {};
            FinishAudio();
            co_return;
        }
        // Linear blend: from 0.5 to 0 over 0.5 s, 0.2 s in gives 0.5 - 0.5 * 0.4 = 0.3.
        SetVolume(from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_yield platform::WaitNextFrame{};
    }
}

void AudioEffectController::SetVolume(float volume) {
    for (const auto& entity : _audioEntitys) {
        if (entity && entity->AudioSource) entity->AudioSource->SetVolume(volume);
    }
}

}  // namespace QARVO::Play::Effect::Controller
