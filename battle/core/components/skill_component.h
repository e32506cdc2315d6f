#pragma once

#include "battle/core/components/icomponent.h"
#include "foundation/event_disp/params/action_type.h"

// The component of skill charging and use; held by its component manager.
class SkillComponent : public QARVO::Play::GSystem::IComponent {
public:
    // The actor has joined the battle. Skill charging fills this in; until then it does nothing.
    virtual void ActorInit() {}
    // Shortens the slot's cool time by `value` times its base cool time, within its minimum and base;
    // a value of 0 or below changes nothing.
    virtual void ChangeCoolTime(ActionType /*actionType*/, float /*value*/) {}
};
