#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "foundation/singleton_for_component.h"

// Rebroadcasts the application's quit, pause and focus notifications, and stores and rebroadcasts
// the two battle options the player switches: automatic skill use and automatic option choice.
// Handler lists survive scene changes, so subscribers remove themselves when they go.
class RuntixEvent : public SingletonForComponent<RuntixEvent> {
public:
    template <class... Args>
    class Multicast {
    public:
        using Handler = std::function<void(Args...)>;
        using Id = uint64_t;

        Id Add(Handler handler) {
            std::lock_guard lock(mutex_);
            handlers_.emplace_back(++last_, std::move(handler));
            return last_;
        }
        void Remove(Id id) {
            std::lock_guard lock(mutex_);
            std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
        }
        void Raise(Args... args) const {
            std::vector<std::pair<Id, Handler>> copy;
            {
                std::lock_guard lock(mutex_);
                copy = handlers_;
            }
            for (const auto& entry : copy) entry.second(args...);
        }

    private:
        mutable std::mutex mutex_;
        std::vector<std::pair<Id, Handler>> handlers_;
        Id last_ = 0;
    };

    Multicast<> ApplicationQuitEvent;
    Multicast<bool> ApplicationPauseEvent;
    Multicast<bool> ApplicationFocusEvent;
    Multicast<bool> AutoPlaySkillSettingEvent;
    Multicast<bool> AutoSelectOptionSettingEvent;

    // Stored under "User:AutoPlaySkill" before the handlers run.
    void SetAutoPlaySkill(bool value);
    // Stored under "User:AutoOptionSelect" before the handlers run.
    void SetAutoSelectOption(bool value);

protected:
    void Init() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};
