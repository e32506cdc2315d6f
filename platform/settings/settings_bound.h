#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <deque>

#include "platform/settings/installed_settings.h"

namespace platform {

// A shared object made from the installed settings, made again after each new install. Objects made
// before are kept until the program ends, so a reference handed out earlier never dangles.
template <class T>
class SettingsBound {
public:
    explicit SettingsBound(std::function<std::shared_ptr<T>(const GameSettings&)> make) : make_(std::move(make)) {}

    const std::shared_ptr<T>& Get() {
        std::lock_guard lock(mutex_);
        const uint64_t generation = InstalledSettingsGeneration();
        if (made_.empty() || generation != generation_) {
            made_.push_back(make_(InstalledGameSettings()));
            generation_ = generation;
        }
        return made_.back();
    }

private:
    std::function<std::shared_ptr<T>(const GameSettings&)> make_;
    std::mutex mutex_;
    std::deque<std::shared_ptr<T>> made_;
    uint64_t generation_ = 0;
};

}  // namespace platform
