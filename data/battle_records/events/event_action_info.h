#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "data/battle_records/common/record_contracts.h"
#include "data/json/json_member.h"
#include "data/json/poly_family.h"

// The event ids on the way from the first record whose effects are listed to the current one: an
// event met again on its own path is not followed, so events that name each other end.
using VisitedEventIds = std::unordered_set<std::string>;

// What an event does when its trigger fires: the root of the event action records. The kinds join the
// family table as the event actions are built.
class EventActionInfo : public IHaveEffect {
public:
    // The key of the action's cool time; actions of one entity that share it share one cool time.
    std::string EventActionId;
    // Chance, 0 to 1, that an invocation acts.
    float Probability = 1;
    // Seconds after acting during which it does not act again.
    float CoolTime = 0;

    std::vector<std::string> EffectList() const override {
        VisitedEventIds visited;
        return EffectList(visited);
    }
    // The effect list for a walk through other event records.
    virtual std::vector<std::string> EffectList(VisitedEventIds& visited) const = 0;
    virtual std::unique_ptr<EventActionInfo> Clone() const = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("EventActionId", &EventActionInfo::EventActionId),
                          Member("Probability", &EventActionInfo::Probability), Member("CoolTime", &EventActionInfo::CoolTime)};
    }

protected:
    EventActionInfo() = default;
    EventActionInfo(const EventActionInfo&) = default;
    EventActionInfo& operator=(const EventActionInfo&) = default;
};

template <>
struct PolyFamily<EventActionInfo> {
    static const PolyFamilyTable<EventActionInfo>& Table();
};

// Plays its effect and does nothing else.
class NullEventActionInfo : public EventActionInfo {
public:
    std::string EffectId;

    using EventActionInfo::EffectList;
    std::vector<std::string> EffectList(VisitedEventIds&) const override { return {EffectId}; }
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<NullEventActionInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(), std::tuple{Member("EffectId", &NullEventActionInfo::EffectId)});
    }
};

// Switches the owner's events EventIds on and InactiveEventIds off for EventActiveTime seconds.
class ActiveEventEventActionInfo : public EventActionInfo {
public:
    float EventActiveTime = 5;
    std::shared_ptr<std::vector<std::string>> EventIds = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> InactiveEventIds = std::make_shared<std::vector<std::string>>();

    using EventActionInfo::EffectList;
    // The effects of the events switched on (the switched-off ones are not followed).
    std::vector<std::string> EffectList(VisitedEventIds& visited) const override;
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<ActiveEventEventActionInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(),
                              std::tuple{Member("EventActiveTime", &ActiveEventEventActionInfo::EventActiveTime),
                                         Member("EventIds", &ActiveEventEventActionInfo::EventIds),
                                         Member("InactiveEventIds", &ActiveEventEventActionInfo::InactiveEventIds)});
    }
};
