/*
 * Makes areas on the field in answer to an event, and gives the owner buffs and an effect
 * alongside them. An invocation passes the gate, resolves its owner by serial, and leaves the
 * creation itself to coroutine steps that run a frame or a set delay later. A step may outlive the
 * action, so it carries copies, the shared spawner and a world token instead of using the action
 * object. Two kinds place their areas from the owner when the step runs; the third fixes its spots
 * at invocation. SetCoolTime(0) comes last, so an invocation that returns early never reaches it.
 */
#include "battle/abilities/events/area_event_actions.h"

#include <utility>

#include "battle/abilities/spawn/spawn_helpers.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/boss_monster_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/entities/trap_entity.h"
#include "battle/core/placement/calc_helper.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/trap_system.h"
#include "data/battle_records/events/event_action_kinds.h"
#include "foundation/callback_owner.h"
#include "foundation/coroutine_manager.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::EventAction {

namespace {

// A missing list reads as an empty one, so callers can loop without a null check. The empty vector
// is static because a reference to it is returned; a local one would dangle.
const std::vector<std::string>& IdsOrNone(const std::shared_ptr<std::vector<std::string>>& ids) {
    static const std::vector<std::string> none;
    return ids ? *ids : none;
}

// The held actor while it is still the one registered under its serial.
ActorEntity* LiveActor(GSystem::ManagerCacheSystem* cache, ActorEntity* actor, int32_t serial) {
    // Only the pointer's value is compared and the actor is not read, because it may already have
    // been destroyed. For the same reason callers pass the serial they saved in Init instead of
    // asking the actor for it.
    if (cache == nullptr || cache->ActorSystem() == nullptr || actor == nullptr) return nullptr;
    return cache->ActorSystem()->Get(serial) == actor ? actor : nullptr;
}

// An actor without an alive component counts as not living, as does every actor while there is no
// alive system.
bool IsLivingActor(GSystem::ManagerCacheSystem& cache, const ActorEntity& actor) {
    if (cache.AliveSystem() == nullptr) return false;
    const AliveComponent* alive = cache.AliveSystem()->GetComponent(actor.Serial());
    return alive != nullptr && !alive->IsDead;
}

}  // namespace

void EventAreaSpawner::Apply(Action::Utility::ISpawnCache& /*cache*/, AreaEntity& area, const Action::Property::AreaTemplate& areaTemplate) {
    area.ApplyTemplate(areaTemplate);
}

// Returns a copy of the position at the time of the call, so a target that moves or disappears
// later does not affect areas still waiting to be made.
std::optional<Vector2> AbstractAreaEventAction::TargetPosition(Entities::IEntity* param) const {
    if (param == nullptr || context.Cache == nullptr || context.Cache->MoveSystem() == nullptr) return std::nullopt;
    const MoveComponent* move = context.Cache->MoveSystem()->GetComponent(param->Serial());
    if (move == nullptr) return std::nullopt;
    return move->Position();
}

// The owner is both the source and the receiver of each buff. The receiver's cast is the same for
// every id, so it is done once before the loop.
void AbstractAreaEventAction::AttachBuffs(Entities::IEntity& owner, const std::vector<std::string>& buffIds) const {
    if (context.Cache == nullptr || context.Cache->BuffSystem() == nullptr) return;
    auto* holder = dynamic_cast<Components::HasBuffComponent*>(&owner);
    for (const std::string& buffId : buffIds) context.Cache->BuffSystem()->TryAttachBuff(&owner, holder, buffId);
}

