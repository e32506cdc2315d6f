/*
 * Gives one object through which code can reach the world's systems without a lookup at each use.
 * Every entry has four parts here and in the source: a forward declaration, a getter, a field that
 * starts as nullptr, and a lookup in OnCreate that fills the field. The getters only read, and no
 * setter exists, so OnCreate is the one place where the pointers change.
 */
#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Declarations are enough for pointers and keep this header from pulling in every system. Code
// that calls into a system it got from here must include that system's own header.
class AISystem;
class ActionSystem;
class ActorSystem;
class AliveSystem;
class AnimationSystem;
class AreaSystem;
class AreaTriggerSystem;
class AttackSystem;
class BuffSystem;
class CharacterAttackSystem;
class CharacterTriggerSystem;
class DamageSystem;
class EntitySystem;
class EventSystem;
class FeverSystem;
class GameSystem;
class GeneratorSystem;
class InvincibleSystem;
class LifeTimeSystem;
class MapSystem;
class MonsterTriggerSystem;
class MoveSystem;
class OptionSystem;
class OwnerSystem;
class PlayResultSystem;
class ProjectileSystem;
class SerialSystem;
class SkillSystem;
class StatusSystem;
class SummonSystem;
class TeamSystem;
class TrapSystem;
class TriggerSystem;
class WaveSystem;

