/*
 * Turns contacts between a character and another actor into a cap on walking speed and into
 * strikes. A contact first refreshes the monster count and the cap, then passes the gates that
 * decide whether a blow is made, and a blow that passes is recorded, announced as an event and
 * dealt. The end of a contact recounts, frees the target and lifts the cap once nothing holds the
 * character any more. What these calls share lives in the CharacterTriggerComponent, whose time
 * OnUpdate advances.
 */
#include "battle/core/systems/character_trigger_system.h"

#include <algorithm>
#include <memory>

#include "battle/core/components/status_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/character_attack_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/systems/team_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/actors/character_data.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"

namespace QARVO::Play::GSystem {
namespace {

// Null when the system, the actor's stats or the stat itself is missing, so callers have to test
// the result before they touch the cap.
Status* MoveSpeedOf(const StatusSystem* statuses, const ActorEntity& actor) {
    const StatusComponent* stats = statuses != nullptr ? statuses->GetComponent(actor) : nullptr;
    return stats != nullptr ? stats->GetFloatStatus(StatusType::MoveSpeed) : nullptr;
}

}  // namespace

void CharacterTriggerSystem::OnCreate() {
    // The cache is used without a test later on, while the attack system may stay null and is
    // tested before each strike.
    _cache = &Group().GetSystem<ManagerCacheSystem>();
    _characterAttackSystem = Group().FindSystem<CharacterAttackSystem>();
}

void CharacterTriggerSystem::InitComponent(Entities::IEntity& entity) {
    Components::HasCharacterTriggerComponent& typed = Typed(entity);
    if (CharacterTriggerComponent* component = GetComponent(typed)) {
        component->SetContext(&typed, _cache);
        const StatusSystem* statuses = Group().FindSystem<StatusSystem>();
        const StatusComponent* stats = statuses != nullptr ? statuses->GetComponent(entity.Serial()) : nullptr;
        // A character without stats gets a null attack speed; the binding comes before the base
        // initialisation.
        component->SetStatus(stats != nullptr ? stats->GetFloatStatus(StatusType::AttackSpeed) : nullptr);
    }
    ComponentSystem::InitComponent(entity);
}

int32_t CharacterTriggerSystem::CountMonstersOver(const platform::Collider2D* collider) {
    const platform::PhysicsWorld* physics = platform::PhysicsWorld::Current();
    // A missing collider, or no current physics world, counts as no monsters.
    if (collider == nullptr || physics == nullptr) return 0;
    return physics->TouchingCount(*collider, physics->Layers().GetMask({kMonsterLayer}));
}

void CharacterTriggerSystem::ProcessActorEntity(CharacterEntity& character, ActorEntity& actor) {
    CharacterTriggerComponent* component = GetComponent(character);
    if (character.IsStopMove || component == nullptr || character.CharacterInfo == nullptr) return;
    // The count and the cap below are brought up to date before the strike gates, so they follow
    // the contact even when no blow is allowed.
    component->SetCenterCount(CountMonstersOver(character.CenterCollider));

    const CharacterData& info = *character.CharacterInfo;
    const StatusSystem* statuses = _cache->StatusSystem();
    if (component->ExistTarget() && info.MoveType == ActorMoveType::Normal) {
        if (Status* speed = MoveSpeedOf(statuses, character)) {
            Status* actorSpeed = MoveSpeedOf(statuses, actor);
            // The slower of the two speeds becomes the cap: a character at 3 against a monster at
            // 1.2 gets 1.2. An actor without a MoveSpeed stat counts as 0, which brings the
            // character to a stop.
            speed->SetMonsterOverwriteValue(std::min(speed->Value(), actorSpeed != nullptr ? actorSpeed->Value() : 0.0f));
        }
    }

    // A Pierce mover may strike whatever it touches. A Normal mover strikes its current target
    // only, or the first comer while it has none; other move types fail here.
    const bool mayStrike = info.MoveType == ActorMoveType::Pierce ||
                           (info.MoveType == ActorMoveType::Normal && (!component->TargetSerial || *component->TargetSerial == actor.Serial()));
    // An actor still listed in TriggeredEntities is not struck again, so a contact that stays does
    // not deal damage on every call. CoolTime characters must also have finished waiting.
    const bool ruleAllows = !component->SkipCharacterAttack &&
                            (info.TriggerRule == CharacterTriggerRuleType::Normal ||
                             (info.TriggerRule == CharacterTriggerRuleType::CoolTime && !component->IsCoolTimeWaiting(info.CoolTimeFullStack))) &&
                            !component->TriggeredEntities.Contains(actor.Serial());
    if (!mayStrike || !ruleAllows || !TeamSystem::CanAttack(character.Team(), actor.Team())) return;

    // The blow is recorded before the event and the attack go out, so anything those set off
    // already sees it as made.
    component->MarkTriggered(actor.Serial());
    component->SetTarget(actor.Serial());
    auto param = std::make_shared<EventDisp::OnActorAttackEffectParam>();
    param->Attacker = &character;
    param->Defender = &actor;
    // Listeners hear of the attack before its damage is dealt, and also when there is no attack
    // system to deal it.
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::ActorAttack, param);
    if (_characterAttackSystem != nullptr) _characterAttackSystem->TryAttack(character, actor);
}

void CharacterTriggerSystem::ReleaseTarget(CharacterEntity& character, ActorEntity& actor) {
    CharacterTriggerComponent* component = GetComponent(character);
    if (component == nullptr) return;
    component->SetCenterCount(CountMonstersOver(character.Collider));
    component->ReleaseTarget(actor.Serial());
    const bool normalMover = character.CharacterInfo != nullptr && character.CharacterInfo->MoveType == ActorMoveType::Normal;
    // Both tests must be clear before the cap goes, so parting from one actor does not free a
    // character still held by another.
    if (!component->ExistTarget() && normalMover && !component->TargetSerial) {
        if (Status* speed = MoveSpeedOf(_cache->StatusSystem(), character)) speed->SetMonsterOverwriteValue(Status::kNoCap);
    }
}

void CharacterTriggerSystem::OnUpdate(float dt) {
    componentContainer.ForEach([dt](Components::HasCharacterTriggerComponent& entity, CharacterTriggerComponent& component) {
        // Components held by anything other than a CharacterEntity are not advanced.
        if (dynamic_cast<CharacterEntity*>(&entity) != nullptr) component.Update(dt);
    });
}

}  // namespace QARVO::Play::GSystem
