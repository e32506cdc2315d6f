/*
 * Holds an actor's animation flags and passes each change to its animation controller. The flags
 * change even when there is no controller, so the queries still answer. One shared flag,
 * IsUsingAnySkill, gates both skill switches and hit reactions.
 */
#include "battle/core/components/animation_component.h"

#include "battle/core/entities/actor_entity.h"
#include "battle/core/presentation/animation_controller.h"

namespace {

AnimationController* ControllerOf(const ActorEntity* actor) { return actor != nullptr ? actor->AnimationController : nullptr; }

}  // namespace

void AnimationComponent::Init(ActorEntity& actor) {
    _actor = &actor;
    if (actor.AnimationController != nullptr) actor.AnimationController->Init();
    // If the flag is already false, this ends at SetStun's equality check and the controller is
    // not called.
    SetStun(false);
}

void AnimationComponent::SetStun(bool value) {
    if (value == PlayStun) return;
    PlayStun = value;
    if (AnimationController* controller = ControllerOf(_actor)) controller->SetStun(value);
}

void AnimationComponent::SetActionState(const QARVO::Play::Action::IActiveAction& activeAction) {
    if (AnimationController* controller = ControllerOf(_actor)) controller->SetActionState(activeAction);
}

void AnimationComponent::SetSkill(::AnimationType animationType, bool active) {
    // Compares with the shared flag, not the type's own entry: while one type is on, starting a
    // second returns here with the table and controller untouched.
    if (active == IsUsingAnySkill) return;
    _activeAnimation[animationType] = active;
    IsUsingAnySkill = active;
    if (AnimationController* controller = ControllerOf(_actor)) controller->SetSkill(animationType, active);
}

void AnimationComponent::SetHit() {
    if (IsUsingAnySkill) return;
    if (AnimationController* controller = ControllerOf(_actor)) controller->SetHit();
}

bool AnimationComponent::IsUsingSkill(::AnimationType animationType) const {
    const auto found = _activeAnimation.find(animationType);
    return found != _activeAnimation.end() && found->second;
}

bool AnimationComponent::IsUsingOtherSkill(::AnimationType animationType) const {
    for (const auto& [type, on] : _activeAnimation) {
        if (type != animationType && on) return true;
    }
    return false;
}
