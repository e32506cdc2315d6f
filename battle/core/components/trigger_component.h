#pragma once

#include "battle/core/components/icomponent.h"

// Whether an entity's contacts count at all: false for monsters until their suicide attack, true for
// every other entity (set by the trigger system).
class TriggerComponent : public QARVO::Play::GSystem::IComponent {
public:
    bool CanTrigger() const { return _canTrigger; }
    void SetCanCanTrigger(bool value) { _canTrigger = value; }

private:
    bool _canTrigger = false;
};
