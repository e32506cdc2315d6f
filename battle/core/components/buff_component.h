#pragma once

#include <cstdint>
#include <string>

#include "battle/core/components/icomponent.h"
#include "foundation/pool/ipoolable.h"

// A buff id with the serial of its caster: buffs are counted and stacked per key.
struct BuffKey {
    std::string BuffId;
    int32_t CasterSerial = 0;

    friend bool operator==(const BuffKey&, const BuffKey&) = default;
};

// The component of the buffs an entity holds; pooled by its component manager, which prepares it when an entity
// takes it and resets it when it comes back.
class BuffComponent : public QARVO::Play::GSystem::IComponent, public IPoolable {
public:
    void OnPrepare() override {}
    void OnReturn() override {}

    // The number of held buffs of the key; 0 when none is held.
    int32_t GetStackCount(const BuffKey& /*key*/) const { return 0; }
};
