#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/abilities/buffs/buff_hand_off.h"
#include "battle/core/component_managers/pooling_component_system.h"
#include "battle/core/components/buff_component.h"
#include "battle/core/components/component_markers.h"
#include "data/collections/insertion_ordered_map.h"

class ActorEntity;

namespace QARVO::Play::GSystem {

class ActorSystem;
class EntitySystem;
class ManagerCacheSystem;
class OwnerSystem;
class SerialSystem;

// Holds the buffs of every entity: attaches them by buff id on behalf of an area, projectile or actor
// (caster, conflicts, stack rule, serial), detaches them one by one, by id or all at once, and
// advances every held buff each frame.
//
// Lifetime: the follow-up attaches it schedules for the next frame do nothing once the world, or the
// holder they were meant for, has gone.
class BuffSystem : public PoolingComponentSystem<BuffComponent, Components::HasBuffComponent> {
public:
    using ComponentSystem::AddComponent;
    using ComponentSystem::ReleaseComponent;
    using ComponentSystem::SetContext;

    BuffSystem();
    ~BuffSystem() override;

    BuffComponent& AddComponent(Components::HasBuffComponent& entity) override;
    void SetContext(Components::HasBuffComponent& entity, BuffComponent& component) override;
    void ReleaseComponent(Components::HasBuffComponent& entity) override;

    // Nothing for a missing invoker or target, an empty id, a target that refuses the buff, or an
    // invoker without a valid owning actor.
    void TryAttachBuff(Entities::IEntity* invoker, Components::HasBuffComponent* target, const std::string& buffId);
    // Every buff of the actor with that id, or every buff for an empty id, in table order.
    void DetachBuff(ActorEntity* actor, const std::string& buffId);
    void AliveDeadCommand(ActorEntity& actor) { DetachBuff(&actor, {}); }
    // The same two for the combat rules, which hold the target as an actor; no id detaches every buff.
    void TryAttachBuff(Entities::IEntity& invoker, ActorEntity& target, const std::string& buffId);
    void DetachBuff(ActorEntity& actor, const std::optional<std::string>& buffId) { DetachBuff(&actor, buffId.value_or(std::string())); }
    // In order; a serial that no longer names a held buff is skipped.
    void OnDetachBuffMultipleCommand(const std::vector<int32_t>& buffSerials);

    void HandleBuffCommand(Components::HasBuffComponent& target, Entities::IEntity& invoker, int32_t casterSerial,
                           const std::string& buffId);
    // Whether a new buff was made.
    bool InternalAttachBuff(const std::string& buffId, ActorEntity* caster, Entities::IEntity& invoker,
                            Components::HasBuffComponent& entity);
    bool InternalDetachBuff(int32_t serial);
    bool RemoveBuffActorSerial(const std::string& buffId, int32_t actorSerial);

    // One frame from now, attaches the buff to the holder with the holder as invoker, unless the
    // world has gone or the holder has left it.
    void AttachNextFrame(Entities::IEntity& holder, const std::string& buffId);

    // One entry per buff made with that id: the serial of its holder, while it is held.
    const InsertionOrderedMap<std::string, std::vector<int32_t>>& BuffActorSerials() const { return _buffActorSerials; }

    IBuffHandOff& HandOff() const { return *_handOff; }
    // nullptr puts the world's own rules back.
    void SetHandOff(std::shared_ptr<IBuffHandOff> handOff);

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    ManagerCacheSystem* _cache = nullptr;
    EntitySystem* _entitySystem = nullptr;
    ActorSystem* _actorSystem = nullptr;
    OwnerSystem* _ownerSystem = nullptr;
    SerialSystem* _serialSystem = nullptr;
    std::vector<std::shared_ptr<IBuff>> _tempList;
    InsertionOrderedMap<std::string, std::vector<int32_t>> _buffActorSerials;
    std::shared_ptr<IBuffHandOff> _handOff;
    // Watched by the follow-up attaches in flight.
    std::shared_ptr<int32_t> _alive = std::make_shared<int32_t>(0);
};

}  // namespace QARVO::Play::GSystem
