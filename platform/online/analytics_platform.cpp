/*
 * Keeps analytics events in a local file, one JSON object per line. Both LogEvent forms go through
 * Append, which opens, writes and closes the file for each event. The dependency status is a
 * separate process-wide value that has no effect on logging.
 */
#include "platform/online/analytics_platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // The error is not examined: if the folder is missing, the open below fails and leads to the
    // warning.
    std::filesystem::create_directories(file.parent_path(), error);
    // Readable by the player only, as every file of the profile folder.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    const std::string text = line.dump() + '\n';
    // A log of an earlier version was readable by everyone.
    if (descriptor >= 0) ::fchmod(descriptor, S_IRUSR | S_IWUSR);
    // The whole line goes out in one write in append mode, so it lands at the end of the file. A
    // short write counts as a failure, and the event is not tried again.
    const bool written = descriptor >= 0 && ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (descriptor >= 0) ::close(descriptor);
    if (!written) Log::Warning("An analytics event could not be written to " + file.string());
}

}  // namespace

// The task is already complete and holds the status chosen at the time of the call.
Task<DependencyStatus> AnalyticsPlatform::CheckAndFixDependencies() { return Task<DependencyStatus>::FromResult(ChosenStatus()); }

void AnalyticsPlatform::LogEvent(std::string_view name) { Append(name, nlohmann::json::object()); }

void AnalyticsPlatform::LogEvent(std::string_view name, std::string_view paramName, int32_t paramValue) {
    // One name-value pair makes an object: "level" and 3 give {"level":3}.
    Append(name, nlohmann::json{{std::string(paramName), paramValue}});
}

std::filesystem::path AnalyticsPlatform::LogFile() { return InstalledGameSettings().userDataFolder / "analytics.jsonl"; }

void AnalyticsPlatform::SetDependencyStatus(DependencyStatus status) { ChosenStatus() = status; }

}  // namespace platform::online
