#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/singleton.h"
#include "platform/async/task.h"

// The analytics platform's front: usable once the platform confirmed its dependencies, dropping
// every event before that and for the whole run when the check fails. Main thread only.
class CloudvaneAnalyticsManager : public Singleton<CloudvaneAnalyticsManager> {
public:
    // Starts the dependency check; logging is on once it reports the platform available.
    void Init();
    bool IsReady() const { return *ready_; }

    void LogEvent(const std::string& eventName) const;
    void LogEvent(const std::string& eventName, const std::string& paramName, int32_t paramValue) const;
    // Logs "Char_LvUp_ID{id}_{level}" for levels that are multiples of 15.
    void LogEventCharacterLevelUp(const std::string& characterId, int32_t level) const;

private:
    static platform::Task<void> CheckDependencies(std::weak_ptr<bool> ready);

    // Shared with the check, which may answer after the manager was released.
    std::shared_ptr<bool> ready_ = std::make_shared<bool>(false);
};
