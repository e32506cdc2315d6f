#pragma once

#include "data/battle_records/actions/action_types.h"
#include "platform/scene/component.h"

namespace QARVO::Play::Action {
class IActiveAction;
}

// What the battle asks of the animator driver on an actor's scene object; the presentation
// implements it.
class AnimationController : public platform::Component {
public:
    virtual void Init() = 0;
    virtual void SetStun(bool value) = 0;
    // A skill action of the actor changed its state; the driver reads its state and timing.
    virtual void SetActionState(const QARVO::Play::Action::IActiveAction& /*action*/) {}
    // Switches the skill animation of the type on or off.
    virtual void SetSkill(::AnimationType /*animationType*/, bool /*active*/) {}
    // Plays the reaction to a hit.
    virtual void SetHit() {}
};
