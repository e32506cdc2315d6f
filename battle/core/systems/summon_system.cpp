/*
 * Turns a spawn request into a placed, registered and announced actor, in coroutines that may
 * pause while a template loads. ReserveSpawn and ReserveSpawnMonster issue a serial, hold it in
 * _summonReservedSerials and await SpawnInternal, which gets a pooled scene object through
 * AttachRuntixObject and PrepareActorTemplate. Errors in those two travel up to SpawnInternal,
 * which undoes the reservation and gives nullptr. After each wait a coroutine tests its weak copy
 * of _alive before it touches a member, since the system may be gone. ReturnObject leads back into
 * the pool by the same template name.
 */
#include "battle/core/systems/summon_system.h"

#include <exception>
#include <stdexcept>

#include "battle/core/components/invincible_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/boss_monster_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/entities/trigger_delegate.h"
#include "battle/core/moves/path_move_helper.h"
#include "battle/core/presentation/battle_presentation.h"
#include "battle/core/stats/status.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/invincible_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/actors/character_data.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/tuning/game_logic_info.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/settled.h"
#include "platform/core/enum_reflection.h"
#include "platform/core/exception_message.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::GSystem {
namespace {

// Walks the whole tree below the object, so that its children land on the same layer. The walk
// goes on below an object that is already on the layer, because its children may still be on
// another.
void PutOnLayer(platform::SceneObject& object, int layer) {
    if (object.Layer() != layer) object.SetLayer(layer);
    for (platform::SceneObject* child : object.Children()) PutOnLayer(*child, layer);
}

}  // namespace

// PlaceOnPath and AddOwner allow for a system that was not found, but spawning itself needs the
// serial, actor and map systems to be there.
void SummonSystem::OnCreate() {
    _actorSystem = Group().FindSystem<ActorSystem>();
    _ownerSystem = Group().FindSystem<OwnerSystem>();
    _serialSystem = Group().FindSystem<SerialSystem>();
    _mapSystem = Group().FindSystem<MapSystem>();
    _managerCacheSystem = Group().FindSystem<ManagerCacheSystem>();
}

// Null when the design store has no such record. Nothing is kept in that case, so the next call
// looks again, and callers must test the result.
const ::GameLogicInfo* SummonSystem::GameLogic() {
    // Read on first use: the design store lives on the game loop, which a world may be built without.
    if (!_gameLogicInfo) _gameLogicInfo = StaticInfo::Instance().GameLogicInfo;
    return _gameLogicInfo.get();
}

platform::SceneObject& SummonSystem::Root() {
    if (_root == nullptr) _root = &CreateSceneObject("ActorPool");
    return *_root;
}

// The one key for _prefabTable, _loadingTemplates and the template source: a monster with id 7
// gives Monster_7. ReturnObject builds it again from the actor, so the format must stay the same
// for all of them.
std::string SummonSystem::TemplateName(::ActorType actorType, const std::string& id) { return platform::EnumToString(actorType) + "_" + id; }

platform::Task<int32_t> SummonSystem::ReserveSpawn(std::string id, TeamType team, SpawnPosType spawnPosType, SummonReasonType reason,
                                                   uint8_t rank, int32_t level, int32_t ownerSerial) {
    // The weak pointer lives in the coroutine's own frame, so it can still be read after the
    // system is destroyed, when _alive itself could not. The id is taken by value for a like
    // reason: a reference could dangle once the coroutine pauses.
    const std::weak_ptr<int32_t> alive = _alive;
    const int32_t serial = _serialSystem->Issue();
    _summonReservedSerials.insert(serial);
    int32_t tile = 0;
    const platform::Vector3 position = _mapSystem->GetSpawnPos(spawnPosType, tile);
    platform::Task<ActorEntity*> spawn = SpawnInternal(serial, id, team, tile, reason, rank, level, position, ownerSerial, false);
    // Settled waits for the end of the spawn without throwing its error, so the serial leaves the
    // set after a failure too.
    co_await platform::Settled(spawn);
    if (alive.expired()) co_return serial;
    _summonReservedSerials.erase(serial);
    ActorEntity* actor = spawn.IsCompletedSuccessfully() ? spawn.Result() : nullptr;
    if (actor != nullptr && actor->ActorType() == ::ActorType::Character) static_cast<CharacterEntity*>(actor)->SetScale(1.1f);
    co_return serial;
}