// Starts one independent step per attribute: three attributes give three coroutines. The target's
// position is fixed now, while the owner's is read when each step runs.
void AbstractAreaEventAction::ScheduleAreas(int32_t ownerSerial, std::optional<Vector2> target, std::optional<float> delay) const {
    if (context.Cache == nullptr || AreaProcedures == nullptr || AreaTemplate == nullptr) return;
    GSystem::ManagerCacheSystem* cache = context.Cache;
    const std::weak_ptr<int32_t> world = WorldToken();
    for (const Action::Property::AreaAttribute& attribute : *AreaProcedures) {
        // Everything is captured by value, with no use of this, so the step still works after the
        // action is gone. The shared pointers keep the spawner and the template alive until then.
        auto step = [cache, world, spawner = _spawner, areaTemplate = AreaTemplate, attribute, departure = Departure, ownerSerial, target] {
            // The token test must stay first: cache is a raw pointer, and the short-circuit keeps
            // it from being read once the world has gone.
            if (world.expired() || cache->EntitySystem() == nullptr || cache->AreaSystem() == nullptr) return;
            // The owner is looked up again by serial, since it may have been removed during the
            // wait; in that case no area is made.
            Entities::IEntity* owner = cache->EntitySystem()->Get(ownerSerial);
            if (owner == nullptr) return;
            CalculateContext placement;
            placement.Cache = cache;
            placement.IsLocal = attribute.IsLocal;
            // Points into the step's own copy of the attribute, which lives as long as the step. A
            // pointer into AreaProcedures could dangle by now.
            placement.Offset = attribute.Offset ? &*attribute.Offset : nullptr;
            placement.MoveComponent = cache->MoveSystem() != nullptr ? cache->MoveSystem()->GetComponent(ownerSerial) : nullptr;
            placement.OwnerEntity = owner;
            const auto [position, direction] = CalcHelper::GetPositionAndDirection(placement, departure, target, Vector2{}, 0);
            const Action::Utility::CreateAreaContext create(cache->AreaSystem(), cache->SerialSystem(), areaTemplate, ownerSerial);
            Action::Utility::Area::CreateArea(create, position, direction, spawner.get(), DamageType::Undefined);
        };
        // This asks whether a delay was given, not whether it is positive: a delay of 0 still
        // takes the timed route, and only an empty one means the next frame.
        if (delay) {
            CoroutineManager::StartWaitForSecAction(*delay, std::move(step), 1, CallbackOwner(world));
        } else {
            CoroutineManager::StartWaitNullAction(std::move(step), 1, CallbackOwner(world));
        }
    }
}

void CreateAreaEventAction::Init(ActorEntity& owner, const CreateAreaEventActionInfo& info) {
    InitBase(info);
    // The pointer and the serial are kept as a pair, because LiveActor needs both to tell whether
    // the actor registered now is still this one.
    Owner = &owner;
    _ownerSerial = owner.Serial();
    Departure = info.Departure;
    AreaTemplate = info.AreaTemplate;
    AreaProcedures = info.AreaProcedures;
    EffectId = info.EffectId;
    StartingBuffIds = info.StartingBuffIds;
}

// With no other party given, the owner stands in as the parameter, so the target position is the
// owner's own.
void CreateAreaEventAction::Invoke() {
    if (ActorEntity* owner = LiveActor(context.Cache, Owner, _ownerSerial)) Invoke(owner);
}

void CreateAreaEventAction::Invoke(Entities::IEntity* param) {
    if (!CanInvoke(0)) return;
    const std::optional<Vector2> target = TargetPosition(param);
    // Checked here as well because a caller can come straight to this overload with a parameter,
    // without the check in the plain one.
    if (LiveActor(context.Cache, Owner, _ownerSerial) == nullptr) return;
    Entities::IEntity* owner = InvokerOf(_ownerSerial);
    if (owner == nullptr) return;
    // The buffs are attached during this call, while the areas wait for a later step, so the
    // attempts to attach come before any area is made.
    AttachBuffs(*owner, IdsOrNone(StartingBuffIds));
    ScheduleAreas(owner->Serial(), target, std::nullopt);
    SendEffect(owner, EffectId);
    SetCoolTime(0);
}

void CreateAreaAndSelfBuffEventAction::Init(int32_t ownerSerial, const CreateAreaAndSelfBuffEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
    Departure = info.Departure;
    AreaTemplate = info.AreaTemplate;
    AreaProcedures = info.AreaProcedures;
    AreaDelayTime = info.AreaDelayTime;
    EffectId = info.EffectId;
    BuffIds = info.BuffIds;
}

// The owner is looked up in the entity system by serial alone, so it need not be an actor, unlike
// in the kinds that hold an ActorEntity pointer.
void CreateAreaAndSelfBuffEventAction::Invoke() {
    if (context.Cache == nullptr || context.Cache->EntitySystem() == nullptr) return;
    if (Entities::IEntity* owner = context.Cache->EntitySystem()->Get(OwnerSerial)) Invoke(owner);
}

void CreateAreaAndSelfBuffEventAction::Invoke(Entities::IEntity* param) {
    if (!CanInvoke(0)) return;
    const std::optional<Vector2> target = TargetPosition(param);
    Entities::IEntity* owner = InvokerOf(OwnerSerial);
    // An owner without a move component stops the invocation before anything is scheduled,
    // attached or sent, and before the cool time restarts.
    if (owner == nullptr || context.Cache->MoveSystem() == nullptr || context.Cache->MoveSystem()->GetComponent(owner->Serial()) == nullptr) {
        return;
    }
    // With AreaDelayTime 1.5 the buffs below are tried at once and the areas follow 1.5 seconds
    // later, placed from where the owner is by then but with the target position read above.
    ScheduleAreas(owner->Serial(), target, AreaDelayTime);
    AttachBuffs(*owner, IdsOrNone(BuffIds));
    SendEffect(owner, EffectId);
    SetCoolTime(0);
}

