/*
 * Gives event tests a logger for spawns and heals and a world to which events are added as
 * records. The logger listens to the global dispatcher from its construction to its destruction
 * and writes into a CombatEventLog that it does not own. The test base turns typed triggers and
 * actions into JSON records, and tests read the attached events back through Events.
 */
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "battle/core/components/event_component.h"
#include "battle/core/systems/event_system.h"
#include "battle/support/combat_fixture.h"
#include "battle/support/event_fixture.h"
#include "data/battle_records/events/event_trigger_info.h"
#include "data/battle_records/events/events_data.h"

// Adds spawns and heals to a combat log, headed by the same frame numbers.
class SpawnAndHealLog : public QARVO::EventDisp::EventSubscriber {
public:
    explicit SpawnAndHealLog(CombatEventLog& log) : log_(log) { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    // Unregistering here keeps the global dispatcher from calling into a logger that is gone.
    ~SpawnAndHealLog() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        using QARVO::EventDisp::EventDpType;
        // Built once and shared by all loggers, which works because the handlers capture nothing
        // and receive the logger as self.
        static const QARVO::EventDisp::EventHandlerList handlers =
            QARVO::EventDisp::EventHandlerList()
                .On(EventDpType::ActorSpawn,
                    [](SpawnAndHealLog& self, std::shared_ptr<QARVO::EventDisp::OnActorSpawnParam> param) {
                        self.log_.lines.push_back(self.log_.Frame() + " ActorSpawn " + param->ActorEntity->Id);
                    })
                .On(EventDpType::ActorHeal, [](SpawnAndHealLog& self, std::shared_ptr<QARVO::EventDisp::OnHealParam> param) {
                    char line[96];
                    std::snprintf(line, sizeof line, " ActorHeal %s amount=%.3f ratio=%.3f", param->TargetActor->Id.c_str(), param->Amount,
                                  param->HpRatio);
                    self.log_.lines.push_back(self.log_.Frame() + line);
                });
        return handlers;
    }

private:
    // Must outlive this logger, so the combat log is declared first in a test.
    CombatEventLog& log_;
};

// A combat world whose tests add events records (and the actors naming them) before the store loads.
class EventWorldTest : public CombatWorldTest {
protected:
    template <class TTrigger, class TAction>
    void AddEvent(const std::string& id, TTrigger trigger, TAction action, bool active = true) {
        const auto info = MakeEventInfo(id, std::move(trigger), std::move(action), active);
        AddObject<EventInfo>("EventsDataInfo", id, "EventJson", *info);
    }
    // Needs an actor that has an event component, as the pointer is dereferenced.
    const EventComponent& Events(const ActorEntity& actor) const { return *cache->EventSystem()->GetComponent(actor); }
};
