/*
 * Places generators in the battle when an event fires. Both Invoke forms end in one path: the
 * owner is resolved, a target position is read from the entity passed in, and CreateAt turns each
 * chosen offset into a position and direction and creates one generator per id there. The two Init
 * methods fill the same base settings and differ in the ids they store, which the base reads back
 * through IdsToCreate.
 */
#include "battle/abilities/events/generator_event_actions.h"

#include "battle/core/components/move_component.h"
#include "battle/core/placement/calc_helper.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/generator_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/world/battle_random_stream.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/events/event_action_kinds.h"

namespace QARVO::Play::EventAction {

void AbstractGeneratorEventAction::Invoke() {
    if (context.Cache == nullptr || context.Cache->EntitySystem() == nullptr) return;
    // Without a parameter the owner takes its place, so the target becomes the owner's own
    // position.
    if (Entities::IEntity* owner = context.Cache->EntitySystem()->Get(OwnerSerial)) Invoke(owner);
}

Generator::GeneratorContext AbstractGeneratorEventAction::GetGeneratorContext() {
    // The actor is looked up from the entity in the context, not from OwnerSerial, so the two may
    // differ.
    if (context.Cache == nullptr || context.Entity == nullptr || context.Cache->ActorSystem() == nullptr) return {context.Cache, nullptr};
    return {context.Cache, context.Cache->ActorSystem()->Get(context.Entity->Serial())};
}

void AbstractGeneratorEventAction::Invoke(Entities::IEntity* param) {
    if (!CanInvoke(0)) return;
    // Stays empty when the parameter is null or has no move component; the placement is then
    // worked out without a target.
    std::optional<Vector2> target;
    GSystem::MoveSystem* moves = context.Cache->MoveSystem();
    if (param != nullptr && moves != nullptr) {
        if (const MoveComponent* move = moves->GetComponent(param->Serial())) target = move->Position();
    }
    Entities::IEntity* owner = InvokerOf(OwnerSerial);
    // Leaving here starts no cool time. CreateAt relies on this check when it fetches the owner's
    // move component.
    if (owner == nullptr || moves == nullptr || moves->GetComponent(owner->Serial()) == nullptr) return;
    // With three offsets and two ids this branch makes six generators and the other makes two.
    // Without an attribute this branch makes none, while the other still places once with no
    // offset.
    if (UseAllOffset) {
        if (Attribute != nullptr && Attribute->Offsets != nullptr) {
            for (const Action::Property::AttributeOffset& offset : *Attribute->Offsets) CreateAt(*owner, offset, target);
        }
    } else {
        std::optional<Action::Property::AttributeOffset> offset;
        if (Attribute != nullptr) offset = Attribute->GetOffset(context.Cache->Group().RandomStream(GSystem::BattleRandomStream::GeneratorOffset));
        CreateAt(*owner, offset, target);
    }
    SetCoolTime(0);
}

void AbstractGeneratorEventAction::CreateAt(Entities::IEntity& owner, const std::optional<Action::Property::AttributeOffset>& offset,
                                            std::optional<Vector2> target) {
    GSystem::ManagerCacheSystem* cache = context.Cache;
    if (cache->GeneratorSystem() == nullptr || cache->SerialSystem() == nullptr) return;
    CalculateContext placement;
    placement.Cache = cache;
    placement.IsLocal = Attribute != nullptr && Attribute->IsLocal;
    placement.Offset = offset ? &*offset : nullptr;
    placement.MoveComponent = cache->MoveSystem()->GetComponent(owner.Serial());
    placement.OwnerEntity = &owner;
    // Worked out once per offset, so the generators of all ids share it; each still gets a serial
    // of its own.
    const auto [position, direction] = CalcHelper::GetPositionAndDirection(placement, Departure, target, Vector2{}, 0);
    for (const std::string& generatorId : IdsToCreate()) {
        const int32_t serial = cache->SerialSystem()->Issue();
        cache->GeneratorSystem()->InternalCreate(serial, owner.Serial(), generatorId, position, direction, this, DamageType::Undefined);
    }
}

void CreateGeneratorEventAction::Init(int32_t ownerSerial, const CreateGeneratorEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
    Departure = info.Departure;
    UseAllOffset = info.UseAllOffset;
    Attribute = info.Attribute;
    GeneratorId = info.GeneratorId;
}

void CreateGeneratorsEventAction::Init(int32_t ownerSerial, const CreateGeneratorsEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
    Departure = info.Departure;
    UseAllOffset = info.UseAllOffset;
    Attribute = info.Attribute;
    GeneratorIds = info.GeneratorIds;
}

}  // namespace QARVO::Play::EventAction
