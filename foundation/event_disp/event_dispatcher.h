#pragma once

#include "foundation/event_disp/basic_dispatcher.h"
#include "foundation/event_disp/event_dp_type.h"
#include "foundation/singleton.h"

namespace QARVO::EventDisp {

using EventSubscriber = BasicSubscriber<EventDpType>;
using EventHandlerList = HandlerList<EventDpType>;

// The process-wide event bus through which lower layers tell higher ones that something happened:
// services tell the lobby screens, the battle tells its presentation and HUD, loading tells the
// lobby and the battle. The restart sequence releases it, so the next access starts an empty bus
// and earlier subscribers hear nothing until they register again.
class EventDispatcher : public Singleton<EventDispatcher>, public BasicDispatcher<EventDpType> {
public:
    EventDispatcher();
};

}  // namespace QARVO::EventDisp
