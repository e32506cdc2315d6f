#pragma once

#include "battle/core/components/icomponent.h"

// The component of skill charging and use; held by its component manager.
class SkillComponent : public QARVO::Play::GSystem::IComponent {
public:
    // Seconds during which skill charging stands still.
    float StopCoolTime = 0;

    // Replaces the pause.
    void SetStopCoolTime(float value) { StopCoolTime = value; }
    // The actor has joined the battle. Skill charging fills this in; until then it does nothing.
    virtual void ActorInit() {}
};