// Direct references to most systems of the world, for the components, contexts, buffs, triggers and
// actions that get it as their "cache". It fills them in its OnCreate, which runs 31st: a system made
// before it keeps the cache in its own OnCreate and reads it from OnReady on. A system the world lacks
// reads as nullptr.
//
// Lifetime: the references live as long as the world.
class ManagerCacheSystem : public BaseSystem {
public:
    // Each getter bears the name of the class it returns, which hides the class name inside this
    // scope. That is why the types here are written with GSystem::, and a new entry must do the
    // same. The result can be nullptr, either because OnCreate has not run yet or because the
    // world lacks the system, so a caller that cannot rule out both has to test it.
    GSystem::GameSystem* GameSystem() const { return _gameSystem; }
    GSystem::SerialSystem* SerialSystem() const { return _serialSystem; }
    GSystem::ActorSystem* ActorSystem() const { return _actorSystem; }
    GSystem::StatusSystem* StatusSystem() const { return _statusSystem; }
    GSystem::AttackSystem* AttackSystem() const { return _attackSystem; }
    GSystem::AreaSystem* AreaSystem() const { return _areaSystem; }
    GSystem::AreaTriggerSystem* AreaTriggerSystem() const { return _areaTriggerSystem; }
    GSystem::EntitySystem* EntitySystem() const { return _entitySystem; }
    // Const applies to the cache, not to what it points at: a holder of a const cache can still
    // create or remove generators through this pointer.
    GSystem::GeneratorSystem* GeneratorSystem() const { return _generatorSystem; }
    GSystem::MapSystem* MapSystem() const { return _mapSystem; }
    GSystem::TeamSystem* TeamSystem() const { return _teamSystem; }
    GSystem::SummonSystem* SummonSystem() const { return _summonSystem; }
    GSystem::PlayResultSystem* PlayResultSystem() const { return _playResultSystem; }
    GSystem::ProjectileSystem* ProjectileSystem() const { return _projectileSystem; }
    GSystem::CharacterAttackSystem* CharacterAttackSystem() const { return _characterAttackSystem; }
    GSystem::WaveSystem* WaveSystem() const { return _waveSystem; }
    GSystem::TrapSystem* TrapSystem() const { return _trapSystem; }
    GSystem::AliveSystem* AliveSystem() const { return _aliveSystem; }
    GSystem::SkillSystem* SkillSystem() const { return _skillSystem; }
    // This getter and the two after it return different systems, so a caller has to pick the one
    // for its kind of trigger.
    GSystem::TriggerSystem* TriggerSystem() const { return _triggerSystem; }
    GSystem::CharacterTriggerSystem* CharacterTriggerSystem() const { return _characterTriggerSystem; }
    GSystem::MonsterTriggerSystem* MonsterTriggerSystem() const { return _monsterTriggerSystem; }
    GSystem::MoveSystem* MoveSystem() const { return _moveSystem; }
    GSystem::ActionSystem* ActionSystem() const { return _actionSystem; }
    GSystem::EventSystem* EventSystem() const { return _eventSystem; }
    GSystem::OptionSystem* OptionSystem() const { return _optionSystem; }
    GSystem::OwnerSystem* OwnerSystem() const { return _ownerSystem; }
    GSystem::InvincibleSystem* InvincibleSystem() const { return _invincibleSystem; }
    // The pointer is read afresh at each call but does not change after OnCreate, so a caller may
    // keep it as long as the world lives.
    GSystem::LifeTimeSystem* LifeTimeSystem() const { return _lifeTimeSystem; }
    GSystem::BuffSystem* BuffSystem() const { return _buffSystem; }
    GSystem::DamageSystem* DamageSystem() const { return _damageSystem; }
    GSystem::AnimationSystem* AnimationSystem() const { return _animationSystem; }
    GSystem::AISystem* AISystem() const { return _aISystem; }
    GSystem::FeverSystem* FeverSystem() const { return _feverSystem; }

protected:
    // Overrides the hook of BaseSystem and stays protected, so holders of the cache cannot run the
    // lookups again.
    void OnCreate() override;

private:
    // The fields are plain pointers that own nothing: destroying the cache destroys no system. The
    // nullptr initialisers make a read before OnCreate give a value that can be tested instead of
    // an undefined one.
    GSystem::GameSystem* _gameSystem = nullptr;
    GSystem::SerialSystem* _serialSystem = nullptr;
    GSystem::ActorSystem* _actorSystem = nullptr;
    GSystem::StatusSystem* _statusSystem = nullptr;
    GSystem::AttackSystem* _attackSystem = nullptr;
    GSystem::AreaSystem* _areaSystem = nullptr;
    GSystem::AreaTriggerSystem* _areaTriggerSystem = nullptr;
    GSystem::EntitySystem* _entitySystem = nullptr;
    GSystem::GeneratorSystem* _generatorSystem = nullptr;
    GSystem::MapSystem* _mapSystem = nullptr;
    GSystem::TeamSystem* _teamSystem = nullptr;
    GSystem::SummonSystem* _summonSystem = nullptr;
    GSystem::PlayResultSystem* _playResultSystem = nullptr;
    GSystem::ProjectileSystem* _projectileSystem = nullptr;
    GSystem::CharacterAttackSystem* _characterAttackSystem = nullptr;
    GSystem::WaveSystem* _waveSystem = nullptr;
    GSystem::TrapSystem* _trapSystem = nullptr;
    // Each field has its own type, so a getter or lookup that mixes up two unrelated systems fails
    // to compile.
    GSystem::AliveSystem* _aliveSystem = nullptr;
    GSystem::SkillSystem* _skillSystem = nullptr;
    GSystem::TriggerSystem* _triggerSystem = nullptr;
    GSystem::CharacterTriggerSystem* _characterTriggerSystem = nullptr;
    GSystem::MonsterTriggerSystem* _monsterTriggerSystem = nullptr;
    GSystem::MoveSystem* _moveSystem = nullptr;
    GSystem::ActionSystem* _actionSystem = nullptr;
    GSystem::EventSystem* _eventSystem = nullptr;
    GSystem::OptionSystem* _optionSystem = nullptr;
    GSystem::OwnerSystem* _ownerSystem = nullptr;
    GSystem::InvincibleSystem* _invincibleSystem = nullptr;
    GSystem::LifeTimeSystem* _lifeTimeSystem = nullptr;
    GSystem::BuffSystem* _buffSystem = nullptr;
    GSystem::DamageSystem* _damageSystem = nullptr;
    GSystem::AnimationSystem* _animationSystem = nullptr;
    GSystem::AISystem* _aISystem = nullptr;
    // The fields do not depend on one another, so a new one may go anywhere in the list.
    GSystem::FeverSystem* _feverSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
