/*
 * Moves progress counts in two stages that share the request's LogAndProgress. MoneyChange and
 * UseMaterial only note deltas there, while SetAll and SetRewardValueAll take a finished set of
 * changes and bring it to the cached counters through Apply. ResetProgress goes the other way and
 * drops counters from the cache. The cache changes at once, but the batch is only filled here, so
 * the caller still has to commit it.
 */
#include "services/internal/progress_service.h"

#include <memory>

#include "cloud/tabulon_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/reward_params.h"
#include "player/my_info/my_info.h"
#include "services/internal/progress_key.h"

namespace QARVO::Server::InternalService {

namespace {

using Model::DB::Progress;

// An empty list sends no event, so a call that changed nothing stays silent.
void SendChanged(std::vector<std::string> keys) {
    if (keys.empty()) return;
    auto param = std::make_shared<EventDisp::OnProgressChangedParam>();
    param->ChangedProcessKey = std::move(keys);
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnProgressChanged, param);
}

// Adds each delta to the field of the cached counter (a new counter when none is cached) and queues it.
void Apply(TabulonBatch& batch, const LogAndProgress::Changes& changes, uint64_t Progress::*field) {
    auto& tabulon = TabulonManager::Instance();
    std::vector<std::string> changed;
    for (const auto& [key, delta] : changes) {
        // Find gives a pointer to the cached shared pointer, so both the entry and what it holds
        // are tested; an entry holding null is treated as absent and replaced.
        auto* cached = MyInfo::Progresses().Find(key);
        std::shared_ptr<Progress> progress;
        if (cached != nullptr && *cached) {
            // The cached object is changed in place, so other holders of it see the new count. The
            // addition is unsigned and wraps: a delta of 2^64-2 takes a count of 10 down to 8.
            progress = *cached;
            (*progress).*field += delta;
        } else {
            progress = std::make_shared<Progress>(key, 0);
            (*progress).*field = delta;
            MyInfo::Progresses().Set(key, progress);
        }
        tabulon.AddSetBatch(&batch, progress);
        changed.push_back(key);
    }
    // Sent once after the loop, when the cache already holds the deltas of the whole set.
    SendChanged(std::move(changed));
}

}  // namespace

void ProgressService::SetAll(TabulonBatch& batch, const LogAndProgress::Changes& changes) {
    Apply(batch, changes, &Progress::Value);
}

void ProgressService::SetRewardValueAll(TabulonBatch& batch, const LogAndProgress::Changes& changes) {
    Apply(batch, changes, &Progress::RewardedValue);
}

void ProgressService::MoneyChange(MoneyType type, int64_t value, bool isGain, LogAndProgress& logAndProgress) {
    logAndProgress.MoneyChange(type, value, isGain);
}

// A zero count returns before the key lookup, so it leaves no entry in the changes.
void ProgressService::UseMaterial(std::string_view material, int32_t value, LogAndProgress& logAndProgress) {
    if (value == 0) return;
    const auto keys = ProgressKey::GetUseMaterialKeys(material);
    if (!keys) return;
    // The count as the counters add it: a negative count wraps, as it always has.
    logAndProgress.AddChangeProgress(*keys, static_cast<uint64_t>(static_cast<int64_t>(value)));
}

void ProgressService::ResetProgress(TabulonBatch& batch, const std::vector<std::string>& progressKeys) {
    if (progressKeys.empty()) return;
    TabulonCRUD::Models<Progress> removed;
    std::vector<std::string> keys;
    for (const auto& key : progressKeys) {
        const auto* cached = MyInfo::Progresses().Find(key);
        // This also covers a key listed twice: the first pass removed it, so the second finds
        // nothing and the counter is queued for deletion once.
        if (cached == nullptr) continue;
        // The shared pointer is copied out before Remove, because `cached` points into the table
        // and the deletion below still needs the record.
        removed.push_back(*cached);
        keys.push_back(key);
        MyInfo::Progresses().Remove(key);
    }
    if (removed.empty()) return;
    TabulonManager::Instance().AddDelListBatch(&batch, &removed);
    SendChanged(std::move(keys));
}

}  // namespace QARVO::Server::InternalService
