#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/events/event_contracts.h"
#include "battle/abilities/events/event_data.h"
#include "battle/core/systems/event_system.h"
#include "data/battle_records/events/event_action_kinds.h"
#include "data/battle_records/events/event_info.h"

// An event action that only notes its invocations: the parameter's serial, or 0 for a plain one.
class RecordingEventAction : public QARVO::Play::EventAction::IParamEventAction<QARVO::Play::Entities::IEntity*> {
public:
    void SetContext(const QARVO::Play::EventAction::EventContext& context) override { this->context = context; }
    void Invoke() override { calls.push_back(0); }
    void Invoke(QARVO::Play::Entities::IEntity* param) override { calls.push_back(param != nullptr ? param->Serial() : -1); }

    QARVO::Play::EventAction::EventContext context;
    std::vector<int32_t> calls;
};

// The same without the parameter, so triggers hand it nothing and show their speech line.
class PlainRecordingEventAction : public QARVO::Play::EventAction::IEventAction {
public:
    void SetContext(const QARVO::Play::EventAction::EventContext&) override {}
    void Invoke() override { ++count; }
    int count = 0;
};

// An event record of the two halves, with the given id.
template <class TTrigger, class TAction>
std::shared_ptr<EventInfo> MakeEventInfo(const std::string& id, TTrigger trigger, TAction action, bool active = true) {
    auto info = std::make_shared<EventInfo>();
    info->Id = id;
    info->IsActive = active;
    info->EventTriggerInfo = std::make_shared<TTrigger>(std::move(trigger));
    action.EventActionId = id;
    info->EventActionInfo = std::make_shared<TAction>(std::move(action));
    return info;
}
