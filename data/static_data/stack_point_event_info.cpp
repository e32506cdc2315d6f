/*
 * Checks and links the steps of stack-point events against the event and fixed-reward tables, and
 * lists an event's steps in order. Steps hold the event id as a number while the event table is
 * keyed by text, so the id is written in decimal for lookups, and StepsOf parses the key back.
 * Step lists are not cached: each StepsOf call walks the whole table.
 */
#include "data/static_data/stack_point_event_info.h"

#include <algorithm>
#include <charconv>

#include "data/static_data/event_info.h"
#include "data/static_data/store_tables.h"

namespace QARVO::StaticData {
namespace {

const StaticData::EventInfo* EventOf(int32_t eventId) { return FindRow(StoreTables().EventInfo, std::to_string(eventId)); }

// The step of the same event right before `step`, if any.
const StackPointEventInfo* StepBefore(const StackPointEventInfo& step) {
    const auto& table = StoreTables().StackPointEventInfo;
    if (!table) return nullptr;
    const StackPointEventInfo* before = nullptr;
    // Compares SubKey instead of table position, so row order does not matter and gaps are
    // allowed: among steps 1, 2 and 5, the one before 5 is 2.
    for (const StackPointEventInfo& row : table->GetList()) {
        if (row.Id != step.Id || row.SubKey >= step.SubKey) continue;
        if (!before || row.SubKey > before->SubKey) before = &row;
    }
    return before;
}

}  // namespace

std::string StackPointEventInfo::GetReceivedIdProgressKey(const StaticData::EventInfo& eventInfo) {
    return "StackPoint_" + eventInfo.Key();
}

std::vector<const StackPointEventInfo*> StackPointEventInfo::StepsOf(const StaticData::EventInfo& eventInfo) {
    std::vector<const StackPointEventInfo*> steps;
    const auto& table = StoreTables().StackPointEventInfo;
    const std::string& id = eventInfo.Key();
    int32_t eventId = 0;
    // The whole key has to be a number in int32_t range: "12" gives 12, while "12a" stops before
    // its end and yields no steps.
    const auto parsed = std::from_chars(id.data(), id.data() + id.size(), eventId);
    if (!table || parsed.ec != std::errc() || parsed.ptr != id.data() + id.size()) return steps;
    for (const StackPointEventInfo& row : table->GetList()) {
        if (row.Id == eventId) steps.push_back(&row);
    }
    std::stable_sort(steps.begin(), steps.end(), [](const auto* a, const auto* b) { return a->SubKey < b->SubKey; });
    return steps;
}

bool StackPointEventInfo::Verify(std::string& log) const {
    log.clear();
    const StaticData::EventInfo* event = EventOf(Id);
    if (event == nullptr) {
        log = "There is no Id in EventInfo";
        return false;
    }
    if (event->Type != ::EventType::StackPoint) {
        log = "EventInfo " + event->Key() + " is not a StackPoint event";
        return false;
    }
    if (FindFixedReward(std::to_string(FixedRewardId)) == nullptr) {
        log = "There is no FixedRewardId in FixedRewardInfo: " + std::to_string(FixedRewardId);
        return false;
    }
    if (NeedPoint <= 0) {
        log = "NeedPoint must be above 0";
        return false;
    }
    // Checking the nearest lower step is enough: once each step passes, the points rise along the
    // whole event. Needs of 10, 20, 20 fail at the third.
    if (const StackPointEventInfo* before = StepBefore(*this); before && before->NeedPoint >= NeedPoint) {
        log = "NeedPoint must be above the " + std::to_string(before->NeedPoint) + " of step " + std::to_string(before->SubKey);
        return false;
    }
    return true;
}

void StackPointEventInfo::PostProcess() {
    EventInfo = EventOf(Id);
    FixedRewardInfo = FindFixedReward(std::to_string(FixedRewardId));
}

}  // namespace QARVO::StaticData
