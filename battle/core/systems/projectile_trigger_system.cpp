/*
 * Turns a contact between a projectile and an actor into a push, a hit count, an attack, a buff
 * and messages. Process asks Touch whether the contact counts and whether it uses the projectile
 * up, lets Hit deal the effects, and only then hands a spent projectile to ProjectileSystem, so
 * the effects come before the destroy timing. What carries over from one contact to the next sits
 * on the projectile itself, in HitCount and DestroyProcessed.
 */
#include "battle/core/systems/projectile_trigger_system.h"

#include "battle/core/components/alive_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/projectile_attack_system.h"
#include "battle/core/systems/projectile_system.h"
#include "battle/core/systems/push_system.h"
#include "battle/core/systems/team_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/projectiles/projectile_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"

namespace QARVO::Play::GSystem {

ProjectileTriggerSystem::ProjectileTriggerSystem() : _hitParam(std::make_shared<EventDisp::ProjectileHitParam>()) {}
ProjectileTriggerSystem::~ProjectileTriggerSystem() = default;

void ProjectileTriggerSystem::OnCreate() {
    _projectileSystem = Group().FindSystem<ProjectileSystem>();
    _projectileAttackSystem = Group().FindSystem<ProjectileAttackSystem>();
    _moveSystem = Group().FindSystem<MoveSystem>();
    _pushSystem = Group().FindSystem<PushSystem>();
    _ownerSystem = Group().FindSystem<OwnerSystem>();
    _aliveSystem = Group().FindSystem<AliveSystem>();
    _buffSystem = Group().FindSystem<BuffSystem>();
}

void ProjectileTriggerSystem::Process(ProjectileEntity& projectile, ActorEntity& actor) {
    // A projectile whose destroy timing has run can still meet actors until the next update
    // removes it; those contacts are dropped here.
    if (projectile.DestroyProcessed) return;
    const auto [destroy, hits] = Touch(projectile, actor);
    const AliveComponent* alive = _aliveSystem != nullptr ? _aliveSystem->GetComponent(actor) : nullptr;
    // Touch may have run a push and the pierce listeners since its own life check, so the actor's
    // life is tested again before damage.
    if (hits && TeamSystem::CanAttack(projectile.Team(), actor.Team()) && alive != nullptr && !alive->IsDead) Hit(projectile, actor);
    // The attack or a listener may already have ended the projectile during Hit; testing the flag
    // again keeps the destroy timing to one run.
    if (destroy && !projectile.DestroyProcessed && _projectileSystem != nullptr) _projectileSystem->OnDestroyTiming(projectile);
}

// Contacts with the owner's team, the dead or an ignored actor type leave before the push and the
// count, so they use up no hit.
std::pair<bool, bool> ProjectileTriggerSystem::Touch(ProjectileEntity& projectile, ActorEntity& actor) {
    const OwnerComponent* own = _ownerSystem != nullptr ? _ownerSystem->GetComponent(projectile) : nullptr;
    if (own != nullptr && own->Team() == actor.Team()) return {false, false};
    const AliveComponent* alive = _aliveSystem != nullptr ? _aliveSystem->GetComponent(actor) : nullptr;
    if (alive == nullptr || alive->IsDead) return {false, false};
    if (projectile.IgnoreOption.Player && actor.ActorType() == ::ActorType::Character) return {false, false};
    if (projectile.IgnoreOption.Monster && actor.ActorType() == ::ActorType::Monster) return {false, false};

    const ProjectileInfo* info = projectile.Info();
    if (_pushSystem != nullptr && info != nullptr) _pushSystem->Push(projectile, actor, info->PushInfo);
    // With MaxHitCount 2, the first contact raises HitCount to 1 and returns {false, true}, the
    // second raises it to 2 and returns {true, true}. With 0 this branch is never entered.
    if (projectile.HitCount < projectile.MaxHitCount) {
        projectile.HitCount += 1;
        return {projectile.HitCount >= projectile.MaxHitCount, true};
    }
    // Reached only when there is no hit left to count: a character then ends the projectile if the
    // flag is set, and other contacts pierce.
    if (HasFlag(projectile.ImmediateDestroyType, CollisionAttribute::Character) && actor.ActorType() == ::ActorType::Character) {
        return {true, true};
    }
    auto pierce = std::make_shared<EventDisp::ProjectilePierceParam>();
    pierce->ProjectileEntity = &projectile;
    pierce->MoveComponent = _moveSystem != nullptr ? _moveSystem->GetComponent(projectile) : nullptr;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::ProjectilePierce, pierce);
    return {false, true};
}

// The attack and the buff go first, so ProjectileHit listeners run after both. The shared message
// is refilled in full each time, since it still holds the previous hit.
void ProjectileTriggerSystem::Hit(ProjectileEntity& projectile, ActorEntity& actor) {
    if (_projectileAttackSystem != nullptr) _projectileAttackSystem->TryAttack(projectile, actor);
    const ProjectileInfo* info = projectile.Info();
    if (_buffSystem != nullptr && info != nullptr) _buffSystem->TryAttachBuff(projectile, actor, info->BuffId);
    _hitParam->Entity = &actor;
    _hitParam->Transform = actor.GetTransform();
    _hitParam->EffectId = projectile.ProjectileEffectInfo().Hit;
    _hitParam->MoveComponent = _moveSystem != nullptr ? _moveSystem->GetComponent(projectile) : nullptr;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::ProjectileHit, _hitParam);
}

}  // namespace QARVO::Play::GSystem
