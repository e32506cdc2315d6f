#pragma once

#include <map>

#include "battle/core/presentation/animation_controller.h"
#include "data/battle_records/actions/action_types.h"

namespace QARVO::Play::Actor {

class SpriteAnimator;
struct SpriteClip;

// Drives an actor's sprite animator from the battle: a flag per skill animation while its action
// runs, the skill motion's speed fitted to the action's wind-up and whole active time, the hit trigger, the
// stun flag, and the lobby and victory poses.
class ViewAnimationController : public ::AnimationController {
public:
    static constexpr const char* ANIMATOR_HIT = "Hit";
    static constexpr const char* ANIMATOR_STUN = "Stun";
    static constexpr const char* ANIMATOR_WHOLE_ACTIVE = "WholeActive";

    void SetAnimator(SpriteAnimator* animator) { _animator = animator; }

    void Init() override;
    void InitAttackClip();
    void SetStun(bool value) override;
    void SetActionState(const QARVO::Play::Action::IActiveAction& activeAction) override;
    float CalculateAnimationSpeed(::AnimationType animationNode, ::AnimationType type, float actionTime) const;
    void SetSkill(::AnimationType animationType, bool active) override;
    void SetHit() override;
    void PlayLobby();
    void PlayVictory();

private:
    bool Ready() const;

    SpriteAnimator* _animator = nullptr;
    std::map<::AnimationType, const SpriteClip*> _animationClip;
};

}  // namespace QARVO::Play::Actor
