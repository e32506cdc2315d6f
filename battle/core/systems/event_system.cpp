/*
 * Stores each carrier's events in its EventComponent and runs them in two ways: every frame for
 * triggers that need updating, and on request for triggers of a given type. Both ways first copy
 * the matching events and only then run them, checking each again just before its turn, because an
 * action may add or remove events or carriers. While CrowdControl_CancelEvent is set on a
 * component, its events are neither collected nor run.
 */
#include "battle/core/systems/event_system.h"

#include <utility>

#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/hp_ratio_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "data/battle_records/actions/action_container_info.h"
#include "data/battle_records/events/event_info.h"

namespace QARVO::Play::GSystem {

void EventSystem::OnCreate() {
    PoolingComponentSystem::OnCreate();
    _managerCacheSystem = Group().FindSystem<ManagerCacheSystem>();
    _hpRatioSystem = Group().FindSystem<HpRatioSystem>();
}

EventComponent& EventSystem::AddComponent(Components::HasEventComponent& entity) {
    // The base call has to come first because AddEvent finds the component through GetComponent,
    // and the context is set before the first event is added.
    EventComponent& component = PoolingComponentSystem::AddComponent(entity);
    SetContext(entity, component);
    for (const EventInfo* info : entity.GetEventInfos()) {
        // The result is ignored, so an event that is refused does not keep the following ones from
        // being added.
        if (info != nullptr) AddEvent(entity, *info);
    }
    return component;
}

void EventSystem::SetContext(Components::HasEventComponent& entity, EventComponent& component) {
    EventAction::EventContext context;
    context.Cache = _managerCacheSystem;
    context.Entity = &entity;
    component.InitContext(context);
}

bool EventSystem::AddEvent(Components::HasEventComponent& entity, const EventInfo& eventInfo) {
    EventComponent* component = GetComponent(entity);
    if (component == nullptr) return false;
    EventData data = entity.CreateEvent(eventInfo);
    // Incomplete data is refused before the component or the HP system hears of it.
    if (!data.IsComplete()) return false;
    component->AddEvent(data, eventInfo.IsActive);
    // The HP system is told only once the component holds the event.
    if (_hpRatioSystem != nullptr) _hpRatioSystem->OnEventAdded(entity);
    return true;
}

bool EventSystem::AddEvent(Components::HasEventComponent& entity, std::shared_ptr<EventInfo> eventInfo) {
    // A null pointer counts as a refusal, and the info is only read during the call.
    return eventInfo != nullptr && AddEvent(entity, *eventInfo);
}

bool EventSystem::AddEvent(Components::HasEventComponent& entity, const EventData& eventData) {
    EventComponent* component = GetComponent(entity);
    if (component == nullptr || !eventData.IsComplete()) return false;
    // Ready-made data starts active, whereas the overload taking an EventInfo follows its IsActive
    // flag.
    component->AddEvent(eventData, true);
    if (_hpRatioSystem != nullptr) _hpRatioSystem->OnEventAdded(entity);
    return true;
}

bool EventSystem::RemoveEvent(Components::HasEventComponent& entity, const EventData& eventData) {
    EventComponent* component = GetComponent(entity);
    if (component == nullptr || !eventData.IsComplete()) return false;
    component->RemoveEvent(eventData);
    // True means the request reached the component, not that the event was held.
    return true;
}

void EventSystem::RemoveAllEvent(Components::HasEventComponent& entity) {
    if (EventComponent* component = GetComponent(entity)) component->RemoveAllEvent();
}

bool EventSystem::CheckHasHpTrigger(const Components::HasEventComponent& entity) const {
    const EventComponent* component = GetComponent(entity);
    return component != nullptr && component->HasHpTrigger;
}

bool EventSystem::CheckHasHpIntervalTrigger(const Components::HasEventComponent& entity) const {
    const EventComponent* component = GetComponent(entity);
    return component != nullptr && component->HasHpIntervalTriggers;
}

bool EventSystem::StillActive(const EventComponent& component, const EventData& data) {
    const EventComponent::Entry* entry = component.Datas().Find(data.Id);
    // The trigger is compared as well as the id: if event 7 was removed and a new one added under
    // 7 with another trigger, the old copy no longer counts as active.
    return entry != nullptr && entry->Active && entry->Data.EventTrigger == data.EventTrigger;
}

void EventSystem::OnUpdate(float dt) {
    // Serials and copied data are collected here, so the component table is not being walked while
    // triggers run.
    std::vector<std::pair<int32_t, EventData>> due;
    Components().ForEach([&due](Components::HasEventComponent& entity, const EventComponent& component) {
        if (component.CrowdControl_CancelEvent) return;
        for (const auto& [id, entry] : component.Datas()) {
            if (entry.Active && entry.Data.EventTrigger && entry.Data.EventTrigger->NeedUpdate()) due.emplace_back(entity.Serial(), entry.Data);
        }
    });
    for (const auto& [serial, data] : due) {
        const EventComponent* component = GetComponent(serial);
        // If the first carrier's action removes the second carrier, the second lookup gives null
        // and its event is skipped.
        if (component == nullptr || component->CrowdControl_CancelEvent || !StillActive(*component, data)) continue;
        data.EventTrigger->OnUpdate(*data.EventAction, dt);
    }
}

bool EventSystem::TryTrigger(Entities::IEntity* entity, EventTriggerType triggerType) {
    // The result tells whether a matching active event was found, as Offer defines it.
    return Offer(entity, triggerType,
                 [](EventAction::IEventTrigger& trigger, EventAction::IEventAction& action) { trigger.Invoke(action); });
}

void EventSystem::OfferSkillUse(CharacterEntity& character, ActionType container) {
    TryTrigger(container, &character, EventTriggerType::InvokeActionEventTrigger);
    const ActionContainerInfo* info = character.FindActionContainerInfo(container);
    // Both offers are made whatever the first one returns. A container without info counts as
    // Basic, so the status trigger is still offered.
    TryTrigger(info != nullptr ? info->ActionStatusType : ActionStatusType::Basic, &character, EventTriggerType::InvokeStatusActionEventTrigger);
}

bool EventSystem::Offer(Entities::IEntity* entity, EventTriggerType triggerType, const OfferStep& step) {
    auto* carrier = dynamic_cast<Components::HasEventComponent*>(entity);
    EventComponent* component = carrier != nullptr ? GetComponent(*carrier) : nullptr;
    if (component == nullptr || component->CrowdControl_CancelEvent) return false;
    std::vector<EventData> matching;
    for (const auto& [id, entry] : component->Datas()) {
        if (entry.Active && entry.Data.EventTrigger && entry.Data.EventTrigger->GetTypeEnum() == triggerType) matching.push_back(entry.Data);
    }
    // The serial is read before any action runs, so the loop can look the carrier up again without
    // touching the entity pointer.
    const int32_t serial = entity->Serial();
    for (const EventData& data : matching) {
        // An earlier action may have removed the carrier's events, or the carrier itself.
        const EventComponent* current = GetComponent(serial);
        if (current == nullptr || current->CrowdControl_CancelEvent || !StillActive(*current, data)) continue;
        step(*data.EventTrigger, *data.EventAction);
    }
    // True even when every match was skipped in the loop: two matches of which the first removes
    // the second still give true.
    return !matching.empty();
}

}  // namespace QARVO::Play::GSystem