void SummonSystem::ReserveSpawnWave(std::string id, TeamType team, SpawnPosType spawnPosType, SummonReasonType reason, float scale,
                                    float hpBalance, float speedBalance, float damageBalance, float armorBalance, bool isReverse,
                                    int32_t ownerSerial) {
    int32_t tile = 0;
    const platform::Vector3 position = _mapSystem->GetSpawnPos(spawnPosType, tile);
    platform::FireAndForget(ReserveSpawnMonster(std::move(id), team, tile, position, reason, scale, hpBalance, speedBalance, damageBalance,
                                                armorBalance, isReverse, ownerSerial),
                            "a wave spawn");
}

platform::Task<void> SummonSystem::ReserveSpawnMonster(std::string id, TeamType team, int32_t tileIdx, platform::Vector3 pos,
                                                       SummonReasonType reason, float scale, float hpBalance, float speedBalance,
                                                       float damageBalance, float armorBalance, bool isReverse, int32_t ownerSerial) {
    const std::weak_ptr<int32_t> alive = _alive;
    const int32_t serial = _serialSystem->Issue();
    _summonReservedSerials.insert(serial);
    platform::Task<ActorEntity*> spawn = SpawnInternal(serial, id, team, tileIdx, reason, 0, 0, pos, ownerSerial, isReverse);
    co_await platform::Settled(spawn);
    if (alive.expired()) co_return;
    ActorEntity* actor = spawn.IsCompletedSuccessfully() ? spawn.Result() : nullptr;
    // For the Gorix team SpawnInternal builds a character, so the type is tested before the cast,
    // and scale and balances then do not apply.
    if (actor != nullptr && actor->ActorType() == ::ActorType::Monster) {
        auto& monster = static_cast<MonsterEntity&>(*actor);
        // The record's scale and the caller's multiply: 1.5 in the record and 2 in the call give
        // 3.
        monster.SetScale(scale * (monster.MonsterInfo != nullptr ? monster.MonsterInfo->Scale : 1));
        if (StatusComponent* stats = Group().GetSystem<StatusSystem>().GetComponent(monster)) {
            const std::pair<StatusType, float> balances[] = {{StatusType::MaxHp, hpBalance},
                                                              {StatusType::MoveSpeed, speedBalance},
                                                              {StatusType::AttackDamage, damageBalance},
                                                              {StatusType::Armor, armorBalance}};
            // Each balance multiplies the base value itself and adds no modifier: a base of 200
            // with a balance of 1.5 becomes 300, and 1 changes nothing. Stats the monster lacks
            // are skipped. SpawnInternal has announced the actor before this point.
            for (const auto& [type, balance] : balances) {
                if (Status* status = stats->GetStatus(type)) status->SetBaseValue(status->BaseValue() * balance);
            }
        }
    }
    // Released last, so the serial counts as reserved until the monster has its final scale and
    // stats.
    _summonReservedSerials.erase(serial);
}

platform::Task<ActorEntity*> SummonSystem::SpawnInternal(int32_t serial, std::string id, TeamType team, int32_t tileIdx,
                                                         SummonReasonType reason, uint8_t rank, int32_t level, platform::Vector3 spawnPos,
                                                         int32_t ownerSerial, bool isReverse) {
    const std::weak_ptr<int32_t> alive = _alive;
    MonsterType monsterType = MonsterType::Basic;
    ::ActorType actorType = ::ActorType::Monster;
    if (team == TeamType::Gorix) {
        // An id with no record, or of a character already listed, ends here with nullptr. This
        // exit and the ones below come before ReserveActorAdd, so they leave no reservation to
        // undo.
        if (BattleRecords::Needed::Character(id) == nullptr || _actorSystem->AllCharacterIDs().Contains(id)) co_return nullptr;
        if (level == 0) level = 1;
        actorType = ::ActorType::Character;
    } else {
        const MonsterData* record = BattleRecords::Needed::Monster(id);
        if (record == nullptr) co_return nullptr;
        monsterType = record->Type;
        if (monsterType == MonsterType::Boss) {
            // This alive is the AliveSystem and hides the weak pointer just inside this if. The
            // shake is asked for before the boss has its scene object.
            if (auto* alive = Group().FindSystem<AliveSystem>()) alive->Presentation().BossShake(-1, true);
        }
    }
    ActorEntity* actor = _actorSystem->GetUsableEntity(actorType, monsterType);
    if (actor == nullptr) co_return nullptr;
    actor->Set(ActorInitParameter{serial, id, rank, level});
    // From here on the reservation must be settled, by Add on success or by CancelReservedActor on
    // failure. It is made before the wait, so that it already stands while the template loads.
    _actorSystem->ReserveActorAdd();

    platform::Task<void> attach = AttachRuntixObject(*actor, id);
    co_await platform::Settled(attach);
    if (alive.expired()) co_return nullptr;
    if (!attach.IsCompletedSuccessfully()) {
        platform::Log::Error("the spawn of " + TemplateName(actorType, id) + " (serial " + std::to_string(serial) +
                             ") failed while attaching its scene object: " + platform::ExceptionMessage(attach.Exception()));
        // ReturnObject reads the scene object, type and Id from the actor, so it runs before the
        // actor is given up.
        ReturnObject(*actor);
        _actorSystem->CancelReservedActor(actor);
        co_return nullptr;
    }

    // Add comes first, because AddOwner finds actors by serial in the actor system, and an actor
    // that owns itself must be found there too. Announce comes last, so that it sends out an actor
    // already placed and linked to its owner.
    _actorSystem->Add(serial, *actor);
    PlaceOnPath(*actor, tileIdx, spawnPos, isReverse, monsterType == MonsterType::Raid);
    if (reason == SummonReasonType::EventAction && GameLogic() != nullptr) {
        if (auto* invincibles = Group().FindSystem<InvincibleSystem>()) {
            if (InvincibleComponent* invincible = invincibles->GetComponent(*actor)) {
                invincible->Start(Group().TurnCount(), GameLogic()->EventActionSummonMonsterInvincibleSeconds);
            }
        }
    }
    AddOwner(ownerSerial, serial);
    Announce(*actor);
    co_return actor;
}

