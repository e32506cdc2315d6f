#pragma once

#include "battle/core/components/icomponent.h"

class ActorEntity;

// The link between an actor and the animator driver on its scene object.
//
// Lifetime: the actor is borrowed from the world and outlives the component.
class AnimationComponent : public QARVO::Play::GSystem::IComponent {
public:
    // Keeps the actor, initialises its animator driver and clears the stun flag.
    void Init(ActorEntity& actor);

    ActorEntity* Actor() const { return _actor; }
    bool IsStun() const { return _isStun; }

private:
    ActorEntity* _actor = nullptr;
    bool _isStun = false;
};
