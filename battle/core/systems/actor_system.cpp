/*
 * Brings spawned actors into the battle and takes them out again, keeping every lookup table in
 * step. A spawn reserves a place, gets an object from GetUsableEntity, and ends either in Add or
 * in CancelReservedActor, both of which release the reservation. Add attaches components, fills
 * the tables and the team, and only then starts moves, actions and skills. TryRemove undoes this,
 * announces the removal while the actor can still be looked up, and hands monsters back to their
 * pool as its last step.
 */
#include "battle/core/systems/actor_system.h"

#include "battle/core/components/owner_component.h"
#include "battle/core/components/skill_component.h"
#include "battle/core/entities/boss_monster_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/entity_component_lists.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/entities/team_entity.h"
#include "battle/core/moves/path_move.h"
#include "battle/core/systems/action_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/game_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/play_result_system.h"
#include "battle/core/systems/skill_system.h"
#include "battle/core/systems/team_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/actors/monster_data.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::GSystem {

// Defined here and not in the header, where the entity types are only declared: destroying the
// owned characters needs their full type.
ActorSystem::ActorSystem() = default;
ActorSystem::~ActorSystem() = default;
namespace {

// The tables store pointers and Find returns a pointer to the stored one; this turns a missing key
// into a plain null.
template <class TMap>
auto* FindIn(const TMap& map, const typename TMap::Entry::first_type& key) {
    auto* found = map.Find(key);
    return found != nullptr ? *found : nullptr;
}

}  // namespace

void ActorSystem::OnCreate() {
    // The pool is typed for MonsterEntity, so it needs this factory to make boss objects; the
    // normal pool keeps its default.
    _bossMonsterPool = EntityPool<MonsterEntity>([] { return std::make_unique<BossMonsterEntity>(); });
    _gameSystem = Group().FindSystem<GameSystem>();
    _aliveSystem = Group().FindSystem<AliveSystem>();
    _entitySystem = Group().FindSystem<EntitySystem>();
    _teamSystem = Group().FindSystem<TeamSystem>();
    _moveSystem = Group().FindSystem<MoveSystem>();
    _actionSystem = Group().FindSystem<ActionSystem>();
    _ownerSystem = Group().FindSystem<OwnerSystem>();
    _playResultSystem = Group().FindSystem<PlayResultSystem>();
    _managerCacheSystem = Group().FindSystem<ManagerCacheSystem>();
}

void ActorSystem::OnReady() {
    // Without the manager cache both archetypes stay null, and Add and TryRemove then skip the
    // component steps.
    if (_managerCacheSystem == nullptr) return;
    _characterArcheType =
        std::make_unique<ArcheType>(EntityComponentLists::CreateArcheType(*_managerCacheSystem, EntityComponentLists::Character()));
    _monsterArcheType =
        std::make_unique<ArcheType>(EntityComponentLists::CreateArcheType(*_managerCacheSystem, EntityComponentLists::Monster()));
}

platform::SceneObject& ActorSystem::Root() {
    if (_root == nullptr) _root = &CreateSceneObject("Actors");
    return *_root;
}

ActorEntity* ActorSystem::GetUsableEntity(::ActorType actorType, MonsterType monsterType) {
    switch (actorType) {
        case ::ActorType::Monster:
            return monsterType == MonsterType::Boss || monsterType == MonsterType::Raid ? &_bossMonsterPool.Get() : &_monsterPool.Get();
        case ::ActorType::Character:
            // Growing the vector moves only the owning pointers, so the addresses of characters
            // handed out earlier stay the same.
            _characters.push_back(std::make_unique<CharacterEntity>());
            return _characters.back().get();
        default: return nullptr;
    }
}

void ActorSystem::CancelReservedActor(ActorEntity* actor) {
    // Released even for a null actor, so a spawn that reserved a place but got no object also
    // balances its ReserveActorAdd.
    --ReserveActorCount;
    if (actor == nullptr) return;
    actor->EnableCollider(false);
    ReturnToPool(*actor);
}

