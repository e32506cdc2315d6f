/*
 * Waits for a stack to fill, then swaps it for something else: another buff, or one run of the
 * caster's event. Each attach asks the holder's component whether its key has reached the most
 * stacks, and the attach that finds it so acts for the whole stack. With a limit of 3, the first
 * two attaches stop at that check and the third clears all three.
 */
#include <vector>

#include "battle/abilities/buffs/buff_kinds.h"
#include "battle/core/components/buff_component.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/manager_cache_system.h"

namespace QARVO::Play::Entities {
namespace {

// Detaches every held buff of the key, by serial, the asking one included.
void DetachStack(GSystem::BuffSystem& buffs, const BuffComponent& component, const BuffKey& key) {
    // Serials are gathered first, so that the detaching does not change the buff list while this
    // loop walks it.
    std::vector<int32_t> serials;
    for (const auto& [serial, buff] : component.Buffs()) {
        if (buff->GetBuffKey() == key) serials.push_back(serial);
    }
    buffs.OnDetachBuffMultipleCommand(serials);
}

}  // namespace

void AttachBuffWhenMaxStackBuff::OnAttach() {
    AbstractBuff::OnAttach();
    GSystem::ManagerCacheSystem* cache = Context().Cache;
    if (!cache) return;
    GSystem::BuffSystem& buffs = *cache->BuffSystem();
    const BuffComponent* component = buffs.GetComponent(GetOwnerSerial());
    if (!component || !component->IsMaxStackCount(Key)) return;
    // Both are read before the stack, this buff included, goes.
    IEntity* invoker = cache->EntitySystem()->Get(CasterSerial);
    IEntity* holder = Context().Owner;
    DetachStack(buffs, *component, Key);
    buffs.TryAttachBuff(invoker, dynamic_cast<Components::HasBuffComponent*>(holder), AttachBuffId);
}

void ActiveEventWhenMaxStackBuff::OnAttach() {
    AbstractBuff::OnAttach();
    GSystem::ManagerCacheSystem* cache = Context().Cache;
    if (!cache || !Context().Owner) return;
    GSystem::BuffSystem& buffs = *cache->BuffSystem();
    _buffComponent = buffs.GetComponent(GetOwnerSerial());
    if (!_buffComponent || !_buffComponent->IsMaxStackCount(Key) || _isActiveEvent) return;
    // Marks this buff as the one that ran its event, which OnDetach relies on.
    _isActiveEvent = true;
    // Must come before the stack goes, since this buff's OnDetach takes the event out again.
    buffs.HandOff().AddAndRunEvent(GetCasterOwner(), EventData, *Context().Owner);
    DetachStack(buffs, *_buffComponent, Key);
}

void ActiveEventWhenMaxStackBuff::OnDetach() {
    AbstractBuff::OnDetach();
    GSystem::ManagerCacheSystem* cache = Context().Cache;
    // The other buffs of the stack never added their events, so they have nothing to remove.
    if (!cache || !_isActiveEvent) return;
    if (ActorEntity* casterOwner = GetCasterOwner()) cache->BuffSystem()->HandOff().RemoveEvent(*casterOwner, EventData);
}

}  // namespace QARVO::Play::Entities
