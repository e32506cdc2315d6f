#pragma once

#include <array>
#include <vector>

#include "battle/view/effect/visual_effect_mutation.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_emitter.h"
#include "platform/anim/sprite_flipbook.h"
#include "platform/audio/audio_source.h"
#include "platform/render/color.h"
#include "platform/scene/component.h"

namespace QARVO::Play::Effect {

// One piece of a visual effect: a copy of a piece node under its controller, holding particle
// emitters, a flipbook, an animator and an audio source (any of them may be missing). The controller
// attaches it for a play, and it starts once the play's elapsed time reaches its mutation's start.
//
// The component pointers it collects point into its own subtree and live as long as it does.
class VisualEffectEntity : public platform::Component {
public:
    void Init(const VisualEffectMutation& effectMutation);
    void InitComponents();
    void StopEffect(bool clear);
    void Attach();
    void Detach();
    void UpdateEffect(float elapsed);
    void StartEffect();
    void InitAndStart();
    const VisualEffectMutation& Mutation() const { return _mutationInfo; }
    bool IsAttached() const { return _attached; }
    bool IsReserved() const { return _reserved; }

    void SetSpeed(float rate);
    void ApplyColor(platform::Color color, bool directly);
    // `alpha` 0..255.
    void ApplyAlpha(int32_t alpha, bool directly);
    void Scaling(float scale);
    void Scaling(platform::Vector3 scale);

    std::vector<platform::ParticleEmitter*> ParticleSystems;
    platform::SpriteFlipbook* Anim = nullptr;
    platform::Animator* Animator = nullptr;
    platform::AudioSource* Audio = nullptr;

private:
    VisualEffectMutation _mutationInfo;
    bool _reserved = false;
    bool _attached = false;
    bool _isInited = false;
    bool _hasCutSceneState = false;
};

}  // namespace QARVO::Play::Effect
