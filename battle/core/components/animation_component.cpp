#include "battle/core/components/animation_component.h"

#include "battle/core/entities/actor_entity.h"
#include "battle/core/presentation/animation_controller.h"

void AnimationComponent::Init(ActorEntity& actor) {
    _actor = &actor;
    if (actor.AnimationController != nullptr) actor.AnimationController->Init();
    _isStun = false;
}