void SummonSystem::PlaceOnPath(ActorEntity& actor, int32_t tileIdx, platform::Vector3 spawnPos, bool isReverse, bool isRaid) {
    MoveComponent* move = Group().GetSystem<MoveSystem>().GetComponent(actor);
    if (move == nullptr || _mapSystem == nullptr) return;
    const MapSystem& map = *_mapSystem;
    // An actor on the last tile of a reversed map heads back along the path; isReverse asks for
    // the same on any map and from any tile.
    const bool backwards = (map.isReverseMap() && map.IsLastTile(tileIdx)) || isReverse;
    const int32_t next = backwards ? map.GetNextReverseTileIdx(tileIdx, true) : map.GetNextTileIdx(tileIdx);
    // The last argument is true when the map is reversed and the next tile has a lower index:
    // going from 9 to 8 on such a map gives true, from 3 to 4 gives false, and from 9 to 8 on an
    // ordinary map gives false too.
    move->InitTileIndex(tileIdx, next, map.isReverseMap() && next < tileIdx);
    // A raid monster stands at the origin with rotation 0 whatever spawnPos is, yet keeps the tile
    // indexes set above.
    if (isRaid) {
        move->SetPosition(0, 0);
    } else {
        move->SetPosition(spawnPos.x, spawnPos.y);
    }
    const float facing = isRaid ? 0 : PathMoveHelper::CalculateAngle(map.GetDirection(spawnPos, tileIdx, next));
    move->SetRotation(facing);
    move->SetStop(false);
}

void SummonSystem::Announce(ActorEntity& actor) {
    auto spawned = std::make_shared<EventDisp::OnActorSpawnParam>();
    spawned->Cache = _managerCacheSystem;
    spawned->ActorEntity = &actor;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::ActorSpawn, spawned);
    // The cast goes by the entity's class, not by its monster type. A boss is sent twice, first as
    // ActorSpawn and then as AddBoss.
    if (auto* boss = dynamic_cast<BossMonsterEntity*>(&actor)) {
        auto added = std::make_shared<EventDisp::OnAddBossParam>();
        added->MonsterEntity = boss;
        EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::AddBoss, added);
    }
}

void SummonSystem::AddOwner(int32_t ownerSerial, int32_t childSerial) {
    // With an owner serial of -1 and child 12 the owner becomes 12, so the actor is set as its own
    // owner and listed as its own child.
    if (ownerSerial == SYSTEM_SERIAL) ownerSerial = childSerial;
    if (_ownerSystem == nullptr || _actorSystem == nullptr) return;
    ActorEntity* owner = _actorSystem->Get(ownerSerial);
    // When the actor system has no actor of the owner's serial, the child's owner is set to null
    // and no child is listed anywhere.
    if (OwnerComponent* child = _ownerSystem->GetComponent(childSerial)) child->SetOwner(owner);
    if (owner != nullptr) {
        if (OwnerComponent* ownerComponent = _ownerSystem->GetComponent(*owner)) ownerComponent->AddChild(childSerial);
    }
}

