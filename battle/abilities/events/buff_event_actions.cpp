/*
 * Attaches buffs through the buff system's TryAttachBuff, with the action's owner as the source.
 * The kinds differ in the receiver: the entity handed in, the owner itself, or characters picked
 * by ChooseCharacters. The first three ask CanInvoke(0) and then resolve the owner with InvokerOf,
 * while the last looks the owner up directly without asking the gate. SetCoolTime(0) follows the
 * attempts whatever TryAttachBuff returned.
 */
#include "battle/abilities/events/buff_event_actions.h"

#include "battle/abilities/events/character_targets.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/manager_cache_system.h"

namespace QARVO::Play::EventAction {
namespace {

// A null list becomes a static empty one, so the returned reference stays valid and the loops
// simply do nothing.
const std::vector<std::string>& Ids(const std::shared_ptr<std::vector<std::string>>& ids) {
    static const std::vector<std::string> none;
    return ids ? *ids : none;
}

// Whether the target's hit points meet the condition; a target without hit points meets none.
bool MeetsHpCondition(const TargetHpRatioEventActionConditionInfo& condition, const Entities::IEntity& target,
                      const EventContext& context) {
    if (context.Cache == nullptr || context.Cache->AliveSystem() == nullptr) return false;
    const AliveComponent* life = context.Cache->AliveSystem()->GetComponent(target.Serial());
    return life != nullptr && condition.IsConditionMatch(life->HpRatio());
}

}  // namespace

void AttachBuffToTargetEventAction::Init(int32_t ownerSerial, const AttachBuffToTargetEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
    BuffIds = info.BuffIds;
    InvokeCondition = info.InvokeCondition;
}

// The owner is handed on as the parameter, which makes it both source and receiver, and the
// condition is then tested on its own hit points.
void AttachBuffToTargetEventAction::Invoke() {
    if (context.Cache == nullptr || context.Cache->EntitySystem() == nullptr) return;
    if (Entities::IEntity* owner = context.Cache->EntitySystem()->Get(OwnerSerial)) Invoke(owner);
}

void AttachBuffToTargetEventAction::Invoke(Entities::IEntity* param) {
    if (!CanInvoke(0)) return;
    Entities::IEntity* invoker = InvokerOf(OwnerSerial);
    if (invoker == nullptr || param == nullptr) return;
    auto* holder = dynamic_cast<Components::HasBuffComponent*>(param);
    GSystem::BuffSystem* buffs = context.Cache->BuffSystem();
    // The receiver must be able to hold buffs and have a buff component registered. Testing this
    // before the loop means that an unfit target costs no cool time.
    if (holder == nullptr || buffs == nullptr || buffs->GetComponent(*holder) == nullptr) return;
    for (const std::string& buffId : Ids(BuffIds)) {
        // The condition is read afresh for each id, so a buff that changes the target's hit points
        // counts for the ids after it. If the first of three buffs moves the ratio out of the
        // condition, the other two are skipped.
        if (InvokeCondition && !MeetsHpCondition(*InvokeCondition, *param, context)) continue;
        buffs->TryAttachBuff(invoker, holder, buffId);
        // Inside the loop on purpose of effect: the cool time restarts only if at least one buff
        // was tried, not when the list is empty or the condition fails for every id.
        SetCoolTime(0);
    }
}

void AttachBuffToSelfEventAction::Init(int32_t ownerSerial, const AttachBuffToSelfEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
    BuffId = info.BuffId;
}

void AttachBuffToSelfEventAction::Invoke() {
    if (!CanInvoke(0)) return;
    Entities::IEntity* invoker = InvokerOf(OwnerSerial);
    if (invoker == nullptr) return;
    context.Cache->BuffSystem()->TryAttachBuff(invoker, dynamic_cast<Components::HasBuffComponent*>(invoker), BuffId);
    SetCoolTime(0);
}

void AttachBuffsToSelfEventAction::Init(int32_t ownerSerial, const AttachBuffsToSelfEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
    BuffIds = info.BuffIds;
}

void AttachBuffsToSelfEventAction::Invoke() {
    if (!CanInvoke(0)) return;
    Entities::IEntity* invoker = InvokerOf(OwnerSerial);
    if (invoker == nullptr) return;
    auto* holder = dynamic_cast<Components::HasBuffComponent*>(invoker);
    for (const std::string& buffId : Ids(BuffIds)) context.Cache->BuffSystem()->TryAttachBuff(invoker, holder, buffId);
    // Outside the loop, unlike in the target kind, so the cool time restarts even when the list is
    // empty.
    SetCoolTime(0);
}

void AttachBuffsToCharacterEventAction::Init(int32_t ownerSerial, const AttachBuffsToCharacterEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
    CharacterTargetType = info.CharacterTargetType;
    RandomCount = info.RandomCount;
    BuffIds = info.BuffIds;
}

void AttachBuffsToCharacterEventAction::Invoke() {
    if (context.Cache == nullptr || context.Cache->EntitySystem() == nullptr || context.Cache->BuffSystem() == nullptr) return;
    GSystem::BuffSystem& buffs = *context.Cache->BuffSystem();
    Entities::IEntity* owner = context.Cache->EntitySystem()->Get(OwnerSerial);
    // Handled apart because ChooseCharacters searches only the character table and would miss an
    // owner that is not a character. The leading :: is needed, since the member of the same name
    // hides the enum.
    if (CharacterTargetType == ::CharacterTargetType::Owner) {
        for (const std::string& buffId : Ids(BuffIds)) buffs.TryAttachBuff(owner, dynamic_cast<Components::HasBuffComponent*>(owner), buffId);
        SetCoolTime(0);
        return;
    }
    // The choice is made once per invocation, so every buff goes to the same characters: a
    // RandomCount of 2 with three ids makes six attempts on two characters, not on six separate
    // draws.
    for (CharacterEntity* character : ChooseCharacters(*context.Cache, CharacterTargetType, RandomCount, OwnerSerial)) {
        for (const std::string& buffId : Ids(BuffIds)) buffs.TryAttachBuff(owner, character, buffId);
    }
    SetCoolTime(0);
}

}  // namespace QARVO::Play::EventAction
