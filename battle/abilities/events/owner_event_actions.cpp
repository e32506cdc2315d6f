/*
 * Carries out what an event makes its owner do: show an effect, summon, heal itself, lay a trap,
 * switch events on and off, die or start a suicide attack. Init copies the settings and Invoke
 * does the work, either at once or through the coroutine manager. Delayed callbacks capture the
 * world token, the cache and the owner's serial in place of the action itself, so they do not
 * depend on the action still existing; they test the token before using the cache and then look
 * the owner up again.
 */
#include "battle/abilities/events/owner_event_actions.h"

#include <cmath>
#include <utility>

#include "battle/core/components/alive_component.h"
#include "battle/core/components/event_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/monster_trigger_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/systems/trap_system.h"
#include "battle/core/systems/wave_system.h"
#include "battle/core/waves/iwave_condition.h"
#include "data/battle_records/events/event_action_kinds.h"
#include "foundation/coroutine_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::EventAction {

void NullEventAction::Init(ActorEntity& owner, const NullEventActionInfo& info) {
    InitBase(info);
    Owner = &owner;
    EffectId = info.EffectId;
}

// The effect is all this action does; with CanInvoke refusing, not even that is sent.
void NullEventAction::Invoke() {
    if (!CanInvoke(0)) return;
    SendEffect(Owner, EffectId);
}

void SummonActorEventAction::Init(ActorEntity& owner, const SummonActorEventActionInfo& info) {
    InitBase(info);
    Owner = &owner;
    EffectId = info.EffectId;
    ActorId = info.ActorId;
    Count = info.Count;
    Interval = info.Interval;
    RandomPos = info.RandomPos;
}

int32_t SummonActorEventAction::Serial() const { return Owner != nullptr ? Owner->Serial() : 0; }

namespace {

// Where the summons of one invocation land; a random-position step moves it for the later steps too.
struct SummonPlace {
    // Belongs with the position: both go to the spawn call, so a step that moves one has to update
    // the other.
    int32_t tileIdx = 0;
    platform::Vector3 position;
};

// Asked again at every step, so an owner that dies or begins its suicide run between two steps
// stops the summons still to come.
bool MaySummon(GSystem::ManagerCacheSystem& cache, int32_t ownerSerial, bool byOwnDeath) {
    // Summons that the owner's own death called for still come, from where it fell.
    if (byOwnDeath) return true;
    // An owner that is not a monster never passes, so its invocation summons nothing but still
    // sends the effect and sets the cool time.
    auto* monster = dynamic_cast<MonsterEntity*>(cache.ActorSystem()->Get(ownerSerial));
    if (monster == nullptr || monster->IsSuicide) return false;
    const AliveComponent* life = cache.AliveSystem()->GetComponent(*monster);
    return life != nullptr && !life->IsDead;
}

void SummonStep(GSystem::ManagerCacheSystem& cache, int32_t ownerSerial, TeamType team, const std::string& actorId, bool randomPos,
                bool byOwnDeath, SummonPlace& place) {
    if (!MaySummon(cache, ownerSerial, byOwnDeath)) return;
    // Each step draws a new tile. Without a map system the summons stay at the place taken from
    // the owner.
    if (randomPos && cache.MapSystem() != nullptr) {
        place.position = cache.MapSystem()->GetRandomTilePos();
        place.tileIdx = cache.MapSystem()->GetNearTileIndex(place.position);
    }
    // Read at each step, not at invocation, so late summons use the wave condition of their own
    // moment. Without a condition every factor is 1.0 and leaves the summoned monster's values
    // unscaled.
    const Wave::IWaveCondition* condition = cache.WaveSystem() != nullptr ? cache.WaveSystem()->WaveCondition() : nullptr;
    const auto factor = [condition](float (Wave::IWaveCondition::*read)() const) { return condition ? (condition->*read)() : 1.0f; };
    // The step does not wait for the spawn to finish, and nothing here uses its result.
    platform::FireAndForget(cache.SummonSystem()->ReserveSpawnMonster(
                                actorId, team, place.tileIdx, place.position, SummonReasonType::Wave, factor(&Wave::IWaveCondition::Scale),
                                factor(&Wave::IWaveCondition::HpBalance), factor(&Wave::IWaveCondition::SpeedBalance),
                                factor(&Wave::IWaveCondition::DamageBalance), factor(&Wave::IWaveCondition::ArmorBalance), false, -1),
                            "event summon");
}

}  // namespace

