/*
 * Fills the cache by asking the world's group once for each system by its type. The lookups do not
 * depend on one another, so their order is free, but they all have to run before anyone reads a
 * getter. The includes bring in the full classes that the header only declares.
 */
#include "battle/core/systems/manager_cache_system.h"

#include "battle/core/systems/action_system.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/ai_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/animation_system.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/area_trigger_system.h"
#include "battle/core/systems/attack_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/character_attack_system.h"
#include "battle/core/systems/character_trigger_system.h"
#include "battle/core/systems/damage_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/fever_system.h"
#include "battle/core/systems/game_system.h"
#include "battle/core/systems/generator_system.h"
#include "battle/core/systems/invincible_system.h"
#include "battle/core/systems/life_time_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/monster_trigger_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/option_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/play_result_system.h"
#include "battle/core/systems/projectile_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/skill_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/systems/team_system.h"
#include "battle/core/systems/trap_system.h"
#include "battle/core/systems/trigger_system.h"
#include "battle/core/systems/wave_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

// Nothing refreshes these pointers later: a system that joins the group after this call stays
// nullptr in the cache. A new entry needs its lookup here as well as its field and getter; if the
// lookup is forgotten the code still compiles, and the getter returns nullptr for good.
void ManagerCacheSystem::OnCreate() {
    const ManualSystemGroup& group = Group();
    // The GSystem:: prefix is needed on each type: inside this class the bare name GameSystem
    // means the getter, which cannot serve as a template argument for a type.
    _gameSystem = group.FindSystem<GSystem::GameSystem>();
    _serialSystem = group.FindSystem<GSystem::SerialSystem>();
    _actorSystem = group.FindSystem<GSystem::ActorSystem>();
    _statusSystem = group.FindSystem<GSystem::StatusSystem>();
    _attackSystem = group.FindSystem<GSystem::AttackSystem>();
    _areaSystem = group.FindSystem<GSystem::AreaSystem>();
    _areaTriggerSystem = group.FindSystem<GSystem::AreaTriggerSystem>();
    _entitySystem = group.FindSystem<GSystem::EntitySystem>();
    // The group is held as const, yet the lookups give pointers through which the systems can be
    // changed.
    _generatorSystem = group.FindSystem<GSystem::GeneratorSystem>();
    _mapSystem = group.FindSystem<GSystem::MapSystem>();
    _teamSystem = group.FindSystem<GSystem::TeamSystem>();
    _summonSystem = group.FindSystem<GSystem::SummonSystem>();
    _playResultSystem = group.FindSystem<GSystem::PlayResultSystem>();
    _projectileSystem = group.FindSystem<GSystem::ProjectileSystem>();
    _characterAttackSystem = group.FindSystem<GSystem::CharacterAttackSystem>();
    _waveSystem = group.FindSystem<GSystem::WaveSystem>();
    _trapSystem = group.FindSystem<GSystem::TrapSystem>();
    _aliveSystem = group.FindSystem<GSystem::AliveSystem>();
    _skillSystem = group.FindSystem<GSystem::SkillSystem>();
    // The general, character and monster trigger systems are three separate entries, each looked
    // up under its own type.
    _triggerSystem = group.FindSystem<GSystem::TriggerSystem>();
    _characterTriggerSystem = group.FindSystem<GSystem::CharacterTriggerSystem>();
    _monsterTriggerSystem = group.FindSystem<GSystem::MonsterTriggerSystem>();
    _moveSystem = group.FindSystem<GSystem::MoveSystem>();
    _actionSystem = group.FindSystem<GSystem::ActionSystem>();
    // HpRatioSystem does not read this entry; it asks the group for the event, entity and alive
    // systems itself.
    _eventSystem = group.FindSystem<GSystem::EventSystem>();
    _optionSystem = group.FindSystem<GSystem::OptionSystem>();
    _ownerSystem = group.FindSystem<GSystem::OwnerSystem>();
    _invincibleSystem = group.FindSystem<GSystem::InvincibleSystem>();
    // LifeTimeSystem can be reached through the cache, but its own code finds the move,
    // projectile, area and trap systems through the group at each use.
    _lifeTimeSystem = group.FindSystem<GSystem::LifeTimeSystem>();
    _buffSystem = group.FindSystem<GSystem::BuffSystem>();
    _damageSystem = group.FindSystem<GSystem::DamageSystem>();
    _animationSystem = group.FindSystem<GSystem::AnimationSystem>();
    _aISystem = group.FindSystem<GSystem::AISystem>();
    // HpRatioSystem and LoadingSystem have no entry here, so code that needs them has to ask the
    // group.
    _feverSystem = group.FindSystem<GSystem::FeverSystem>();
}

}  // namespace QARVO::Play::GSystem
