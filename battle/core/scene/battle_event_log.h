#pragma once

#include <string>
#include <vector>

#include "foundation/event_disp/event_dispatcher.h"

namespace QARVO::Play {

// Takes down the battle's events as they are sent, one line each in a stable form: the world's turn
// count, the event name and the few values that say what happened ("412 UpdateWaveCountDown 35.00
// 31.40"). Lines can be added by the caller too (the loading steps). Two runs of the same battle give
// the same lines. Registered from construction to destruction.
class BattleEventLog : public EventDisp::EventSubscriber {
public:
    BattleEventLog();
    ~BattleEventLog() override;

    const EventDisp::EventHandlerList& Handlers() const override;
    void Add(const std::string& text);
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    void OnEvent(EventDisp::EventDpType type, const EventDisp::EventRecord* param);

    std::vector<std::string> lines_;
};

}  // namespace QARVO::Play
