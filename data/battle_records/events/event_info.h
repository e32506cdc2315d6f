#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "data/battle_records/events/event_action_info.h"
#include "data/battle_records/events/event_trigger_info.h"
#include "data/json/json_member.h"

// A designed reaction of a battle entity: a trigger (when) and an event action (what). Its Id is the
// key of the event in an entity's event table and the id by which actions switch it on and off.
class EventInfo {
public:
    std::string Id;
    // Whether the event starts active when it is added to an entity.
    bool IsActive = true;
    std::shared_ptr<::EventTriggerInfo> EventTriggerInfo;
    std::shared_ptr<::EventActionInfo> EventActionInfo;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Id", &EventInfo::Id), Member("IsActive", &EventInfo::IsActive),
                          Member("EventTriggerInfo", &EventInfo::EventTriggerInfo),
                          Member("EventActionInfo", &EventInfo::EventActionInfo)};
    }
};
