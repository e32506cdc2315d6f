/*
 * Defines only the constructor; the dispatching itself comes from BasicDispatcher.
 */
#include "foundation/message_disp/message_dispatcher.h"

namespace QARVO::MessageDisp {

MessageDispatcher::MessageDispatcher() : EventDisp::BasicDispatcher<MessageType>("MessageHandler") {}

}  // namespace QARVO::MessageDisp
