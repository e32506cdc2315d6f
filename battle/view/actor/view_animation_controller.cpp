/*
 * Turns battle events into parameters of the sprite animator. Init, called after SetAnimator, maps
 * each animation type to the clip whose name equals the enum member's name, and
 * CalculateAnimationSpeed reads that map to fit a clip to an action's time. With no animator set,
 * the calls do nothing.
 */
#include "battle/view/actor/view_animation_controller.h"

#include "battle/abilities/actions/iaction.h"
#include "battle/view/actor/sprite_animator.h"
#include "data/battle_records/actions/action_info.h"
#include "platform/core/enum_reflection.h"

namespace QARVO::Play::Actor {

bool ViewAnimationController::Ready() const { return _animator != nullptr && _animator->HasController(); }

void ViewAnimationController::Init() {
    InitAttackClip();
    if (Ready()) _animator->SetBool(ANIMATOR_STUN, false);
}

void ViewAnimationController::InitAttackClip() {
    // Cleared before the check, so a repeated call leaves no pointers to earlier clips. The map
    // holds addresses, not copies, so it has to be rebuilt when the animator's clips change.
    _animationClip.clear();
    if (!Ready()) return;
    for (const auto& [name, clip] : _animator->Clips()) {
        for (const auto& member : platform::EnumMembers<::AnimationType>()) {
            if (name == member.name) _animationClip[member.value] = &clip;
        }
    }
}

void ViewAnimationController::SetStun(bool value) {
    if (Ready()) _animator->SetBool(ANIMATOR_STUN, value);
}

void ViewAnimationController::SetActionState(const QARVO::Play::Action::IActiveAction& activeAction) {
    if (_animator == nullptr) return;
    const ActionStateType state = activeAction.State();
    if (state == ActionStateType::None) return;
    // None has already returned and leaves the flag as it was, while these three states switch it
    // off.
    const bool running = state != ActionStateType::Undefined && state != ActionStateType::CoolTime && state != ActionStateType::Suspend;
    const auto* info = dynamic_cast<const ActiveActionInfo*>(activeAction.Info());
    // The cast gives null both for a missing info and for one of another kind.
    if (info == nullptr) return;
    if (info->AnimationType != ::AnimationType::Undefined) _animator->SetBool(platform::EnumToString(info->AnimationType), running);
    // The speed is set only on entering Ready. A start time of 0.5 and a whole active time of 1.5
    // make 2 seconds, so a clip of 1 second plays at 0.5.
    if (state == ActionStateType::Ready) {
        _animator->SetFloat(ANIMATOR_WHOLE_ACTIVE, CalculateAnimationSpeed(info->AnimationType, ::AnimationType::Undefined,
                                                                            activeAction.StartTime() + activeAction.WholeActiveTime()));
    }
}

float ViewAnimationController::CalculateAnimationSpeed(::AnimationType animationNode, ::AnimationType type, float actionTime) const {
    // With type Undefined the node's own clip is fitted, looping or not. Otherwise the clip of
    // `type` is used, and a looping clip, a missing clip or a zero time keeps speed 1.
    if (type == ::AnimationType::Undefined) {
        auto node = _animationClip.find(animationNode);
        // A zero time would give no speed at all: the clip plays at its own pace.
        if (node != _animationClip.end()) return actionTime > 0 ? node->second->Length() / actionTime : 1.0f;
    }
    auto clip = _animationClip.find(type);
    if (clip == _animationClip.end() || actionTime == 0 || clip->second->Loop) return 1.0f;
    return clip->second->Length() / actionTime;
}

void ViewAnimationController::SetSkill(::AnimationType animationType, bool active) {
    if (Ready()) _animator->SetBool(platform::EnumToString(animationType), active);
}

void ViewAnimationController::SetHit() {
    if (Ready()) _animator->SetTrigger(ANIMATOR_HIT);
}

void ViewAnimationController::PlayLobby() {
    if (Ready()) _animator->Play("Lobby");
}

void ViewAnimationController::PlayVictory() {
    if (Ready()) _animator->Play("Victory");
}

}  // namespace QARVO::Play::Actor