void SummonActorEventAction::Invoke() {
    if (!CanInvoke(0) || Owner == nullptr || context.Cache == nullptr) return;
    const MoveComponent* move = context.Cache->MoveSystem() != nullptr ? context.Cache->MoveSystem()->GetComponent(Owner->Serial()) : nullptr;
    // Shared so that every step works on the same place, even if the callback is copied; a
    // position moved by one step is the one the next step starts from.
    auto place = std::make_shared<SummonPlace>();
    place->tileIdx = move != nullptr ? move->CurTileIdx : 0;
    if (platform::SceneObject* object = Owner->RuntixObject()) place->position = object->GetTransform().Position();
    if (Count > 0) {
        GSystem::ManagerCacheSystem* cache = context.Cache;
        const std::weak_ptr<int32_t> world = WorldToken();
        const int32_t ownerSerial = Owner->Serial();
        const TeamType team = Owner->Team();
        auto* monster = dynamic_cast<MonsterEntity*>(Owner);
        const AliveComponent* life = context.Cache->AliveSystem() != nullptr ? context.Cache->AliveSystem()->GetComponent(*Owner) : nullptr;
        // Settled once, at invocation. If the owner is already dead now, all steps go ahead; if it
        // is alive now and dies after the first of three, the other two are dropped.
        const bool byOwnDeath = monster != nullptr && life != nullptr && life->IsDead;
        CoroutineManager::StartWaitForSecAction(
            Interval,
            [cache, world, ownerSerial, team, actorId = ActorId, randomPos = RandomPos, byOwnDeath, place] {
                // The cache is a bare pointer, so the world token has to be tested before it is
                // used.
                if (!world.expired()) SummonStep(*cache, ownerSerial, team, actorId, randomPos, byOwnDeath, *place);
            },
            Count);
    }
    // Sent once per invocation, at the owner and without waiting for the summons, even when Count
    // is zero.
    SendEffect(Owner, EffectId);
    SetCoolTime(0);
}

void HealMySelfEventAction::Init(int32_t ownerSerial, const HealMySelfEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
    HealPerMaxHp = info.HealPerMaxHp;
}

void HealMySelfEventAction::Invoke() {
    if (context.Cache == nullptr || context.Cache->EntitySystem() == nullptr || context.Cache->AliveSystem() == nullptr) return;
    auto* owner = dynamic_cast<ActorEntity*>(context.Cache->EntitySystem()->Get(OwnerSerial));
    const AliveComponent* life = owner != nullptr ? context.Cache->AliveSystem()->GetComponent(*owner) : nullptr;
    if (life == nullptr || !CanInvoke(0)) return;
    // The fraction is cut off, not rounded: a maximum of 1250 and a share of 0.25 give 312.5,
    // which heals 312.
    const float amount = std::trunc(life->MaxHp * HealPerMaxHp);
    context.Cache->AliveSystem()->Heal(owner, *owner, amount, HealReasonType::Undefined);
    SetCoolTime(0);
}

void CreateTrapEventAction::Init(int32_t ownerSerial, const CreateTrapEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
    LifeTime = info.LifeTime;
    TrapEffectId = info.TrapEffectId;
    EffectScale = info.EffectScale;
    DestroyAreaTemplate = info.DestroyAreaTemplate;
}

void CreateTrapEventAction::Invoke() {
    if (context.Cache == nullptr || context.Cache->EntitySystem() == nullptr || context.Cache->MoveSystem() == nullptr) return;
    if (context.Cache->EntitySystem()->Get(OwnerSerial) == nullptr) return;
    const MoveComponent* move = context.Cache->MoveSystem()->GetComponent(OwnerSerial);
    if (move == nullptr || !CanInvoke(0)) return;
    const Vector2 at = move->Position();
    // Issued only after all checks have passed, so a refused invocation uses up no serial.
    const int32_t serial = context.Cache->SerialSystem()->Issue();
    // The trap lies at the owner's present position with a height of zero and takes its look
    // direction. The template is passed as a bare pointer, so ownership stays with this action.
    context.Cache->TrapSystem()->SpawnTrap(serial, OwnerSerial, LifeTime, platform::Vector3{at.x, at.y, 0}, move->LookDirection(),
                                           TrapEffectId, EffectScale, DestroyAreaTemplate.get(), DamageType::Undefined);
    SetCoolTime(0);
}