void CreateMultiAreaEventAction::Init(ActorEntity& owner, const CreateMultiAreaEventActionInfo& info) {
    InitBase(info);
    Owner = &owner;
    _ownerSerial = owner.Serial();
    Type = info.Type;
    AreaTemplate = info.AreaTemplate;
    EffectId = info.EffectId;
    StartingBuffIds = info.StartingBuffIds;
}

void CreateMultiAreaEventAction::Invoke() {
    if (ActorEntity* owner = LiveActor(context.Cache, Owner, _ownerSerial)) Invoke(owner);
}

// Needs a non-null context.Cache, which it dereferences unchecked. Although const, it is no pure
// query: for Traps it triggers and removes the owner's traps, so a second call would not find them
// again.
std::vector<CreateMultiAreaEventAction::Spot> CreateMultiAreaEventAction::Spots(int32_t ownerSerial) const {
    std::vector<Spot> spots;
    GSystem::ManagerCacheSystem& cache = *context.Cache;
    GSystem::ActorSystem* actors = cache.ActorSystem();
    const auto addMembers = [&](const auto& table) {
        for (const auto& [serial, member] : table) {
            // The position is taken from the scene object, so a living member that has none yields
            // no spot.
            if (!IsLivingActor(cache, *member) || member->RuntixObject() == nullptr) continue;
            const platform::Vector3 at = member->RuntixObject()->GetTransform().Position();
            spots.push_back({{at.x, at.y}, member->Angle()});
        }
    };
    switch (Type) {
        case MultiAreaActionType::AllCharacter:
            if (actors != nullptr) addMembers(actors->AllCharacters());
            break;
        case MultiAreaActionType::AllNormalMonster:
            if (actors != nullptr) addMembers(actors->AllNormalMonsters());
            break;
        case MultiAreaActionType::BossMonster:
            if (actors != nullptr) addMembers(actors->AllBossMonsters());
            break;
        case MultiAreaActionType::AllMonster:
            if (actors != nullptr) addMembers(actors->AllMonsters());
            break;
        case MultiAreaActionType::Traps: {
            GSystem::TrapSystem* traps = cache.TrapSystem();
            const auto* table = traps != nullptr ? traps->Traps().Find(ownerSerial) : nullptr;
            // No traps means no spots, and the removal below is skipped too.
            if (table == nullptr || table->Empty()) break;
            for (const auto& [serial, trap] : *table) {
                trap->SetTrigger(true);
                spots.push_back({{trap->Position.x, trap->Position.y}, trap->Angle});
            }
            // Removal waits until the loop has ended, because it would change the table being
            // walked. The spots hold copies of position and angle, so they do not need the traps
            // any more.
            traps->RemoveTraps(ownerSerial);
            break;
        }
        // An Undefined type gives no spots, yet the caller still attaches its buffs, sends the
        // effect and restarts the cool time.
        default:
            break;
    }
    return spots;
}

// The parameter is ignored because the places come from the group or the traps, not from the other
// party.
void CreateMultiAreaEventAction::Invoke(Entities::IEntity* /*param*/) {
    if (!CanInvoke(0) || LiveActor(context.Cache, Owner, _ownerSerial) == nullptr) return;
    Entities::IEntity* owner = InvokerOf(_ownerSerial);
    if (owner == nullptr) return;
    if (context.Cache->BuffSystem() != nullptr) {
        auto* holder = dynamic_cast<Components::HasBuffComponent*>(owner);
        for (const std::string& buffId : IdsOrNone(StartingBuffIds)) context.Cache->BuffSystem()->TryAttachBuff(owner, holder, buffId);
    }
    const int32_t ownerSerial = owner->Serial();
    GSystem::ManagerCacheSystem* cache = context.Cache;
    const std::weak_ptr<int32_t> world = WorldToken();
    // Spots are gathered once, now, and each gets its own step: four living characters give four
    // areas at the places they held at invocation, even if they move before the next frame.
    for (const Spot& spot : Spots(ownerSerial)) {
        CoroutineManager::StartWaitNullAction(
            [cache, world, spawner = _spawner, areaTemplate = AreaTemplate, ownerSerial, spot] {
                // The token is again tested before cache is touched. The owner is not looked up
                // here, since the spot is already fixed and only its serial is passed on.
                if (world.expired() || areaTemplate == nullptr || cache->AreaSystem() == nullptr) return;
                const Action::Utility::CreateAreaContext create(cache->AreaSystem(), cache->SerialSystem(), areaTemplate, ownerSerial);
                Action::Utility::Area::CreateArea(create, spot.Position, spot.Angle, spawner.get(), DamageType::Undefined);
            },
            1, CallbackOwner(world));
    }
    SendEffect(owner, EffectId);
    SetCoolTime(0);
}

}  // namespace QARVO::Play::EventAction
