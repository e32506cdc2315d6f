#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/event_disp/params/action_type.h"
#include "foundation/event_disp/params/attack_attribute.h"

class ActorEntity;
class EventData;

namespace QARVO::Play::Entities {
class IEntity;
}

// The rules of the rest of the battle that buffs hand their work to. The buff system answers with
// the world's own systems; a test puts a recording stand-in in their place.
class IBuffHandOff {
public:
    virtual ~IBuffHandOff() = default;

    // A buff (attackerSerial) of the caster actor strikes the entity of defenderSerial.
    virtual void OnAttackByBuff(int32_t attackerSerial, ActorEntity* attackerOwner, int32_t defenderSerial,
                                AttackAttribute attackAttribute, int32_t damage) = 0;
    // Offers the caster's buff event triggers the holder that died with the buff on it.
    virtual void OfferBuffEventTrigger(ActorEntity& caster, QARVO::Play::Entities::IEntity& deadHolder, const std::string& buffId) = 0;
    // The next start of action `actionIndex` of the holder's container `actionType` uses area template
    // `templateIndex`, when that action switches templates.
    virtual void ReserveTemplateIndex(QARVO::Play::Entities::IEntity& holder, ActionType actionType, int32_t actionIndex,
                                      int32_t templateIndex) = 0;

    // The run-time event of events record `eventId` built for the caster; nullptr when the caster
    // carries no events or no record has the id.
    virtual std::shared_ptr<EventData> CreateEventDefault(QARVO::Play::Entities::IEntity& caster, const std::string& eventId) = 0;
    // Adds the event to the caster owner's events (skipped without one), then runs its action once,
    // handing it the holder when the action takes an entity.
    virtual void AddAndRunEvent(ActorEntity* casterOwner, const std::shared_ptr<EventData>& event,
                                QARVO::Play::Entities::IEntity& holder) = 0;
    virtual void RemoveEvent(ActorEntity& casterOwner, const std::shared_ptr<EventData>& event) = 0;
};
