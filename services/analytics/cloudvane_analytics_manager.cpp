/*
 * Sends analytics events only once a dependency check has succeeded. Init starts the check in the
 * background, and the check raises a flag that both LogEvent overloads read; an event logged
 * before that, or after a failed check, is dropped and not queued.
 */
#include "services/analytics/cloudvane_analytics_manager.h"

#include "platform/async/fire_and_forget.h"
#include "platform/async/settled.h"
#include "platform/format/format.h"
#include "platform/online/analytics_platform.h"
#include "services/analytics/analytic_event_name_type.h"

void CloudvaneAnalyticsManager::Init() { platform::FireAndForget(CheckDependencies(ready_), "the analytics dependency check"); }

platform::Task<void> CloudvaneAnalyticsManager::CheckDependencies(std::weak_ptr<bool> ready) {
    platform::Task<platform::online::DependencyStatus> check = platform::online::AnalyticsPlatform::CheckAndFixDependencies();
    co_await platform::Settled(check);
    if (!check.IsCompletedSuccessfully() || check.Result() != platform::online::DependencyStatus::Available) co_return;
    // The task holds the flag weakly, so a check that ends after the manager is gone changes
    // nothing.
    if (const auto flag = ready.lock()) *flag = true;
}

void CloudvaneAnalyticsManager::LogEvent(const std::string& eventName) const {
    if (*ready_) platform::online::AnalyticsPlatform::LogEvent(eventName);
}

void CloudvaneAnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName, int32_t paramValue) const {
    if (*ready_) platform::online::AnalyticsPlatform::LogEvent(eventName, paramName, paramValue);
}

void CloudvaneAnalyticsManager::LogEventCharacterLevelUp(const std::string& characterId, int32_t level) const {
    // Only multiples of 15 are sent: level 30 of character 7 gives Char_LvUp_ID7_30, while level
    // 31 gives nothing.
    if (level % 15 != 0) return;
    LogEvent(platform::Format("{0}_ID{1}_{2}", platform::EnumToString(AnalyticEventNameType::Char_LvUp), characterId, level));
}
