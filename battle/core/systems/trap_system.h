#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/spawn/spawn_systems.h"
#include "battle/core/component_managers/arche_type.h"
#include "battle/core/systems/entity_pool.h"
#include "battle/core/world/base_system.h"
#include "data/battle_records/common/damage_type.h"
#include "data/collections/insertion_ordered_map.h"
#include "platform/scene/vector3.h"

class TrapEntity;

namespace QARVO::Play::GSystem {

class ActorSystem;
class AreaSystem;
class EntitySystem;
class ManagerCacheSystem;
class OwnerSystem;
class SerialSystem;

// The traps of the battle: dropped by event actions at their owner's feet, each leaves its own
// destroy area one frame after its life ends and leaves the tables at the next update. Traps of a
// live owner are listed per owner, so that they can be removed together.
//
// Lifetime: traps are pooled and live as long as the world. The delayed destroy areas are skipped
// once the world has gone.
class TrapSystem : public BaseSystem, public Action::IAreaSpawner {
public:
    TrapSystem();
    ~TrapSystem() override;

    using TrapTable = InsertionOrderedMap<int32_t, TrapEntity*>;

    // Owner serial to that owner's traps by serial.
    const InsertionOrderedMap<int32_t, TrapTable>& Traps() const { return _traps; }

    // An owner serial of -1 stands for the trap itself: such a trap, like one whose owner is no live
    // actor, belongs to no owner table. The trap keeps its own copy of the destroy-area template.
    TrapEntity& SpawnTrap(int32_t serial, int32_t ownerSerial, float lifeTime, platform::Vector3 position, int32_t angle,
                          std::string effectId, float effectScale, const Action::Property::AreaTemplate* destroyAreaTemplate,
                          ::DamageType damageType);
    // Destroys every trap of the owner at once and forgets the owner's table.
    void RemoveTraps(int32_t ownerSerial);
    // Removes a live trap at once; any other serial does nothing.
    void DestroyImmediate(int32_t serial);
    // The trap's life has ended: once per trap, its destroy area is made one frame later and the trap
    // is removed at the next update.
    void OnDestroyTiming(TrapEntity& trap);

    // The destroy area takes its trap's template.
    void Apply(Action::Utility::ISpawnCache& cache, AreaEntity& area, const Action::Property::AreaTemplate& areaTemplate) override;

protected:
    void OnCreate() override;
    void OnReady() override;
    void OnUpdate(float dt) override;

private:
    void ForgetInOwnerTable(const TrapEntity& trap);

    ManagerCacheSystem* _cache = nullptr;
    ActorSystem* _actorSystem = nullptr;
    OwnerSystem* _ownerSystem = nullptr;
    EntitySystem* _entitySystem = nullptr;
    EntityPool<TrapEntity> _trapPool;
    std::unique_ptr<ArcheType> _trapArcheType;
    InsertionOrderedMap<int32_t, TrapTable> _traps;
    std::vector<int32_t> _destroyReserved;
    // Watched by the delayed destroy areas, which end with the world.
    std::shared_ptr<int32_t> _alive = std::make_shared<int32_t>(0);
};

}  // namespace QARVO::Play::GSystem
