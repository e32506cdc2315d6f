#pragma once

#include <cstdint>
#include <vector>

#include "battle/abilities/spawn/spawn_systems.h"
#include "battle/core/entities/actor_type.h"
#include "battle/core/systems/pooled_entity_system.h"
#include "data/collections/insertion_ordered_map.h"

class AreaEntity;

namespace QARVO::Play::GSystem {

// The areas of the battle: made from an area template for the actor (or generator) that asks, at
// most 300 alive; each ends in two steps, its destroy timing (once per life: generators are told,
// AreaDestroy is sent, its object is hidden) and its removal from the tables at the next update.
//
// Lifetime: areas and their scene objects are pooled and live as long as the world.
class AreaSystem : public PooledEntitySystem<AreaEntity>, public Action::Utility::IAreaSystem {
public:
    AreaSystem();
    ~AreaSystem() override;

    static constexpr int32_t MaxAreaCount = 300;

    const InsertionOrderedMap<int32_t, AreaEntity*>& Areas() const { return Alive(); }

    // The new area, or nullptr when the creator has no owner actor, 300 areas are alive or the
    // template's area has no record.
    AreaEntity* InternalCreate(int32_t serial, int32_t creatorSerial, const Action::Property::AreaTemplate& areaTemplate,
                               Vector2 position, int32_t angle, Action::ICommandOwner* commandOwner, ::DamageType damageType) override;
    // Tells the generators, sends AreaDestroy, then hides the area's object.
    void OnDestroyTiming(AreaEntity& areaEntity) override;

    std::vector<int32_t> GetAllAreas(TeamType team) const;

private:
    void AttachRuntixObject(AreaEntity& area, Vector2 position);
};

}  // namespace QARVO::Play::GSystem
