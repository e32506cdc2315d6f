#pragma once

#include <optional>
#include <string>

#include "battle/core/component_managers/pooling_component_system.h"
#include "battle/core/components/buff_component.h"
#include "battle/core/components/component_markers.h"

class ActorEntity;

namespace QARVO::Play::GSystem {

// Holds the buffs of every entity and attaches and detaches them.
class BuffSystem : public PoolingComponentSystem<BuffComponent, Components::HasBuffComponent> {
public:
    // Attaches the buff of that id to the target on behalf of an area, projectile or actor; nothing
    // for an empty id or a target that refuses it. Until buffs run this attaches nothing.
    virtual void TryAttachBuff(Entities::IEntity& /*invoker*/, ActorEntity& /*target*/, const std::string& /*buffId*/) {}
    // Detaches the actor's buffs of that id; without an id, all of them.
    virtual void DetachBuff(ActorEntity& /*actor*/, std::optional<std::string> /*buffId*/) {}
};

}  // namespace QARVO::Play::GSystem
