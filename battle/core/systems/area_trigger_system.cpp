/*
 * Answers each contact of an area with an actor. ProcessActorEntity asks CanTrigger, marks the
 * actor on the area, lets Act carry out the area's action, gives the buffs held while inside, and
 * for a Once area sets off the destroy timing. ProcessActorExit takes the inside buffs off again.
 * What has been triggered and whether the area is finished is read from the area itself, so both
 * entry points do nothing once DestroyProcessed is set.
 */
#include "battle/core/systems/area_trigger_system.h"

#include <cmath>
#include <memory>

#include "battle/core/components/owner_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/boss_monster_entity.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/area_attack_system.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/push_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/systems/team_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/areas/area_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"

namespace QARVO::Play::GSystem {

// GetSystem yields a reference, so _cache is used without a null test; the pointers from
// FindSystem may be null and are tested wherever they are used.
void AreaTriggerSystem::OnCreate() {
    _cache = &Group().GetSystem<ManagerCacheSystem>();
    _areaSystem = Group().FindSystem<AreaSystem>();
    _areaAttackSystem = Group().FindSystem<AreaAttackSystem>();
    _aliveSystem = Group().FindSystem<AliveSystem>();
    _ownerSystem = Group().FindSystem<OwnerSystem>();
    _pushSystem = Group().FindSystem<PushSystem>();
    _buffSystem = Group().FindSystem<BuffSystem>();
}

bool AreaTriggerSystem::CanTrigger(AreaEntity& area, ActorEntity& actor) const {
    const OwnerComponent* own = _ownerSystem != nullptr ? _ownerSystem->GetComponent(area) : nullptr;
    const ActorEntity* owner = own != nullptr ? own->Owner() : nullptr;
    const AreaTriggerIgnoreType ignore = area.TriggerIgnoreType;
    const bool isCharacter = actor.ActorType() == ::ActorType::Character;
    if (owner == &actor && HasFlag(ignore, AreaTriggerIgnoreType::Owner)) return false;
    // This flag goes by actor type and needs an area with an owner: it keeps out every character
    // other than that owner, and no teams are compared here.
    if (owner != nullptr && owner != &actor && isCharacter && HasFlag(ignore, AreaTriggerIgnoreType::TeamCharacter)) return false;
    if (isCharacter && HasFlag(ignore, AreaTriggerIgnoreType::Character)) return false;
    if (dynamic_cast<const BossMonsterEntity*>(&actor) != nullptr && HasFlag(ignore, AreaTriggerIgnoreType::BossMonster)) return false;
    // A boss by its record is left to the BossMonster test above, so this flag covers the other
    // monsters; a monster without a record counts as an ordinary one.
    if (const auto* monster = dynamic_cast<const MonsterEntity*>(&actor);
        monster != nullptr && (monster->MonsterInfo == nullptr || monster->MonsterInfo->Type != MonsterType::Boss) &&
        HasFlag(ignore, AreaTriggerIgnoreType::Monster)) {
        return false;
    }
    switch (area.TriggerRule) {
        case AreaTriggerRuleType::Once: return area.TriggeredEntities.Empty();
        case AreaTriggerRuleType::OncePerEntity:
        // Both rules share one test: an actor is accepted again as soon as its serial is no longer
        // in TriggeredEntities.
        case AreaTriggerRuleType::PerCoolTime: return !area.TriggeredEntities.Contains(actor.Serial());
        default: return false;
    }
}

void AreaTriggerSystem::ProcessActorEntity(AreaEntity& area, ActorEntity& actor) {
    if (area.DestroyProcessed || !CanTrigger(area, actor)) return;
    const bool destroyAfter = area.TriggerRule == AreaTriggerRuleType::Once;
    // Marked before the action runs, so an actor whose contact ends early at Act has been marked
    // all the same.
    area.MarkTriggered(actor.Serial());
    // False comes from GiveBuffs on a dead actor; the inside buffs and the destroy timing of a
    // Once area are then skipped too.
    if (!Act(area, actor)) return;
    if (_buffSystem != nullptr) {
        for (const std::string& id : area.GiveBuffsTWhenInside) _buffSystem->TryAttachBuff(area, actor, id);
    }
    if (destroyAfter) DestroyProcess(area);
}

bool AreaTriggerSystem::Act(AreaEntity& area, ActorEntity& actor) {
    switch (area.TriggerActionType) {
        case AreaTriggerActionType::Damage:
            if (TeamSystem::CanAttack(area.Team(), actor.Team())) Damage(area, actor);
            // These buffs stand outside the team test, so they are offered even when CanAttack
            // refuses the damage.
            if (_buffSystem != nullptr) {
                for (const std::string& id : area.BuffsToTargetWhenHit) _buffSystem->TryAttachBuff(area, actor, id);
            }
            return true;
        case AreaTriggerActionType::Heal:
            if (TeamSystem::CanHeal(area.Team(), actor.Team())) Heal(area, actor);
            return true;
        case AreaTriggerActionType::GiveBuff: return GiveBuffs(area, actor);
        case AreaTriggerActionType::Push: Push(area, actor); return true;
        case AreaTriggerActionType::PushGiveBuff:
            // The buffs go first because they carry the dead-actor test: a dead actor is not
            // pushed either.
            if (!GiveBuffs(area, actor)) return false;
            Push(area, actor);
            return true;
        default: return true;
    }
}

bool AreaTriggerSystem::GiveBuffs(AreaEntity& area, ActorEntity& actor) {
    const AliveComponent* alive = _aliveSystem != nullptr ? _aliveSystem->GetComponent(actor) : nullptr;
    if (alive == nullptr || alive->IsDead) return false;
    if (_buffSystem != nullptr) {
        for (const std::string& id : area.GiveBuffsToTarget) _buffSystem->TryAttachBuff(area, actor, id);
    }
    return true;
}

void AreaTriggerSystem::Push(AreaEntity& area, ActorEntity& actor) {
    const AreaInfo* info = area.Info();
    if (_pushSystem != nullptr && info != nullptr) _pushSystem->Push(area, actor, info->PushInfo);
}

// The push and the hit message do not depend on the attack: nothing is read back from TryAttack.
void AreaTriggerSystem::Damage(AreaEntity& area, ActorEntity& actor) {
    Push(area, actor);
    if (_areaAttackSystem != nullptr) _areaAttackSystem->TryAttack(area, actor);
    SendAreaHit(area, actor);
}

void AreaTriggerSystem::Heal(AreaEntity& area, ActorEntity& actor) {
    const StatusComponent* stats = _cache->StatusSystem() != nullptr ? _cache->StatusSystem()->GetComponent(actor) : nullptr;
    const float maxHp = stats != nullptr ? stats->GetFloat(StatusType::MaxHp) : 0.0f;
    // HealValue is a share of the target's maximum hit points, cut to a whole number: 1550 at 0.25
    // gives 387.5, so 387 is healed. Without a status component the maximum counts as 0, and the
    // hit message still goes out.
    if (_aliveSystem != nullptr) _aliveSystem->Heal(&area, actor, std::trunc(maxHp * area.HealValue), HealReasonType::Actor);
    SendAreaHit(area, actor);
}

void AreaTriggerSystem::SendAreaHit(AreaEntity& area, ActorEntity& actor) const {
    auto param = std::make_shared<EventDisp::AreaHitParam>();
    param->ActorEntity = &actor;
    if (const AreaInfo* info = area.Info()) param->EffectId = info->EffectInfo.Hit;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::AreaHit, param);
}

void AreaTriggerSystem::ProcessActorExit(AreaEntity& area, ActorEntity& actor) {
    if (area.DestroyProcessed || _buffSystem == nullptr) return;
    for (const std::string& id : area.GiveBuffsTWhenInside) _buffSystem->DetachBuff(actor, id);
}

void AreaTriggerSystem::DestroyProcess(AreaEntity& area) {
    // The flag keeps the destroy timing to once per life, whoever calls this.
    if (!area.DestroyProcessed && _areaSystem != nullptr) _areaSystem->OnDestroyTiming(area);
}

}  // namespace QARVO::Play::GSystem
