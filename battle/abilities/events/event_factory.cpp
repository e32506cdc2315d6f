/*
 * Turns the trigger and action records of an event into live objects bound to one entity. The
 * run-time type of a record picks the class to build; casts of the entity tell whether it can
 * carry that kind. CreateEventDefault builds the trigger first and the action second, and both
 * must exist for a filled EventData. The builders return null both for a kind they don't know and
 * for an entity that lacks what the kind needs, so the callers simply try the next group and end
 * with null when no group accepts. The objects still need their context set before they can look
 * anything up in the battle world.
 */
#include "battle/abilities/events/event_factory.h"

#include <typeinfo>

#include "battle/abilities/events/area_event_actions.h"
#include "battle/abilities/events/buff_event_actions.h"
#include "battle/abilities/events/cool_time_event_actions.h"
#include "battle/abilities/events/event_triggers.h"
#include "battle/abilities/events/generator_event_actions.h"
#include "battle/abilities/events/monster_skill_triggers.h"
#include "battle/abilities/events/owner_event_actions.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "data/battle_records/events/event_action_kinds.h"
#include "data/battle_records/events/event_info.h"

namespace QARVO::Play::EventAction::EventFactory {
namespace {

// The record when it is exactly of kind R (not a kind derived from it).
template <class R, class Base>
const R* Exact(const Base& info) {
    // typeid sees the run-time type because the record bases are polymorphic, and the equality
    // makes the static_cast valid without a further check. Since a derived record does not match
    // its base kind, the tests below can stand in any order without one kind shadowing another.
    return typeid(info) == typeid(R) ? static_cast<const R*>(&info) : nullptr;
}

// Last step of building a non-monster trigger: copies the settings found in the common record
// base, the firing limit and the message. It returns the concrete pointer type, which converts to
// IEventTrigger at the caller's return.
template <class T>
std::shared_ptr<T> Finish(std::shared_ptr<T> trigger, const EventTriggerInfo& info) {
    trigger->SetMaxCount(info.MaxCount);
    trigger->SetMessage(info.Message, true);
    return trigger;
}

// For kinds whose one extra setting is the cool time. TInfo stays the concrete record type so that
// CoolTime can be read, while Finish takes the same record as its base.
template <class TTrigger, class TInfo>
std::shared_ptr<IEventTrigger> CoolTimeOnly(const TInfo& info) {
    auto trigger = std::make_shared<TTrigger>();
    trigger->Init(info.CoolTime);
    return Finish(trigger, info);
}

// Shared by the plain and the critical attack trigger, which differ in type but use the same
// fields and counting.
template <class TTrigger, class TInfo>
std::shared_ptr<IEventTrigger> AttackCounting(const TInfo& info) {
    auto trigger = std::make_shared<TTrigger>();
    trigger->Init(info.CoolTime);
    trigger->AttackCount = info.AttackCount;
    trigger->AttackCoolTime = info.AttackCoolTime;
    // Starts the spacing clock as already run out, so the first attack counts at once. With
    // AttackCoolTime 0.5 the trigger tests 0.5 < 0.5, which is false, and goes on; starting from 0
    // it would ignore attacks until half a second of updates had passed.
    trigger->ElapsedAttackSeconds = info.AttackCoolTime;
    return Finish(trigger, info);
}

// The cast goes sideways from the event interface to the hit point interface of the same entity
// and gives null when the entity has none. The trigger is bound to that component, so without it
// nothing is built.
template <class TTrigger, class TInfo>
std::shared_ptr<IEventTrigger> HpInterval(Components::HasEventComponent& entity, const TInfo& info) {
    auto* alive = dynamic_cast<Components::HasAliveComponent*>(&entity);
    if (alive == nullptr) return nullptr;
    auto trigger = std::make_shared<TTrigger>();
    trigger->Init(*alive, info.Seconds, info.HpPercent);
    return Finish(trigger, info);
}

// Kinds driven by time or by the carrier's death, plus the null kind. A null result for a known
// kind on an unfit entity is final in effect, because the later groups don't list that kind.
std::shared_ptr<IEventTrigger> TimeTrigger(Components::HasEventComponent& entity, const EventTriggerInfo& info) {
    const bool alive = dynamic_cast<Components::HasAliveComponent*>(&entity) != nullptr;
    if (Exact<NullEventTriggerInfo>(info)) return Finish(std::make_shared<NullEventTrigger>(), info);
    if (const auto* record = Exact<IntervalEventTriggerInfo>(info)) {
        // The interval trigger looks up the life of its target on each update and does nothing
        // when there is none, so an entity without hit points is refused here instead of carrying
        // a trigger that cannot fire.
        if (!alive) return nullptr;
        auto trigger = std::make_shared<IntervalEventTrigger>();
        trigger->Init(entity.Serial(), record->MInSeconds, record->Seconds);
        return Finish(trigger, info);
    }
    if (Exact<DeathrattleEventTriggerInfo>(info)) {
        if (!alive) return nullptr;
        auto trigger = std::make_shared<DeathrattleEventTrigger>();
        // Not null here, as the same cast was tested above. The trigger holds a plain pointer and
        // does not own the entity.
        trigger->Entity = dynamic_cast<Components::HasAliveComponent*>(&entity);
        return Finish(trigger, info);
    }
    // The countdown uses frame time and the carrier alone, so hit points are not asked for.
    if (const auto* record = Exact<CreateAfterNSecondsTriggerInfo>(info)) {
        auto trigger = std::make_shared<CreateAfterNSecondsEventTrigger>();
        trigger->RemainSeconds = record->Seconds;
        return Finish(trigger, info);
    }
    return nullptr;
}

// The two plain kinds receive old and new ratio with the moment itself and need nothing from the
// entity. The two interval kinds are bound to its hit point component and give null without one.
std::shared_ptr<IEventTrigger> HpTrigger(Components::HasEventComponent& entity, const EventTriggerInfo& info) {
    if (const auto* record = Exact<HpBelowPercentEventTriggerInfo>(info)) {
        auto trigger = std::make_shared<HpBelowPercentEventTrigger>();
        trigger->Init(record->HpPercent);
        return Finish(trigger, info);
    }
    if (const auto* record = Exact<HpAbovePercentEventTriggerInfo>(info)) {
        auto trigger = std::make_shared<HpAbovePercentEventTrigger>();
        trigger->Init(record->HpPercent);
        return Finish(trigger, info);
    }
    if (const auto* record = Exact<HpBelowPercentIntervalEventTriggerInfo>(info)) return HpInterval<HpBelowPercentIntervalEventTrigger>(entity, *record);
    if (const auto* record = Exact<HpAbovePercentIntervalEventTriggerInfo>(info)) return HpInterval<HpAbovePercentIntervalEventTrigger>(entity, *record);
    return nullptr;
}

// The skill kinds of monsters; none for any other carrier. They send their speech line themselves.
std::shared_ptr<IEventTrigger> MonsterSkillTrigger(Components::HasEventComponent& entity, const EventTriggerInfo& info) {
    // Unlike Exact, this cast accepts derived records too. It gives access to the fields the
    // monster kinds share, and the Exact tests below then choose the class.
    const auto* record = dynamic_cast<const MonsterEventTriggerInfo*>(&info);
    if (record == nullptr) return nullptr;
    auto* monster = dynamic_cast<MonsterEntity*>(&entity);
    if (monster == nullptr) return nullptr;
    // Used in place of Finish, which would pass true as the message flag. It captures info by
    // reference, which is fine as it is called only while this function runs.
    const auto finish = [&info](auto trigger) -> std::shared_ptr<IEventTrigger> {
        trigger->SetMaxCount(info.MaxCount);
        trigger->SetMessage(info.Message, false);
        return trigger;
    };
    // Here Exact serves as a plain test: the values needed are all in the shared monster record.
    if (Exact<MonsterIntervalEventTriggerInfo>(info)) {
        auto trigger = std::make_shared<MonsterIntervalEventTrigger>();
        trigger->Init(*monster, record->CoolTimeCharged, record->CoolTime, record->MaxCoolTime, record->AnimationType,
                      record->AnimationStartTime, record->AnimationActiveTime, record->ShakeIdx, record->CanMove, record->StartingEffectId);
        return finish(trigger);
    }
    // This kind adds a hit point threshold, so the derived record is kept for HpPercent while the
    // remaining values still come from the shared one.
    if (const auto* hpRecord = Exact<MonsterHpBelowPercentIntervalEventTriggerInfo>(info)) {
        auto trigger = std::make_shared<MonsterHpBelowPercentIntervalEventTrigger>();
        trigger->Init(*monster, hpRecord->HpPercent, record->CoolTimeCharged, record->CoolTime, record->MaxCoolTime, record->AnimationType,
                      record->AnimationStartTime, record->AnimationActiveTime, record->ShakeIdx, record->CanMove, record->StartingEffectId);
        return finish(trigger);
    }
    // The Init of this kind takes no CoolTimeCharged, unlike the two above; keep that in mind when
    // aligning the long argument lists.
    if (Exact<MonsterGotHitEventTriggerInfo>(info)) {
        auto trigger = std::make_shared<MonsterGotHitEventTrigger>();
        trigger->Init(*monster, record->CoolTime, record->MaxCoolTime, record->AnimationType, record->AnimationStartTime,
                      record->AnimationActiveTime, record->ShakeIdx, record->CanMove, record->StartingEffectId);
        return finish(trigger);
    }
    return nullptr;
}

// Takes no entity because these kinds ask nothing of their carrier when built; the attacked entity
// arrives later as the parameter of Invoke.
std::shared_ptr<IEventTrigger> AttackTrigger(const EventTriggerInfo& info) {
    if (const auto* record = Exact<AttackEventTriggerInfo>(info)) return AttackCounting<AttackEventTrigger>(*record);
    if (const auto* record = Exact<CriticalAttackEventTriggerInfo>(info)) return AttackCounting<CriticalAttackEventTrigger>(*record);
    // Has an attack count but no minimum spacing between attacks, so it cannot go through
    // AttackCounting, which also fills the spacing fields.
    if (const auto* record = Exact<AttackBuffEventTriggerInfo>(info)) {
        auto trigger = std::make_shared<AttackBuffEventTrigger>();
        trigger->Init(record->CoolTime);
        trigger->BuffId = record->BuffId;
        trigger->AttackCount = record->AttackCount;
        return Finish(trigger, info);
    }
    if (const auto* record = Exact<AttackHpRatioEventTriggerInfo>(info)) {
        auto trigger = std::make_shared<AttackHpRatioEventTrigger>();
        trigger->Init(record->CoolTime);
        trigger->IsAbove = record->IsAbove;
        // Compared directly with HpRatio() of the target, so it must be on the same scale. The
        // value 1 also switches on the first-hit rule in the trigger.
        trigger->HpPercent = record->HpPercent;
        return Finish(trigger, info);
    }
    if (const auto* record = Exact<AttackBossEventTriggerInfo>(info)) return CoolTimeOnly<AttackBossEventTrigger>(*record);
    return nullptr;
}

// Kinds fired by kills, heals, buffs, hits taken and used skills. This is the last group tried, so
// its null is the final answer of CreateTrigger.
std::shared_ptr<IEventTrigger> OtherPartyTrigger(Components::HasEventComponent& entity, const EventTriggerInfo& info) {
    if (const auto* record = Exact<KillEventTriggerInfo>(info)) {
        auto trigger = std::make_shared<KillEventTrigger>();
        trigger->Init(record->CoolTime);
        trigger->KillCount = record->KillCount;
        return Finish(trigger, info);
    }
    if (const auto* record = Exact<GotHealEventTriggerInfo>(info)) {
        // Receiving a heal needs hit points on the carrier; giving one, tested next, does not.
        if (dynamic_cast<Components::HasAliveComponent*>(&entity) == nullptr) return nullptr;
        return CoolTimeOnly<GotHealEventTrigger>(*record);
    }
    if (const auto* record = Exact<GiveHealEventTriggerInfo>(info)) return CoolTimeOnly<GiveHealEventTrigger>(*record);
    if (const auto* record = Exact<BuffEventTriggerInfo>(info)) {
        auto trigger = std::make_shared<BuffEventTrigger>();
        trigger->BuffId = record->BuffId;
        return Finish(trigger, info);
    }
    if (const auto* record = Exact<GotHitEventTriggerInfo>(info)) {
        auto trigger = std::make_shared<GotHitEventTrigger>();
        trigger->Init(record->CoolTime);
        trigger->HitCount = record->HitCount;
        return Finish(trigger, info);
    }
    if (const auto* record = Exact<InvokeActionEventTriggerInfo>(info)) {
        auto trigger = std::make_shared<InvokeActionEventTrigger>();
        // Init also sets the use counter to zero, so counting starts with the first matching use
        // after this.
        trigger->Init(record->ActionType, record->Count);
        return Finish(trigger, info);
    }
    if (const auto* record = Exact<InvokeStatusActionEventTriggerInfo>(info)) {
        auto trigger = std::make_shared<InvokeStatusActionEventTrigger>();
        trigger->Init(record->ActionStatusType);
        return Finish(trigger, info);
    }
    return nullptr;
}

// Accepts a null actor so that callers can hand over the result of a failed cast directly; the
// answer is then null and no action is made.
template <class TAction, class TInfo>
std::shared_ptr<IEventAction> ByActor(ActorEntity* actor, const TInfo& info) {
    if (actor == nullptr) return nullptr;
    auto action = std::make_shared<TAction>();
    action->Init(*actor, info);
    return action;
}

// Binds the action to the entity's serial instead of a reference. The cool time actions, for
// instance, look their owner up by that serial when they are invoked.
template <class TAction, class TInfo>
std::shared_ptr<IEventAction> BySerial(Entities::IEntity& entity, const TInfo& info) {
    auto action = std::make_shared<TAction>();
    action->Init(entity.Serial(), info);
    return action;
}

// Actions with a demand on their owner: being an actor, having hit points or being able to move. A
// refused owner gives null, and AnyEntityAction then finds no match either, since it doesn't list
// these kinds.
std::shared_ptr<IEventAction> ActorAction(Entities::IEntity& entity, const EventActionInfo& info) {
    auto* actor = dynamic_cast<ActorEntity*>(&entity);
    if (const auto* record = Exact<NullEventActionInfo>(info)) {
        if (actor == nullptr) return nullptr;
        auto action = std::make_shared<NullEventAction>();
        action->Init(*actor, *record);
        return action;
    }
    if (const auto* record = Exact<SummonActorEventActionInfo>(info)) {
        if (actor == nullptr) return nullptr;
        auto action = std::make_shared<SummonActorEventAction>();
        action->Init(*actor, *record);
        return action;
    }
    // Wider than the actor test: healing and the generators accept any entity with hit points,
    // whether or not it is an ActorEntity.
    const bool hasLife = dynamic_cast<Components::HasAliveComponent*>(&entity) != nullptr;
    if (const auto* record = Exact<HealMySelfEventActionInfo>(info)) return hasLife ? BySerial<HealMySelfEventAction>(entity, *record) : nullptr;
    if (const auto* record = Exact<CreateGeneratorEventActionInfo>(info)) return hasLife ? BySerial<CreateGeneratorEventAction>(entity, *record) : nullptr;
    if (const auto* record = Exact<CreateGeneratorsEventActionInfo>(info)) return hasLife ? BySerial<CreateGeneratorsEventAction>(entity, *record) : nullptr;
    // Must be an actor like the area kinds below, yet its Init takes the serial, so the test
    // stands here instead of in ByActor.
    if (const auto* record = Exact<CreateAreaAndSelfBuffEventActionInfo>(info)) {
        return actor != nullptr ? BySerial<CreateAreaAndSelfBuffEventAction>(entity, *record) : nullptr;
    }
    if (const auto* record = Exact<CreateAreaEventActionInfo>(info)) return ByActor<CreateAreaEventAction>(actor, *record);
    if (const auto* record = Exact<CreateMultiAreaEventActionInfo>(info)) return ByActor<CreateMultiAreaEventAction>(actor, *record);
    // A trap's owner needs a move component; it need not be an actor.
    if (const auto* record = Exact<CreateTrapEventActionInfo>(info)) {
        if (dynamic_cast<Components::HasMoveComponent*>(&entity) == nullptr) return nullptr;
        return BySerial<CreateTrapEventAction>(entity, *record);
    }
    return nullptr;
}

// These kinds make no demand on the entity when built and keep its serial. A new kind that needs a
// certain owner belongs in ActorAction, where the casts are made.
std::shared_ptr<IEventAction> AnyEntityAction(Entities::IEntity& entity, const EventActionInfo& info) {
    if (const auto* record = Exact<PassedCoolTimeControlEventActionInfo>(info)) return BySerial<PassedCoolTimeControlEventAction>(entity, *record);
    if (const auto* record = Exact<CoolTimeControlEventActionInfo>(info)) return BySerial<CoolTimeControlEventAction>(entity, *record);
    if (const auto* record = Exact<AttachBuffToTargetEventActionInfo>(info)) return BySerial<AttachBuffToTargetEventAction>(entity, *record);
    if (const auto* record = Exact<AttachBuffToSelfEventActionInfo>(info)) return BySerial<AttachBuffToSelfEventAction>(entity, *record);
    if (const auto* record = Exact<AttachBuffsToSelfEventActionInfo>(info)) return BySerial<AttachBuffsToSelfEventAction>(entity, *record);
    if (const auto* record = Exact<AttachBuffsToCharacterEventActionInfo>(info)) {
        return BySerial<AttachBuffsToCharacterEventAction>(entity, *record);
    }
    if (const auto* record = Exact<ActiveEventEventActionInfo>(info)) return BySerial<ActiveEventEventAction>(entity, *record);
    if (const auto* record = Exact<DeadEntityEventActionInfo>(info)) return BySerial<DeadEntityEventAction>(entity, *record);
    if (const auto* record = Exact<SuicideEntityEventActionInfo>(info)) return BySerial<SuicideEntityEventAction>(entity, *record);
    if (const auto* record = Exact<StopCoolTimeEventActionInfo>(info)) return BySerial<StopCoolTimeEventAction>(entity, *record);
    return nullptr;
}

}  // namespace

// Either record may be absent: the null pointer goes through to the builder, which answers null,
// and the event comes back empty. A trigger already built is released when its action fails.
EventData CreateEventDefault(Components::HasEventComponent& entity, const EventInfo& eventInfo) {
    std::shared_ptr<IEventTrigger> trigger = CreateTrigger(entity, eventInfo.EventTriggerInfo.get());
    if (trigger == nullptr) return {};
    std::shared_ptr<IEventAction> action = CreateAction(entity, eventInfo.EventActionInfo.get());
    if (action == nullptr) return {};
    return EventData(eventInfo.Id, std::move(trigger), std::move(action));
}

// The first group that builds something wins. The groups list different kinds, so their order
// affects the number of tests and not the result.
std::shared_ptr<IEventTrigger> CreateTrigger(Components::HasEventComponent& entity, const EventTriggerInfo* info) {
    if (info == nullptr) return nullptr;
    if (auto trigger = MonsterSkillTrigger(entity, *info)) return trigger;
    if (auto trigger = TimeTrigger(entity, *info)) return trigger;
    if (auto trigger = HpTrigger(entity, *info)) return trigger;
    if (auto trigger = AttackTrigger(*info)) return trigger;
    return OtherPartyTrigger(entity, *info);
}

// A kind not listed gives none.
std::shared_ptr<IEventAction> CreateAction(Entities::IEntity& entity, const EventActionInfo* info) {
    if (info == nullptr) return nullptr;
    if (auto action = ActorAction(entity, *info)) return action;
    return AnyEntityAction(entity, *info);
}

}  // namespace QARVO::Play::EventAction::EventFactory
