#include <memory>

#include "battle/abilities/buffs/buff_kinds.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/manager_cache_system.h"

namespace QARVO::Play::Entities {

void InvokeEventTriggerWhenDeadBuff::OnAttach() {
    AbstractBuff::OnAttach();
    _casterEntity = GetCasterOwner();
    _casterEntitySerial = _casterEntity ? _casterEntity->Serial() : 0;
    GSystem::ManagerCacheSystem* cache = Context().Cache;
    if (!cache || !cache->AliveSystem()) return;
    // The death announcement may keep a copy of its listeners past this buff's end.
    std::weak_ptr<int32_t> alive = _alive;
    cache->AliveSystem()->AliveDeadEvent.Set(Serial(), [this, alive](IEntity& deadEntity) {
        if (!alive.expired()) OnHolderDead(deadEntity);
    });
    _subscribed = true;
}

void InvokeEventTriggerWhenDeadBuff::OnDetach() {
    // A death detaches every buff before it is announced: a holder already marked dead is told here.
    GSystem::ManagerCacheSystem* cache = Context().Cache;
    if (cache && cache->AliveSystem()) {
        const AliveComponent* life = cache->AliveSystem()->GetComponent(GetOwnerSerial());
        if (life && life->IsDead) Offer();
    }
    AbstractBuff::OnDetach();
    if (_subscribed && cache && cache->AliveSystem()) cache->AliveSystem()->AliveDeadEvent.Remove(Serial());
    _subscribed = false;
}

void InvokeEventTriggerWhenDeadBuff::OnHolderDead(IEntity& deadEntity) {
    if (deadEntity.Serial() == GetOwnerSerial()) Offer();
}

void InvokeEventTriggerWhenDeadBuff::Offer() {
    if (_offered || !Context().Cache || !Context().Owner || !_casterEntity) return;
    _offered = true;
    // The caster must still be the actor it was at attach.
    if (Context().Cache->EntitySystem()->Get(_casterEntitySerial) != _casterEntity) return;
    Context().Cache->BuffSystem()->HandOff().OfferBuffEventTrigger(*_casterEntity, *Context().Owner, BuffId);
}

}  // namespace QARVO::Play::Entities
