#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event_disp/event_dispatcher.h"

namespace QARVO::EventDisp::testing {

// A subscriber that writes its name into a shared journal for each event it hears, then runs the
// hook a test set for that event.
class Recorder : public EventSubscriber {
public:
    Recorder(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}

    const EventHandlerList& Handlers() const override {
        static const EventHandlerList handlers = EventHandlerList()
                                                     .On(EventDpType::ShowPopup, &Recorder::OnShowPopup)
                                                     .On(EventDpType::EnterLobby, &Recorder::OnEnterLobby);
        return handlers;
    }

    std::string ToString() const override { return name_; }

    std::function<void()> onShowPopup;
    std::function<void()> onEnterLobby;

private:
    void OnShowPopup(const std::shared_ptr<EventParamType>&) {
        journal_.push_back(name_);
        if (onShowPopup) onShowPopup();
    }

    void OnEnterLobby(const std::shared_ptr<EventParamType>&) {
        journal_.push_back(name_ + ":EnterLobby");
        if (onEnterLobby) onEnterLobby();
    }

    std::string name_;
    std::vector<std::string>& journal_;
};

// Named recorders on the process-wide bus, which each test starts empty.
class RecorderCast {
public:
    RecorderCast() { EventDispatcher::Instance().Release(); }
    ~RecorderCast() { EventDispatcher::Instance().Release(); }

    Recorder& operator[](const std::string& name) {
        auto& recorder = recorders_[name];
        if (!recorder) recorder = std::make_unique<Recorder>(name, journal);
        return *recorder;
    }

    void Register(const std::string& name) { EventDispatcher::Instance().Register((*this)[name]); }
    void Unregister(const std::string& name) { EventDispatcher::Instance().Unregister((*this)[name]); }
    void Destroy(const std::string& name) { recorders_.erase(name); }

    // Sends the event and returns what the journal gained.
    std::vector<std::string> Send(EventDpType type) {
        journal.clear();
        EventDispatcher::Instance().SendMessage(type);
        return journal;
    }

    std::vector<std::string> journal;

private:
    std::map<std::string, std::unique_ptr<Recorder>> recorders_;
};

}  // namespace QARVO::EventDisp::testing
