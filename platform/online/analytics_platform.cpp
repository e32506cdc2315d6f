#include "platform/online/analytics_platform.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/log.h"
#include "platform/datetime/date_time.h"
#include "platform/settings/game_settings.h"
#include "platform/settings/installed_settings.h"

namespace platform::online {
namespace {

DependencyStatus& ChosenStatus() {
    static DependencyStatus status = DependencyStatus::Available;
    return status;
}

void Append(std::string_view name, const nlohmann::json& params) {
    nlohmann::json line = {{"time", DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")}, {"name", name}, {"params", params}};
    const std::filesystem::path file = AnalyticsPlatform::LogFile();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::app);
    out << line.dump() << '\n';
    if (!out) Log::Warning("An analytics event could not be written to " + file.string());
}

}  // namespace

Task<DependencyStatus> AnalyticsPlatform::CheckAndFixDependencies() { return Task<DependencyStatus>::FromResult(ChosenStatus()); }

void AnalyticsPlatform::LogEvent(std::string_view name) { Append(name, nlohmann::json::object()); }

void AnalyticsPlatform::LogEvent(std::string_view name, std::string_view paramName, int32_t paramValue) {
    Append(name, nlohmann::json{{std::string(paramName), paramValue}});
}

std::filesystem::path AnalyticsPlatform::LogFile() { return InstalledGameSettings().userDataFolder / "analytics.jsonl"; }

void AnalyticsPlatform::SetDependencyStatus(DependencyStatus status) { ChosenStatus() = status; }

}  // namespace platform::online
