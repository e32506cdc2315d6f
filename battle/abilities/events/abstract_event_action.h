#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/abilities/events/event_contracts.h"

class ActorEntity;
class EventActionInfo;

namespace QARVO::Play::Entities {
class IEntity;
}

namespace QARVO::Play::EventAction {

// What every event action shares: the cool time recorded under EventActionId in the carrier's event
// component, the probability draw from the world's float box, and the effect message.
class AbstractEventAction : public virtual IEventAction {
public:
    std::string EventActionId;
    float CoolTime = 0;
    float Probability = 1;

    void SetContext(const EventContext& context) override { this->context = context; }
    void Invoke() override {}
    // The owner's serial.
    virtual int32_t Serial() const = 0;
    // Cooling down; always so without an EventActionId. 0 stands for the carrier's serial.
    virtual bool HasCoolTime(int32_t targetSerial);
    // Takes the next value of the world's float box.
    virtual bool IsPassProbability();
    void SetCoolTime(int32_t targetSerial);
    // Not cooling down and the draw passed; the draw is taken even while cooling down.
    bool CanInvoke(int32_t targetSerial);

protected:
    void InitBase(const EventActionInfo& info);
    // The AttachManually message that plays `effectId` on the entity.
    void SendEffect(Entities::IEntity* entity, const std::string& effectId) const;
    // The actor with the serial, else the valid owner actor of the entity registered under it.
    ActorEntity* OwnerActorOf(int32_t serial) const;
    // The entity registered under the serial, or its valid owner actor when it has one.
    Entities::IEntity* InvokerOf(int32_t serial) const;
    // Watches the world for the steps an action schedules for later.
    std::weak_ptr<int32_t> WorldToken() const;

    EventContext context;
};

}  // namespace QARVO::Play::EventAction
