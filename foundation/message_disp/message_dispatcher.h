#pragma once

#include "foundation/event_disp/basic_dispatcher.h"
#include "foundation/message_disp/message_type.h"
#include "foundation/singleton.h"

namespace QARVO::MessageDisp {

using MessageSubscriber = EventDisp::BasicSubscriber<MessageType>;
using MessageHandlerList = EventDisp::HandlerList<MessageType>;

// A second bus of the same design as the event bus, keyed by MessageType. Nothing in the game
// registers with it or sends through it; the restart sequence releases it with the event bus.
class MessageDispatcher : public Singleton<MessageDispatcher>, public EventDisp::BasicDispatcher<MessageType> {
public:
    MessageDispatcher();
};

}  // namespace QARVO::MessageDisp
