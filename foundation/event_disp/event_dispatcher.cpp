/*
 * Passes the base the word its duplicate-registration messages put before the subscriber.
 */
#include "foundation/event_disp/event_dispatcher.h"

namespace QARVO::EventDisp {

EventDispatcher::EventDispatcher() : BasicDispatcher<EventDpType>("EventHandler") {}

}  // namespace QARVO::EventDisp