void ActiveEventEventAction::Init(int32_t ownerSerial, const ActiveEventEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
    EventActiveTime = info.EventActiveTime;
    EventIds = info.EventIds;
    InactiveEventIds = info.InactiveEventIds;
}

// Swaps two sets of events for a limited time. With A to activate and B to deactivate, the first
// callback turns B off and A on, and after EventActiveTime the second turns B on and A off.
// Earlier states are not remembered: B ends up active even if it was inactive before.
void ActiveEventEventAction::Invoke() {
    ActorEntity* owner = OwnerActorOf(OwnerSerial);
    if (owner == nullptr || !CanInvoke(0)) return;
    GSystem::ManagerCacheSystem* cache = context.Cache;
    const std::weak_ptr<int32_t> world = WorldToken();
    const int32_t ownerSerial = owner->Serial();
    // Copied into the callbacks, so later changes to the lists do not reach a swap under way. A
    // missing list counts as empty.
    const auto on = EventIds ? *EventIds : std::vector<std::string>{};
    const auto off = InactiveEventIds ? *InactiveEventIds : std::vector<std::string>{};
    // The second list is set last, so an id in both lists takes its state from the second: active
    // during the swap and inactive after it.
    const auto switchEvents = [cache, world, ownerSerial](const std::vector<std::string>& first, bool firstActive,
                                                          const std::vector<std::string>& second) {
        if (world.expired()) return;
        EventComponent* events = cache->EventSystem()->GetComponent(ownerSerial);
        if (events == nullptr) return;
        events->SetActiveEvent(first, firstActive);
        events->SetActiveEvent(second, !firstActive);
    };
    CoroutineManager::StartWaitNullAction([switchEvents, on, off] { switchEvents(off, false, on); }, 1);
    CoroutineManager::StartWaitForSecAction(EventActiveTime, [switchEvents, on, off] { switchEvents(off, true, on); }, 1);
}

void DeadEntityEventAction::Init(int32_t ownerSerial, const DeadEntityEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
}

void DeadEntityEventAction::Invoke() {
    if (context.Cache == nullptr) return;
    if (ActorEntity* owner = context.Cache->ActorSystem()->Get(OwnerSerial)) {
        // The death is a routine handed to the coroutine manager, so code after this line must not
        // assume that it has finished.
        CoroutineManager::Instance().StartRoutine(
            context.Cache->AliveSystem()->OnReserveAliveDead(*owner, nullptr, nullptr, FinishReasonType::Suicide));
    }
    SetCoolTime(0);
}

void SuicideEntityEventAction::Init(int32_t ownerSerial, const SuicideEntityEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
}

void SuicideEntityEventAction::Invoke() {
    if (context.Cache == nullptr) return;
    auto* monster = dynamic_cast<MonsterEntity*>(context.Cache->ActorSystem()->Get(OwnerSerial));
    if (monster == nullptr) return;
    GSystem::ManagerCacheSystem* cache = context.Cache;
    const std::weak_ptr<int32_t> world = WorldToken();
    const int32_t serial = OwnerSerial;
    CoroutineManager::StartWaitNullAction(
        [cache, world, serial, monster] {
            // The captured monster is only compared by address until the serial is known to lead
            // to the same object. If it has been removed, or the serial now gives another actor,
            // nothing happens and the old pointer is never followed.
            if (world.expired() || cache->ActorSystem()->Get(serial) != monster || cache->MonsterTriggerSystem() == nullptr) return;
            cache->MonsterTriggerSystem()->StartSuicideAttack(*monster);
        },
        1);
    // Set as soon as the attack is scheduled, whether or not the callback later finds the monster
    // still there.
    SetCoolTime(0);
}

}  // namespace QARVO::Play::EventAction
