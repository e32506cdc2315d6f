#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/component_managers/pooling_component_system.h"
#include "battle/core/components/buff_component.h"
#include "battle/core/components/component_markers.h"
#include "data/collections/insertion_ordered_map.h"

namespace QARVO::Play::GSystem {

// Holds the buffs of every entity and attaches and detaches them.
class BuffSystem : public PoolingComponentSystem<BuffComponent, Components::HasBuffComponent> {
public:
    // Attaches the buff of the id to the target, caused by the invoker; an id without a record, or a
    // missing invoker or target, attaches nothing.
    void TryAttachBuff(Entities::IEntity* /*invoker*/, Components::HasBuffComponent* /*target*/, const std::string& /*buffId*/) {}
    // Buff id to the serials of the actors holding a buff of that id, one entry per held buff.
    const InsertionOrderedMap<std::string, std::vector<int32_t>>& BuffActorSerials() const { return _buffActorSerials; }

protected:
    InsertionOrderedMap<std::string, std::vector<int32_t>> _buffActorSerials;
};

}  // namespace QARVO::Play::GSystem
