#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "platform/core/enum_reflection.h"

// Writes down, in order, the lobby and popup events the bus carries: "EnterLobby", "LeaveLobby",
// "ShowPopup", and "TopInfo:" with the flags asked for.
class BusJournal : public QARVO::EventDisp::EventSubscriber {
public:
    using Param = std::shared_ptr<QARVO::EventDisp::EventParamType>;

    BusJournal() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~BusJournal() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        using QARVO::EventDisp::EventDpType;
        static const QARVO::EventDisp::EventHandlerList handlers =
            QARVO::EventDisp::EventHandlerList()
                .On(EventDpType::EnterLobby, [](BusJournal& self, Param) { self.entries.push_back("EnterLobby"); })
                .On(EventDpType::LeaveLobby, [](BusJournal& self, Param) { self.entries.push_back("LeaveLobby"); })
                .On(EventDpType::ShowPopup, [](BusJournal& self, Param) { self.entries.push_back("ShowPopup"); })
                .On(EventDpType::OnChangeTopInfo,
                    [](BusJournal& self, std::shared_ptr<QARVO::EventDisp::ChangeTopInfoParam> param) {
                        self.entries.push_back("TopInfo:" + platform::EnumToString(param->TopInfoType));
                    });
        return handlers;
    }

    // The entries written so far, and a fresh start.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }

    std::vector<std::string> entries;
};
