#pragma once

#include "battle/core/components/icomponent.h"
#include "foundation/pool/ipoolable.h"

// The component of the buffs an entity holds; pooled by its component manager, which prepares it when an entity
// takes it and resets it when it comes back.
class BuffComponent : public QARVO::Play::GSystem::IComponent, public IPoolable {
public:
    void OnPrepare() override {}
    void OnReturn() override {}
};
