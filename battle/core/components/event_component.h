#pragma once

#include "battle/core/components/icomponent.h"
#include "foundation/pool/ipoolable.h"

// The component of an entity's data-driven events; pooled by its component manager, which prepares it when an entity
// takes it and resets it when it comes back.
class EventComponent : public QARVO::Play::GSystem::IComponent, public IPoolable {
public:
    void OnPrepare() override {}
    void OnReturn() override {}
};
