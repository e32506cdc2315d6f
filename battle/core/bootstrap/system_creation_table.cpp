/*
 * Fixes which systems a battle world consists of and the order in which they are added. Two
 * constant arrays hold pointers to instances of one factory template, and the accessors hand them
 * out as spans that Bootstrap walks from front to back. Nothing is built until an entry is called,
 * and each call makes a new system, so separate worlds do not share them. A new system needs its
 * header, a row in one array and a higher count in the assertion.
 */
#include "battle/core/bootstrap/system_creation_table.h"

#include <array>

#include "battle/core/systems/action_system.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/ai_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/animation_system.h"
#include "battle/core/systems/area_attack_system.h"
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
#include "battle/core/systems/game_over_system.h"
#include "battle/core/systems/game_system.h"
#include "battle/core/systems/generator_system.h"
#include "battle/core/systems/hp_ratio_system.h"
#include "battle/core/systems/invincible_system.h"
#include "battle/core/systems/life_time_system.h"
#include "battle/core/systems/loading_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/monster_trigger_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/option_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/play_result_system.h"
#include "battle/core/systems/projectile_attack_system.h"
#include "battle/core/systems/projectile_system.h"
#include "battle/core/systems/projectile_trigger_system.h"
#include "battle/core/systems/push_system.h"
#include "battle/core/systems/ricochet_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/skill_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/systems/team_system.h"
#include "battle/core/systems/trap_system.h"
#include "battle/core/systems/trigger_system.h"
#include "battle/core/systems/wave_system.h"

namespace QARVO::Play::GSystem {
namespace {

// Gives every system type the same function signature, so that different types fit in one array.
// TSystem must derive from BaseSystem and be constructible without arguments; whatever it needs
// from the world has to reach it later.
template <class TSystem>
std::unique_ptr<BaseSystem> Make() {
    return std::make_unique<TSystem>();
}

// The size is deduced from the rows. Their order is the order of adding, from
// CharacterTriggerSystem as the first system to OptionSystem as the fifteenth, so moving a row
// changes how the world is built.
constexpr std::array kComponentManagers{
    &Make<CharacterTriggerSystem>,
    &Make<ActionSystem>,
    &Make<AISystem>,
    &Make<AliveSystem>,
    &Make<AnimationSystem>,
    &Make<BuffSystem>,
    &Make<EventSystem>,
    &Make<InvincibleSystem>,
    &Make<LifeTimeSystem>,
    &Make<MoveSystem>,
    &Make<OwnerSystem>,
    &Make<SkillSystem>,
    &Make<StatusSystem>,
    &Make<TriggerSystem>,
    &Make<OptionSystem>,
};

// Counting goes on from the first table: AreaTriggerSystem is the sixteenth system added and
// WaveSystem the forty-third. ManagerCacheSystem sits in the middle, so the rows before it are
// added while it does not exist yet.
constexpr std::array kOtherSystems{
    &Make<AreaTriggerSystem>,
    &Make<AreaAttackSystem>,
    &Make<AttackSystem>,
    &Make<ProjectileAttackSystem>,
    &Make<CharacterAttackSystem>,
    &Make<DamageSystem>,
    &Make<ActorSystem>,
    &Make<AreaSystem>,
    &Make<EntitySystem>,
    &Make<FeverSystem>,
    &Make<GameOverSystem>,
    &Make<GameSystem>,
    &Make<GeneratorSystem>,
    &Make<HpRatioSystem>,
    &Make<LoadingSystem>,
    &Make<ManagerCacheSystem>,
    &Make<MapSystem>,
    &Make<MonsterTriggerSystem>,
    &Make<PlayResultSystem>,
    &Make<ProjectileSystem>,
    &Make<ProjectileTriggerSystem>,
    &Make<PushSystem>,
    &Make<RicochetSystem>,
    &Make<SerialSystem>,
    &Make<SummonSystem>,
    &Make<TeamSystem>,
    &Make<TrapSystem>,
    &Make<WaveSystem>,
};

// Stops the build when a row is added or dropped without changing the counts, 15 + 28 = 43. It
// counts rows only and does not compare their types.
static_assert(kComponentManagers.size() == 15 && kOtherSystems.size() == 28, "the battle world has 43 systems");

}  // namespace

// The array has static storage, so the span stays valid for the whole run and can be copied
// freely.
std::span<const SystemFactory> ComponentManagerFactories() { return kComponentManagers; }

// The conversion to a span works only while SystemFactory matches the pointer type of Make.
std::span<const SystemFactory> OtherSystemFactories() { return kOtherSystems; }

}  // namespace QARVO::Play::GSystem
