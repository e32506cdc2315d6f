#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/json/poly_family.h"

// When an event fires: the root of the trigger records. The kinds join the family table as the event
// triggers are built; Null is the trigger that never fires.
class EventTriggerInfo {
public:
    // Most invocations; 0 or less: no limit.
    int32_t MaxCount = -1;
    // Speech shown when the trigger fires.
    std::string Message;

    virtual ~EventTriggerInfo() = default;
    virtual std::unique_ptr<EventTriggerInfo> Clone() const = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("MaxCount", &EventTriggerInfo::MaxCount), Member("Message", &EventTriggerInfo::Message)};
    }

protected:
    EventTriggerInfo() = default;
    EventTriggerInfo(const EventTriggerInfo&) = default;
    EventTriggerInfo& operator=(const EventTriggerInfo&) = default;
};

template <>
struct PolyFamily<EventTriggerInfo> {
    static const PolyFamilyTable<EventTriggerInfo>& Table();
};

class NullEventTriggerInfo : public EventTriggerInfo {
public:
    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<NullEventTriggerInfo>(*this); }
};
