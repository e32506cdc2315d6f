#pragma once

#include <string>
#include <typeinfo>

#include "foundation/event_disp/handler_list.h"
#include "foundation/event_disp/subscriber_token.h"
#include "foundation/type_name.h"

namespace QARVO::EventDisp {

// Base of every object that takes events from a bus keyed by Key. The object registers itself
// (usually when it is created) and unregisters itself (when it is destroyed); the bus binds the
// handlers its class declares in Handlers(). Its registration token tells the bus whether it still
// lives, so a subscriber destroyed during a dispatch is never called afterwards.
template <class Key>
class BasicSubscriber {
public:
    virtual ~BasicSubscriber() = default;

    // The handlers of the object's class; none by default.
    virtual const HandlerList<Key>& Handlers() const { return HandlerList<Key>::Empty(); }

    // How the subscriber reads in the bus's messages: its class name by default.
    virtual std::string ToString() const { return TypeName(typeid(*this)); }

    const SubscriberToken& RegistrationToken() const { return registrationToken_; }

private:
    SubscriberToken registrationToken_;
};

}  // namespace QARVO::EventDisp
