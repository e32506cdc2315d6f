#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/async/task.h"

namespace platform::online {

// The outcome of the analytics platform's dependency check; Available is the one that allows logging.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

// The analytics platform on this machine: every event becomes one JSON line in the user's data folder
// ("analytics.jsonl"): {"time": UTC "yyyy-MM-ddTHH:mm:ssZ", "name": ..., "params": {name: value}}.
// A line that cannot be written is dropped with a warning. Main thread only.
class AnalyticsPlatform {
public:
    // Completes with Available, or with the status a test chose.
    static Task<DependencyStatus> CheckAndFixDependencies();
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view paramName, int32_t paramValue);

    static std::filesystem::path LogFile();
    // For tests: the status the next checks report.
    static void SetDependencyStatus(DependencyStatus status);
};

}  // namespace platform::online