// Characters are left alone, as _characters keeps owning them. The pool is chosen by the class of
// the object, not by its monster type, so each monster returns to the pool that made it.
void ActorSystem::ReturnToPool(ActorEntity& actor) {
    if (actor.ActorType() != ::ActorType::Monster) return;
    auto& monster = static_cast<MonsterEntity&>(actor);
    if (dynamic_cast<BossMonsterEntity*>(&monster) != nullptr) {
        _bossMonsterPool.Return(monster);
    } else {
        _monsterPool.Return(monster);
    }
}

void ActorSystem::Add(int32_t serial, ActorEntity& actorEntity) {
    // The place moves from the reservation to the tables: with one monster reserved and two alive,
    // MonsterCount is 3 before and 0 + 3 after. Each Add therefore needs one ReserveActorAdd
    // before it, or the count drops below zero.
    --ReserveActorCount;
    actorEntity.IsValid = true;
    CharacterEntity* character = actorEntity.AsCharacterEntity();
    if (character != nullptr) {
        // Components are attached before anything else uses the actor, since the action and skill
        // steps at the end look them up by serial.
        if (_characterArcheType) _characterArcheType->AddComponents(actorEntity);
        if (_playResultSystem != nullptr) _playResultSystem->OnAddCharacter(character->Id, character->Rank, character->Level);
    } else if (_monsterArcheType) {
        _monsterArcheType->AddComponents(actorEntity);
    }

    if (_entitySystem != nullptr) _entitySystem->Add(serial, actorEntity);
    _allActors.Add(serial, &actorEntity);
    if (character != nullptr) {
        _allCharacters.Add(serial, character);
        _allCharacterIDs.Add(character->Id, character);
        // With a group generator the ball is pushed using it; otherwise the box gets only the id.
        // Either way one ball goes in, matching the single ball that TryRemove takes out.
        if (Group().SystemRandom) {
            _characterIdBox.PushBall(*Group().SystemRandom, 1, character->Id);
        } else {
            _characterIdBox.PushBall(character->Id);
        }
    } else if (actorEntity.ActorType() == ::ActorType::Monster) {
        auto& monster = static_cast<MonsterEntity&>(actorEntity);
        if (auto* boss = dynamic_cast<BossMonsterEntity*>(&monster)) {
            _allBossMonsters.Add(serial, boss);
        } else {
            _allNormalMonsters.Add(serial, &monster);
        }
        _allMonsters.Add(serial, &monster);
    }
    if (_teamSystem != nullptr) _teamSystem->Team(actorEntity.Team()).Add(actorEntity);

    // Each actor gets its own PathMove object; none is shared between actors.
    if (_moveSystem != nullptr) _moveSystem->AddMove(actorEntity, std::make_shared<PathMove>());
    // Actions and skills come last, when the tables and the team already know the actor. An actor
    // without the component skips the step.
    if (_actionSystem != nullptr && _actionSystem->GetComponent(serial) != nullptr) _actionSystem->Init(actorEntity, actorEntity.ActorType());
    if (auto* skills = Group().FindSystem<SkillSystem>()) {
        if (SkillComponent* skill = skills->GetComponent(serial)) skill->ActorInit();
    }
}

