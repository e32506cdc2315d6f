#pragma once

#include "battle/core/components/icomponent.h"
#include "foundation/pool/ipoolable.h"

// The component of an entity's data-driven events; pooled by its component manager, which prepares it when an entity
// takes it and resets it when it comes back.
class EventComponent : public QARVO::Play::GSystem::IComponent, public IPoolable {
public:
    // While set, a crowd-control buff holds the entity's event triggers back.
    bool CrowdControl_CancelEvent = false;

    void SetCrowdControl_CancelEvent(bool value) { CrowdControl_CancelEvent = value; }

    void OnPrepare() override {}
    void OnReturn() override { CrowdControl_CancelEvent = false; }
};
