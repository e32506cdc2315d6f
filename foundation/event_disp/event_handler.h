#pragma once

#include <functional>
#include <utility>

#include "foundation/event_disp/event_packet.h"

namespace QARVO::EventDisp {

// One subscriber's handler for one event, as the bus calls it: with the untyped parameter.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void Handle(const EventPacket& packet) = 0;
};

// Checks the parameter against the declared type T and calls the bound handler with it; a
// parameter that does not fit throws, which the bus treats as a failing handler.
template <EventParameter T>
class EventHandler final : public IEventHandler {
public:
    EventHandler() = default;
    explicit EventHandler(std::function<void(T)> handler) : Handler(std::move(handler)) {}

    void Handle(const EventPacket& packet) override { Handler(packet.As<T>()); }

    std::function<void(T)> Handler;
};

}  // namespace QARVO::EventDisp
