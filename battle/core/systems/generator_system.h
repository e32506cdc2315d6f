#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/abilities/generators/abstract_generator.h"
#include "battle/core/component_managers/arche_type.h"
#include "battle/core/systems/entity_pool.h"
#include "battle/core/world/base_system.h"
#include "data/battle_records/generators/generator_info.h"
#include "data/collections/insertion_ordered_map.h"
#include "foundation/math/vector2.h"

namespace platform {
class SceneObject;
}

class ActorEntity;
namespace QARVO::Play::Entities {
class ICommonEntity;
}

namespace QARVO::Play::GSystem {

class ActorSystem;
class EntitySystem;
class ManagerCacheSystem;

// Creates, runs and removes the generators: at most 1000 alive, each drawn from the pool of its kind,
// given an empty scene object, set off along the map path, run every frame and removed at the end of
// the update once it is done.
//
// Lifetime: generators and their scene objects are pooled and live as long as the world.
class GeneratorSystem : public BaseSystem {
public:
    static constexpr int32_t MaxGeneratorCount = 1000;
    using Factory = std::function<std::unique_ptr<Generator::AbstractGenerator>()>;

    // The generator kinds in the order their pools are made. A kind makes generators once its
    // factory is given; until then its pool is missing.
    void SetGeneratorFactory(GeneratorClass kind, Factory factory);

    // Nothing when the record is missing, 1000 are alive, there is no constructor or the owner is no
    // live actor; the issued serial then names nothing. Throws std::logic_error for a record without
    // a kind ("Generator Type is null! : {id}") or a kind without a pool ("Pool not found : {kind}").
    Generator::AbstractGenerator* InternalCreate(int32_t serial, int32_t ownerSerial, const std::string& generatorId, Vector2 position,
                                                 int32_t angle, Generator::IGeneratorConstructor* constructor, ::DamageType damageType);
    Generator::AbstractGenerator& CreateGenerator(const ::GeneratorInfo& info);

    const InsertionOrderedMap<int32_t, Generator::AbstractGenerator*>& Generators() const { return _generators; }
    Generator::AbstractGenerator* Get(int32_t serial) const;
    ActorEntity* GetGeneratorOwner(int32_t serial) const;
    // Removed at the end of the next update.
    void ReserveDestroy(int32_t serial) { _destroyReserved.push_back(serial); }
    // An area or projectile has ended: every generator hears of it, and the slave generators it
    // owned are removed at once.
    void OnDestroyTiming(const Entities::ICommonEntity& entity);
    void OnReflectProjectile(int32_t serial);
    void OnRicochetProjectile(int32_t serial);

protected:
    void OnCreate() override;
    void OnReady() override;
    void OnUpdate(float dt) override;

private:
    void DestroyReserved();
    platform::SceneObject& Root();
    std::vector<Generator::AbstractGenerator*> Snapshot() const;

    std::map<GeneratorClass, EntityPool<Generator::AbstractGenerator>> _poolManagers;
    InsertionOrderedMap<int32_t, Generator::AbstractGenerator*> _generators;
    std::map<const Generator::AbstractGenerator*, GeneratorClass> _kinds;
    std::vector<int32_t> _destroyReserved;
    ManagerCacheSystem* _cache = nullptr;
    EntitySystem* _entitySystem = nullptr;
    ActorSystem* _actorSystem = nullptr;
    std::vector<platform::SceneObject*> _prefabInstanceCache;
    platform::SceneObject* _root = nullptr;
    std::unique_ptr<ArcheType> _areaArcheType;
};

}  // namespace QARVO::Play::GSystem
