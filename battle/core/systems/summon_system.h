#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "battle/core/entities/actor_type.h"
#include "battle/core/entities/summon_reason_type.h"
#include "battle/core/systems/actor_template_source.h"
#include "battle/core/world/base_system.h"
#include "data/battle_records/maps/map_types.h"
#include "foundation/pool/pool.h"
#include "platform/async/task.h"
#include "platform/scene/vector3.h"

class ActorEntity;
class GameLogicInfo;

namespace QARVO::Play::GSystem {

class ActorSystem;
class MapSystem;
class ManagerCacheSystem;
class OwnerSystem;
class SerialSystem;

// Brings every actor into the battle: the party at the start, the monsters of the waves and of event
// actions. A spawn reserves its serial at once, then waits for the actor's scene-object template,
// builds the actor, places it on the map's path facing along it, registers it and announces it.
// It also keeps one pool of actor scene objects per template.
//
// A spawn that fails after its reservation (no template, an error while attaching) is undone: the
// actor's reservation is released, a pooled actor goes back and the serial leaves the spawns in
// progress, so that the monster count comes back to the true count. The failure is logged once.
//
// Lifetime: a spawn that resumes after the world has gone does nothing more.
class SummonSystem : public BaseSystem {
public:
    static constexpr int32_t SYSTEM_SERIAL = -1;

    void SetTemplateSource(std::shared_ptr<IActorTemplateSource> source) { _templateSource = std::move(source); }
    bool HasTemplateSource() const { return _templateSource != nullptr; }

    int32_t SummonReservedCount() const { return static_cast<int32_t>(_summonReservedSerials.size()); }
    const std::set<int32_t>& SummonReservedSerials() const { return _summonReservedSerials; }

    // The serial of the spawn, also when no actor was made. A character is made at scale 1.1.
    platform::Task<int32_t> ReserveSpawn(std::string id, TeamType team, SpawnPosType spawnPosType, SummonReasonType reason, uint8_t rank,
                                         int32_t level, int32_t ownerSerial);
    // Fire and forget: a monster at a spawn position.
    void ReserveSpawnWave(std::string id, TeamType team, SpawnPosType spawnPosType, SummonReasonType reason, float scale, float hpBalance,
                          float speedBalance, float damageBalance, float armorBalance, bool isReverse, int32_t ownerSerial);
    // Ends when the spawn is done: a monster at a tile and position, scaled and balanced.
    platform::Task<void> ReserveSpawnMonster(std::string id, TeamType team, int32_t tileIdx, platform::Vector3 pos, SummonReasonType reason,
                                             float scale, float hpBalance, float speedBalance, float damageBalance, float armorBalance,
                                             bool isReverse, int32_t ownerSerial);
    // The common spawn; the actor, or nullptr when none was made.
    platform::Task<ActorEntity*> SpawnInternal(int32_t serial, std::string id, TeamType team, int32_t tileIdx, SummonReasonType reason,
                                               uint8_t rank, int32_t level, platform::Vector3 spawnPos, int32_t ownerSerial, bool isReverse);
    // An owner serial of -1 makes the child its own owner.
    void AddOwner(int32_t ownerSerial, int32_t childSerial);

    // Loads the actor's template once and makes sure its pool holds `reserveCount` objects.
    platform::Task<std::shared_ptr<const IActorTemplate>> PrepareActorTemplate(::ActorType actorType, std::string id, int32_t reserveCount);
    // Gives the actor a scene object of its template's pool; fails when the template cannot be had.
    platform::Task<void> AttachRuntixObject(ActorEntity& actor, std::string id);
    platform::SceneObject* CreateNewRuntixObject(::ActorType actorType, const IActorTemplate& actorTemplate);
    void ReturnObject(ActorEntity& actor);

protected:
    void OnCreate() override;

private:
    static std::string TemplateName(::ActorType actorType, const std::string& id);
    platform::SceneObject& Root();
    void PlaceOnPath(ActorEntity& actor, int32_t tileIdx, platform::Vector3 spawnPos, bool isReverse, bool isRaid);
    void Announce(ActorEntity& actor);
    const ::GameLogicInfo* GameLogic();

    std::map<std::string, std::shared_ptr<const IActorTemplate>> _prefabTable;
    std::map<std::string, platform::Task<std::shared_ptr<const IActorTemplate>>> _loadingTemplates;
    std::map<const IActorTemplate*, std::unique_ptr<Pool<platform::SceneObject*>>> _gameObjectPool;
    platform::SceneObject* _root = nullptr;
    std::set<int32_t> _summonReservedSerials;
    ActorSystem* _actorSystem = nullptr;
    OwnerSystem* _ownerSystem = nullptr;
    SerialSystem* _serialSystem = nullptr;
    MapSystem* _mapSystem = nullptr;
    ManagerCacheSystem* _managerCacheSystem = nullptr;
    std::shared_ptr<const ::GameLogicInfo> _gameLogicInfo;
    std::shared_ptr<IActorTemplateSource> _templateSource;
    // Watched by the spawns in flight: once the world (and this system) has gone they stop.
    std::shared_ptr<int32_t> _alive = std::make_shared<int32_t>(0);
};

}  // namespace QARVO::Play::GSystem
