/*
 * Turns hit-point changes into ratios of the maximum and offers them to the event system's
 * triggers. Changes enter through OnHpChanged; an entity that joins or gains an event enters
 * through OfferFullRatio, which reads its life component and feeds the same method. Without the
 * event system nothing is offered, and without the alive system only direct calls to OnHpChanged
 * get through.
 */
#include "battle/core/systems/hp_ratio_system.h"

#include "battle/abilities/events/abstract_event_trigger.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

void HpRatioSystem::OnCreate() {
    _entitySystem = Group().FindSystem<EntitySystem>();
    _eventSystem = Group().FindSystem<EventSystem>();
    _aliveSystem = Group().FindSystem<AliveSystem>();
    if (_entitySystem != nullptr) {
        // The callback keeps a bare pointer to this system, so the system must live as long as the
        // event can be raised.
        _entitySystem->EntityAddedEvent.push_back([this](int32_t serial, Entities::IEntity* entity) {
            if (entity != nullptr) OnEntityAdded(serial, *entity);
        });
    }
}

void HpRatioSystem::OnHpChanged(Entities::IEntity& entity, float currentHp, float prevHp, float maxHp) {
    auto* carrier = dynamic_cast<Components::HasEventComponent*>(&entity);
    if (carrier == nullptr || _eventSystem == nullptr || !_eventSystem->CheckHasHpTrigger(*carrier)) return;
    // Both ratios share one maximum: falling from 60 to 30 out of 120 gives 0.25 now and 0.5
    // before.
    const EventAction::HpPercentParam param{carrier, currentHp / maxHp, prevHp / maxHp};
    _eventSystem->TryTrigger(param, &entity, EventTriggerType::HpBelowPercentEventTrigger);
    // The rising kind is offered too, so that a designed rise above a threshold fires.
    _eventSystem->TryTrigger(param, &entity, EventTriggerType::HpAbovePercentEventTrigger);
    // The interval kinds are reached only by a carrier that has already passed CheckHasHpTrigger.
    if (!_eventSystem->CheckHasHpIntervalTrigger(*carrier)) return;
    _eventSystem->TryTrigger(param, &entity, EventTriggerType::HpBelowPercentIntervalEventTrigger);
    _eventSystem->TryTrigger(param, &entity, EventTriggerType::HpAbovePercentIntervalEventTrigger);
}

void HpRatioSystem::OnEventAdded(Components::HasEventComponent& eventEntity) { OfferFullRatio(eventEntity); }

void HpRatioSystem::OnEntityAdded(int32_t /*serial*/, Entities::IEntity& entity) { OfferFullRatio(entity); }

void HpRatioSystem::OfferFullRatio(Entities::IEntity& entity) {
    if (_aliveSystem == nullptr) return;
    const AliveComponent* life = _aliveSystem->GetComponent(entity.Serial());
    // The current hit points are passed, full or not: 80 of 100 is offered as 0.8 against 0.
    if (life != nullptr) OnHpChanged(entity, life->Hp, 0, life->MaxHp);
}

}  // namespace QARVO::Play::GSystem
