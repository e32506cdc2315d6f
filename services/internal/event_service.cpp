/*
 * Walks the event table to decide which counters a raised base key feeds, and which counters and
 * state documents go once an event ends. SetProgressKey fills both the feeding and the removal
 * table, so an event's counters are removed under the same keys they were raised under. The
 * feeding table is static and kept between calls, the removal table is computed for each call, and
 * deletions go through the caller's batch.
 */
#include "services/internal/event_service.h"

#include <algorithm>
#include <memory>

#include "foundation/time/server_time.h"
#include "cloud/tabulon_manager.h"
#include "data/store/static_info.h"
#include "platform/core/enum_reflection.h"
#include "player/db/game_event.h"
#include "player/my_info/my_info.h"
#include "services/internal/progress_service.h"

namespace QARVO::Server::InternalService {

namespace {

template <class Visit>
void ForEachEvent(Visit visit) {
    const auto& table = StaticInfo::Instance().EventInfo;
    if (!table) return;
    for (const auto& eventInfo : table->GetList()) visit(eventInfo);
}

}  // namespace

const ProgressKeyTable& EventService::GetAddEventProgressKey(const ServerTime& clock) {
    // An empty table counts as unbuilt, so while no event contributes a key each call walks the
    // event list again; once filled, the clock is ignored until a clear.
    if (!InPeriodEventProgressKeys.Empty()) return InPeriodEventProgressKeys;
    ProgressKeyTable table;
    ForEachEvent([&](const StaticData::EventInfo& eventInfo) {
        if (eventInfo.InPeriod(clock.Utc)) SetProgressKey(eventInfo, table);
    });
    InPeriodEventProgressKeys = std::move(table);
    return InPeriodEventProgressKeys;
}

ProgressKeyTable EventService::GetRemoveEventProgressKey(const ServerTime& clock) {
    ProgressKeyTable table;
    // Without a signed-in player this is false, so newcomer events count as over even inside their
    // window.
    const bool newbie = MyInfo::Auth() && MyInfo::Auth()->IsNewbee();
    ForEachEvent([&](const StaticData::EventInfo& eventInfo) {
        if ((eventInfo.Newbie && !newbie) || !eventInfo.InPeriod(clock.Utc)) SetProgressKey(eventInfo, table);
    });
    return table;
}

void EventService::SetProgressKey(const StaticData::EventInfo& eventInfo, ProgressKeyTable& progressKeys) {
    if (!eventInfo.BaseProgressKey.empty()) AddKey(progressKeys, eventInfo.BaseProgressKey, eventInfo.GetProgressKey());
    const auto* achievements = StaticInfo::Instance().AchievementEventInfos().Find(eventInfo.Key());
    if (achievements == nullptr) return;
    for (const auto* achievement : *achievements) AddKey(progressKeys, achievement->BaseProgressKey, achievement->GetProgressKey());
}

void EventService::AddKey(ProgressKeyTable& progressKeys, const std::string& baseProgressKey, const std::string& progressKey) {
    auto& keys = progressKeys.GetOrAdd(baseProgressKey);
    // LogAndProgress::Execute adds the amount once per listed key, so a key listed twice would
    // turn 5 into 10.
    if (std::find(keys.begin(), keys.end(), progressKey) == keys.end()) keys.push_back(progressKey);
}

void EventService::ResetEventProgress(TabulonBatch& batch, const ServerTime& clock) {
    std::vector<std::string> keys;
    for (const auto& [base, listed] : GetRemoveEventProgressKey(clock)) keys.insert(keys.end(), listed.begin(), listed.end());
    // Makes the next GetAddEventProgressKey call rebuild with its own clock, which picks up events
    // started since.
    InPeriodEventProgressKeys.Clear();
    ProgressService::ResetProgress(batch, keys);
}

void EventService::RemoveGameEvent(TabulonBatch& batch, const ServerTime& clock) {
    TabulonCRUD::Models<Model::DB::GameEvent> over;
    ForEachEvent([&](const StaticData::EventInfo& eventInfo) {
        if (!eventInfo.IsEnable(clock)) over.push_back(std::make_shared<Model::DB::GameEvent>(eventInfo.Key()));
    });
    // With no event over, the batch is left untouched.
    if (!over.empty()) TabulonManager::Instance().AddDelListBatch(&batch, &over);
}

std::vector<std::string> EventService::GetStackEventProgressKey(bool isInPeriod, const ServerTime& clock) {
    const auto* eventInfo = StaticData::EventInfo::GetEventInfo(platform::EnumToString(::EventType::StackPoint), isInPeriod, clock.Utc);
    if (eventInfo == nullptr) return {};
    return {"StackPoint_" + eventInfo->Key()};
}

}  // namespace QARVO::Server::InternalService
