#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/events/event_contracts.h"
#include "battle/core/component_managers/pooling_component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/event_component.h"
#include "battle/core/world/manual_system_group.h"

class CharacterEntity;
class EventInfo;

namespace QARVO::Play::GSystem {

class HpRatioSystem;
class ManagerCacheSystem;

// Holds the data-driven events of every entity: builds them when the event component is added, lets
// the time-driven triggers run every frame, offers the battle's moments to the triggers of one type on
// one entity, and adds and removes single events at run time.
//
// Walks tolerate actions that add or remove events or entities: they visit a snapshot of the events and
// skip those that have left the table or been switched off meanwhile.
class EventSystem : public PoolingComponentSystem<EventComponent, Components::HasEventComponent> {
public:
    using ComponentSystem::AddComponent;
    using ComponentSystem::SetContext;

    EventComponent& AddComponent(Components::HasEventComponent& entity) override;
    void SetContext(Components::HasEventComponent& entity, EventComponent& component) override;

    // Builds the event for the entity; false, storing nothing, when either half cannot be built.
    bool AddEvent(Components::HasEventComponent& entity, const EventInfo& eventInfo);
    bool AddEvent(Components::HasEventComponent& entity, std::shared_ptr<EventInfo> eventInfo);
    // Stores a built event as active; the entity must carry an event component.
    bool AddEvent(Components::HasEventComponent& entity, const EventData& eventData);
    bool RemoveEvent(Components::HasEventComponent& entity, const EventData& eventData);
    void RemoveAllEvent(Components::HasEventComponent& entity);
    bool CheckHasHpTrigger(const Components::HasEventComponent& entity) const;
    bool CheckHasHpIntervalTrigger(const Components::HasEventComponent& entity) const;

    // Offers a moment without a parameter to the entity's active triggers of the type; whether any matched.
    bool TryTrigger(Entities::IEntity* entity, EventTriggerType triggerType);
    // The same with a parameter, handed to the triggers that take a T; the others match but get nothing.
    template <class T>
    bool TryTrigger(T param, Entities::IEntity* entity, EventTriggerType triggerType) {
        return Offer(entity, triggerType, [&param](EventAction::IEventTrigger& trigger, EventAction::IEventAction& action) {
            if (auto* taking = dynamic_cast<EventAction::IParamEventTrigger<T>*>(&trigger)) taking->Invoke(param, action);
        });
    }

    // A skill of the character's container was used: its invoke-action triggers with the container,
    // then its status triggers with the container's status (Basic without a container).
    void OfferSkillUse(CharacterEntity& character, ActionType container);

    // Watched by the steps event actions schedule for later: once the world has gone they do nothing.
    std::weak_ptr<int32_t> WorldToken() const { return _alive; }

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    using OfferStep = std::function<void(EventAction::IEventTrigger&, EventAction::IEventAction&)>;
    bool Offer(Entities::IEntity* entity, EventTriggerType triggerType, const OfferStep& step);
    // Still held, with the same trigger, and active.
    static bool StillActive(const EventComponent& component, const EventData& data);

    ManagerCacheSystem* _managerCacheSystem = nullptr;
    HpRatioSystem* _hpRatioSystem = nullptr;
    std::shared_ptr<int32_t> _alive = std::make_shared<int32_t>(0);
};

}  // namespace QARVO::Play::GSystem
