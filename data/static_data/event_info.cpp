/*
 * Answers whether a lobby event is open to the current player at a given time, and finds event
 * rows by id or by type. Lookups read the shared store tables and return a pointer to the row
 * itself, or nullptr. The audience test depends on the signed-in account, so the same row can be
 * open for one player and closed for another.
 */
#include "data/static_data/event_info.h"

#include <algorithm>
#include <functional>

#include "data/static_data/store_tables.h"
#include "player/my_info/my_info.h"

namespace QARVO::StaticData {
namespace {

// Without an Auth object the player counts as no newcomer, so NotNewbie events pass and Newbie
// events do not.
bool IsNewcomer() { return MyInfo::Auth() != nullptr && MyInfo::Auth()->IsNewbee(); }

const EventInfo* FirstEvent(const std::function<bool(const EventInfo&)>& matches) {
    const auto& table = StoreTables().EventInfo;
    if (!table) return nullptr;
    for (const EventInfo& row : table->GetList()) {
        if (matches(row)) return &row;
    }
    return nullptr;
}

}  // namespace

std::optional<::Period> EventShortcut::Period() const {
    const auto* event = FindRow(StoreTables().EventInfo, EventId);
    if (event == nullptr) return std::nullopt;
    return event->Period;
}

bool EventInfo::IsEnable(const ServerTime& serverTime) const {
    if (!InPeriod(serverTime.Utc)) return false;
    if (Newbie) return IsNewcomer();
    if (NotNewbie) return !IsNewcomer();
    return true;
}

bool EventInfo::IsLocked(const ServerTime& serverTime) const {
    // The End test matters only for a window whose End lies before its Start: it is not locked
    // once that End has passed.
    return Period.Start >= serverTime.Utc && Period.End >= serverTime.Utc;
}

bool EventInfo::HaveShortcut() const {
    return std::any_of(Shortcuts.begin(), Shortcuts.end(), [](const EventShortcut& entry) { return entry.ShortcutInfo.has_value(); });
}

const EventInfo* EventInfo::GetEventInfo(const std::string& eventId, bool isInPeriod, platform::DateTime utcTime) {
    const EventInfo* event = FindRow(StoreTables().EventInfo, eventId);
    // Passing false asks for a row outside its window, whether it is over or still to come.
    return event != nullptr && event->InPeriod(utcTime) == isInPeriod ? event : nullptr;
}

const EventInfo* EventInfo::GetEventInfo(::EventType eventType, bool isInPeriod, platform::DateTime utcTime) {
    return FirstEvent([&](const EventInfo& row) { return row.Type == eventType && row.InPeriod(utcTime) == isInPeriod; });
}

const EventInfo* EventInfo::GetNewbieEventInfo(const std::string& eventId) {
    const EventInfo* event = FindRow(StoreTables().EventInfo, eventId);
    return event != nullptr && event->Newbie ? event : nullptr;
}

}  // namespace QARVO::StaticData
