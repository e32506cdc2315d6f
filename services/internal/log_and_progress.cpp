/*
 * Collects counter increments and reward values in two tables, summing repeated keys, until
 * Execute hands them to ProgressService through the batch. Spending reaches the counters through
 * MoneyChange, which ignores gains and currencies without a spend key. Execute empties both
 * tables, so a second call does not apply the same amounts again.
 */
#include "player/db/log_and_progress.h"

#include "services/internal/event_service.h"
#include "services/internal/progress_service.h"
#include "services/quest/quest_service.h"

namespace QARVO::Server::InternalService {

namespace {

std::string_view SpendKey(MoneyType type) {
    switch (type) {
        case MoneyType::Gold: return "Use_Gold";
        case MoneyType::Jewel: return "Use_Jewel";
        case MoneyType::Stamina: return "Use_Stamina";
        default: return {};
    }
}

uint64_t Magnitude(int64_t amount) {
    // Negates in unsigned arithmetic because the lowest int64_t has no positive counterpart: -5
    // gives 5, and the minimum gives 2^63.
    return amount < 0 ? uint64_t{0} - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
}

}  // namespace

void LogAndProgress::MoneyChange(MoneyType type, int64_t amount, bool isGain) {
    const std::string_view key = SpendKey(type);
    if (isGain || amount == 0 || key.empty()) return;
    AddProgress(key, Magnitude(amount));
}

void LogAndProgress::Add(Changes& changes, std::string_view key, uint64_t amount) {
    // Returning before GetOrAdd keeps zero amounts from creating entries, which would make the
    // Empty checks in Execute pass for nothing.
    if (key.empty() || amount == 0) return;
    // Unsigned arithmetic wraps, as the counters do.
    changes.GetOrAdd(std::string(key)) += amount;
}

void LogAndProgress::AddChangeProgress(std::string_view key, uint64_t amount) { Add(_progressChanges, key, amount); }

void LogAndProgress::AddChangeProgress(const std::vector<std::string>& keys, uint64_t amount) {
    for (const auto& key : keys) Add(_progressChanges, key, amount);
}

void LogAndProgress::AddChangeProgress(const Changes& changes) {
    for (const auto& [key, amount] : changes) Add(_progressChanges, key, amount);
}

void LogAndProgress::AddChangeRewardValue(std::string_view key, uint64_t amount) {
    Add(_progressRewardValueChanges, key, amount);
}

void LogAndProgress::Execute(TabulonBatch& batch, const ServerTime& clock) {
    if (!_progressRewardValueChanges.Empty()) {
        ProgressService::SetRewardValueAll(batch, _progressRewardValueChanges);
        _progressRewardValueChanges.Clear();
    }
    if (!_progressChanges.Empty()) {
        const auto& questKeys = QuestService::GetQuestProgressKeys();
        const auto& eventKeys = EventService::GetAddEventProgressKey(clock);
        // Expansion is gathered apart because adding to _progressChanges would alter the table
        // being walked. It goes one level deep: targets are not looked up again. With Use_Gold at
        // 300 and a quest and an event each listing one different counter, all three end at 300; a
        // counter listed by both gets 600.
        Changes expanded;
        for (const auto& [key, amount] : _progressChanges) {
            if (const auto* listed = questKeys.Find(key)) {
                for (const auto& target : *listed) Add(expanded, target, amount);
            }
            if (const auto* listed = eventKeys.Find(key)) {
                for (const auto& target : *listed) Add(expanded, target, amount);
            }
        }
        AddChangeProgress(expanded);
    }
    ProgressService::SetAll(batch, _progressChanges);
    _progressChanges.Clear();
}

}  // namespace QARVO::Server::InternalService