void ActorSystem::TryRemove(int32_t serial) {
    ActorEntity* actor = Get(serial);
    if (actor == nullptr) return;
    // Marked invalid before any other step, so code called during the removal can already tell
    // that the actor is leaving.
    actor->IsValid = false;
    if (_ownerSystem != nullptr) {
        // The link to the owner is read from the actor's own component, so it has to be cut before
        // the archetype removes the components.
        if (OwnerComponent* own = _ownerSystem->GetComponent(serial)) {
            if (ActorEntity* owner = own->Owner()) {
                if (OwnerComponent* ownerComponent = _ownerSystem->GetComponent(*owner)) ownerComponent->RemoveChild(serial);
            }
        }
    }
    CharacterEntity* character = actor->AsCharacterEntity();
    if (character != nullptr) {
        if (_playResultSystem != nullptr) _playResultSystem->OnCharacterDead(character->Id);
        if (_characterArcheType) _characterArcheType->RemoveComponents(*actor);
    } else if (_monsterArcheType) {
        _monsterArcheType->RemoveComponents(*actor);
    }

    // Sent between the two halves of the removal: the components managed by the archetype have
    // been taken off, but the actor is still in the tables and in its team, so a receiver can find
    // it by serial.
    auto param = std::make_shared<EventDisp::OnActorParam>();
    param->ActorEntity = actor;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::ActorRemove, param);

    if (_entitySystem != nullptr) _entitySystem->Remove(serial);
    _allActors.Remove(serial);
    if (character != nullptr) {
        _allCharacters.Remove(serial);
        _allCharacterIDs.Remove(character->Id);
        const std::string id = character->Id;
        // The limit of 1 takes out just the ball that Add pushed for this character.
        _characterIdBox.RemoveBall([&id](const std::string& ball) { return ball == id; }, 1);
        // Comes after the character has left the tables, so a look at the live characters no
        // longer finds it. Its team still holds it until the step below.
        if (_gameSystem != nullptr) _gameSystem->CheckGameOver();
    } else {
        // The serial is removed from all three tables without asking for the kind; a monster is in
        // two of them, and the call on the other finds nothing.
        _allBossMonsters.Remove(serial);
        _allNormalMonsters.Remove(serial);
        _allMonsters.Remove(serial);
    }
    if (_teamSystem != nullptr) _teamSystem->Team(actor->Team()).Remove(*actor);

    actor->EnableCollider(false);
    // Last on purpose: once back in the pool, the object may be handed out for another spawn.
    ReturnToPool(*actor);
}

void ActorSystem::OnKillAllMonster(FinishReasonType reason) {
    // The deaths run over a copy, so one that takes a monster out of the table does not disturb
    // the walk. The pointers stay usable because pooled monsters outlive their removal.
    std::vector<MonsterEntity*> snapshot;
    for (const auto& [serial, monster] : _allMonsters) snapshot.push_back(monster);
    if (_aliveSystem == nullptr) return;
    for (MonsterEntity* monster : snapshot) _aliveSystem->OnAliveDead(*monster, nullptr, nullptr, reason);
}

ActorEntity* ActorSystem::Get(int32_t serial) const { return FindIn(_allActors, serial); }
CharacterEntity* ActorSystem::GetCharacter(int32_t serial) const { return FindIn(_allCharacters, serial); }
MonsterEntity* ActorSystem::GetMonster(int32_t serial) const { return FindIn(_allMonsters, serial); }

CharacterEntity* ActorSystem::GetPlayerCharacter(const std::string& characterId) const {
    for (const auto& [serial, character] : _allCharacters) {
        if (character->Id == characterId) return character;
    }
    return nullptr;
}

CharacterEntity* ActorSystem::GetRandomCharacter() {
    std::string id;
    // The box deals in ids, which are then resolved through the id table; Add and TryRemove keep
    // the two in step. An empty box gives null.
    if (!_characterIdBox.PopAndPushBall(id)) return nullptr;
    return FindIn(_allCharacterIDs, id);
}

int32_t ActorSystem::GetMonsterCount(const std::string& actorId) const {
    int32_t count = 0;
    for (const auto& [serial, actor] : _allActors) {
        // The cast gives null for an actor whose record is not monster data or is absent, so
        // characters are passed over. Only registered actors count here, unlike MonsterCount,
        // which includes reserved spawns.
        const auto* record = dynamic_cast<const MonsterData*>(actor->ActorInfo);
        if (record != nullptr && record->Id == actorId) ++count;
    }
    return count;
}

}  // namespace QARVO::Play::GSystem
