#pragma once

#include <map>

#include "battle/core/components/icomponent.h"
#include "data/battle_records/actions/action_types.h"

class ActorEntity;

namespace QARVO::Play::Action {
class IActiveAction;
}

// The animation flags of an actor, forwarded to the animator driver on its scene object: stun, the
// skill animation that is on (one at a time), action states and hit reactions.
//
// Lifetime: the actor is borrowed from the world and outlives the component.
class AnimationComponent : public QARVO::Play::GSystem::IComponent {
public:
    bool PlayStun = false;
    bool IsUsingAnySkill = false;

    // Keeps the actor, initialises its animator driver and clears the stun flag.
    void Init(ActorEntity& actor);

    ActorEntity* Actor() const { return _actor; }
    bool IsStun() const { return PlayStun; }

    void SetStun(bool value);
    void SetActionState(const QARVO::Play::Action::IActiveAction& activeAction);
    // Changes nothing while `active` equals IsUsingAnySkill, whatever the type.
    void SetSkill(::AnimationType animationType, bool active);
    // A hit reaction, unless a skill animation is on.
    void SetHit();
    bool IsUsingSkill(::AnimationType animationType) const;
    // Whether a skill animation of another type is on.
    bool IsUsingOtherSkill(::AnimationType animationType) const;

private:
    ActorEntity* _actor = nullptr;
    std::map<::AnimationType, bool> _activeAnimation;
};