platform::Task<std::shared_ptr<const IActorTemplate>> SummonSystem::PrepareActorTemplate(::ActorType actorType, std::string id,
                                                                                         int32_t reserveCount) {
    const std::weak_ptr<int32_t> alive = _alive;
    const std::string name = TemplateName(actorType, id);
    if (!_prefabTable.contains(name)) {
        if (!_templateSource) throw std::logic_error("no actor template source is set for " + name);
        const Asset::LabelType label = actorType == ::ActorType::Character ? Asset::LabelType::character : Asset::LabelType::monster;
        // Spawns of one template that start while it loads wait for the same load.
        auto pending = _loadingTemplates.find(name);
        if (pending == _loadingTemplates.end()) pending = _loadingTemplates.emplace(name, _templateSource->Load(label, name)).first;
        // A copy of the task, so that the wait does not hang on the map entry, which the first
        // spawn to resume erases.
        platform::Task<std::shared_ptr<const IActorTemplate>> load = pending->second;
        co_await platform::Settled(load);
        if (alive.expired()) co_return nullptr;
        // Erased after a failed load as well, so that a later spawn can start a new load instead
        // of meeting the old error.
        _loadingTemplates.erase(name);
        // The first spawn back from a shared load keeps the template.
        if (!_prefabTable.contains(name)) {
            std::shared_ptr<const IActorTemplate> loaded = load.Result();
            if (!loaded) throw std::runtime_error("there is no actor template " + name);
            _prefabTable.emplace(name, std::move(loaded));
        }
    }
    const std::shared_ptr<const IActorTemplate> actorTemplate = _prefabTable.at(name);
    // Pools are keyed by the template's address, and the pool's factory holds the same raw
    // pointer. Both stay valid because _prefabTable shares ownership of the template and nothing
    // here erases from it.
    auto& pool = _gameObjectPool[actorTemplate.get()];
    if (!pool) {
        const IActorTemplate* source = actorTemplate.get();
        pool = std::make_unique<Pool<platform::SceneObject*>>([this, actorType, source] { return CreateNewRuntixObject(actorType, *source); },
                                                              [this](platform::SceneObject* object) {
                                                                  object->SetActive(false);
                                                                  object->SetParent(&Root());
                                                              });
        // The count matters just in the call that makes the pool: after a first call with 1, a
        // call with 5 adds nothing.
        pool->Reserve(reserveCount);
    }
    co_return actorTemplate;
}

platform::Task<void> SummonSystem::AttachRuntixObject(ActorEntity& actor, std::string id) {
    const std::weak_ptr<int32_t> alive = _alive;
    const ::ActorType actorType = actor.ActorType();
    platform::Task<std::shared_ptr<const IActorTemplate>> prepare = PrepareActorTemplate(actorType, id, 1);
    co_await platform::Settled(prepare);
    if (alive.expired()) co_return;
    // Result passes on the error of a failed preparation, so the lines below run only when the
    // template and its pool exist.
    const std::shared_ptr<const IActorTemplate> actorTemplate = prepare.Result();
    platform::SceneObject* object = _gameObjectPool.at(actorTemplate.get())->Get();
    object->SetParent(&_actorSystem->Root());
    object->SetActive(true);
    actor.SetRuntixObject(object);
    actor.EnableCollider(true);
    if (platform::PhysicsWorld* physics = platform::PhysicsWorld::Current()) {
        // The layer is looked up by the name of the actor type. A negative number means there is
        // no such layer, and the object then keeps the layers it has.
        const int layer = physics->Layers().NameToLayer(platform::EnumToString(actorType));
        if (layer >= 0) PutOnLayer(*object, layer);
    }
}

platform::SceneObject* SummonSystem::CreateNewRuntixObject(::ActorType actorType, const IActorTemplate& actorTemplate) {
    platform::SceneObject& object = actorTemplate.Instantiate(Root());
    object.SetActive(false);
    // A template may bring its own TriggerDelegate, and then no second one is added. This runs
    // when an object is made, not each time it leaves the pool.
    if (actorType == ::ActorType::Monster && object.GetComponent<::TriggerDelegate>() == nullptr) object.AddComponent<::TriggerDelegate>();
    return &object;
}

// Does nothing when the actor has no object, or when its template or pool is unknown. The actor
// must still have the Id it was spawned with, since the Id decides which pool takes the object.
void SummonSystem::ReturnObject(ActorEntity& actor) {
    platform::SceneObject* object = actor.RuntixObject();
    if (object == nullptr) return;
    auto found = _prefabTable.find(TemplateName(actor.ActorType(), actor.Id));
    if (found == _prefabTable.end()) return;
    auto pool = _gameObjectPool.find(found->second.get());
    if (pool != _gameObjectPool.end()) pool->second->Return(object);
}

}  // namespace QARVO::Play::GSystem
