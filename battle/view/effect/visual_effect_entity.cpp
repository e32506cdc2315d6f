/*
 * Drives the emitters, flipbook, animator and audio source found in one piece's subtree. Init
 * collects them and silences the piece, Attach reserves a start, and UpdateEffect fires it once
 * when the elapsed time is reached. Detach stops and clears an attached piece.
 */
#include "battle/view/effect/visual_effect_entity.h"

#include <algorithm>

namespace QARVO::Play::Effect {
namespace {

constexpr const char* kCutSceneState = "CutScene";

// Visits the object's own components first, then each child's subtree in order, so FirstBelow
// prefers a component on the piece node itself over one deeper down.
template <class T>
void CollectBelow(platform::SceneObject& object, std::vector<T*>& found) {
    for (T* component : object.GetComponents<T>()) found.push_back(component);
    for (platform::SceneObject* child : object.Children()) CollectBelow(*child, found);
}

template <class T>
T* FirstBelow(platform::SceneObject& object) {
    std::vector<T*> found;
    CollectBelow(object, found);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

void VisualEffectEntity::Init(const VisualEffectMutation& effectMutation) {
    _mutationInfo = effectMutation;
    // Must precede StopEffect, which works only on the components collected here.
    InitComponents();
    StopEffect(true);
}

void VisualEffectEntity::InitComponents() {
    if (_isInited) return;
    _isInited = true;
    ParticleSystems.clear();
    CollectBelow(Owner(), ParticleSystems);
    Anim = FirstBelow<platform::SpriteFlipbook>(Owner());
    Animator = FirstBelow<platform::Animator>(Owner());
    Audio = FirstBelow<platform::AudioSource>(Owner());
    // Looked up once, and true only with an animator present, so StartEffect can use Animator
    // without a null check.
    _hasCutSceneState = Animator && Animator->Controller() && Animator->Controller()->FindState(kCutSceneState);
}

void VisualEffectEntity::StopEffect(bool clear) {
    for (platform::ParticleEmitter* particles : ParticleSystems) {
        particles->Stop();
        if (clear) particles->Clear();
    }
    if (Anim) Anim->Stop();
    if (Audio) Audio->Stop();
}

void VisualEffectEntity::Attach() {
    StopEffect(true);
    _reserved = true;
    _attached = true;
}

void VisualEffectEntity::Detach() {
    if (!_attached) return;
    _attached = false;
    StopEffect(true);
}

void VisualEffectEntity::UpdateEffect(float elapsed) {
    // With a start time of 0.5, a call at 0.48 does nothing, one at 0.51 starts the piece, and
    // later calls return because _reserved is then false.
    if (!_reserved || elapsed < _mutationInfo.StartTime) return;
    _reserved = false;
    StartEffect();
}

void VisualEffectEntity::StartEffect() {
    for (platform::ParticleEmitter* particles : ParticleSystems) particles->Play();
    if (Anim && !Anim->Frames().empty()) Anim->Play();
    if (Audio) Audio->Play();
    if (_hasCutSceneState) Animator->Play(kCutSceneState, 0);
}

// Clearing _isInited forces a new walk of the subtree, which picks up components added or removed
// since the last one. The start is immediate, ignoring the mutation's start time and any
// reservation.
void VisualEffectEntity::InitAndStart() {
    _isInited = false;
    InitComponents();
    StartEffect();
}

// Reaches emitters and the flipbook only; the animator and audio source keep their own speed.
void VisualEffectEntity::SetSpeed(float rate) {
    for (platform::ParticleEmitter* particles : ParticleSystems) particles->SetSimulationSpeed(rate);
    if (Anim) Anim->SetSpeed(rate);
}

void VisualEffectEntity::ApplyColor(platform::Color color, bool directly) {
    for (platform::ParticleEmitter* particles : ParticleSystems) {
        // With `directly`, each emitter is stopped and played again around the change; without it,
        // only the start colour is set.
        if (directly) particles->Stop();
        particles->SetStartColor(color);
        if (directly) particles->Play();
    }
}

void VisualEffectEntity::ApplyAlpha(int32_t alpha, bool directly) {
    // Out-of-range input is clamped first: 300 gives 1.0, -5 gives 0 and 51 gives 0.2. Only the
    // alpha of each emitter's start colour is replaced.
    const float fraction = static_cast<float>(std::clamp(alpha, 0, 255)) / 255.0f;
    for (platform::ParticleEmitter* particles : ParticleSystems) {
        if (directly) particles->Stop();
        particles->SetStartColor(particles->StartColor().WithAlpha(fraction));
        if (directly) particles->Play();
    }
}

void VisualEffectEntity::Scaling(float scale) { GetTransform().SetLocalScale({scale, scale, scale}); }

void VisualEffectEntity::Scaling(platform::Vector3 scale) { GetTransform().SetLocalScale(scale); }

}  // namespace QARVO::Play::Effect
