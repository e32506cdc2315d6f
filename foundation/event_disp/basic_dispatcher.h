#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/event_disp/basic_subscriber.h"
#include "foundation/event_disp/event_packet.h"
#include "foundation/event_disp/subscriber_table.h"
#include "platform/core/enum_reflection.h"

namespace QARVO::EventDisp {

// A subscriber already registered for an event that one of its handlers names.
class DuplicateHandlerError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace dispatch_detail {

std::string DuplicateHandlerMessage(std::string_view handlerKind, const std::string& subscriber,
                                    const std::string& event);
void LogHandlerFailure(const std::string& event, const EventPacket& param, std::exception_ptr failure);
void LogQueuedRegistrationFailure(std::exception_ptr failure);

}  // namespace dispatch_detail

// A synchronous, in-process event bus keyed by the enumeration Key: SendMessage calls, on the
// sender's thread and before it returns, the handler of every subscriber registered for the event.
// Registrations and removals asked for during a dispatch wait until the outermost dispatch has
// ended. A failing handler ends its own dispatch and is logged; the sender never sees it.
// Main thread only; no lock.
template <class Key>
class BasicDispatcher : public std::enable_shared_from_this<BasicDispatcher<Key>> {
public:
    using Subscriber = BasicSubscriber<Key>;

    explicit BasicDispatcher(std::string_view handlerKind) : handlerKind_(handlerKind) {}
    BasicDispatcher(const BasicDispatcher&) = delete;
    BasicDispatcher& operator=(const BasicDispatcher&) = delete;
    virtual ~BasicDispatcher() = default;

    // Adds every handler that the subscriber's class declares. Outside a dispatch a handler whose
    // event already holds the subscriber throws DuplicateHandlerError, leaving the handlers bound
    // before it registered.
    void Register(Subscriber& subscriber) {
        Waiter waiter = WaiterOf(subscriber, Change::Register);
        if (_sendStackCount > 0) {
            _waiters.push_back(std::move(waiter));
            return;
        }
        AddHandler(waiter);
    }

    // Takes the subscriber out of every event; one that is not registered is no error.
    void Unregister(Subscriber& subscriber) {
        Waiter waiter = WaiterOf(subscriber, Change::Unregister);
        if (_sendStackCount > 0) {
            _waiters.push_back(std::move(waiter));
            return;
        }
        RemoveHandler(waiter.serial);
    }

    void SendMessage(Key type, const EventPacket& param = {}) {
        auto table = _events.find(type);
        if (table == _events.end()) return;
        // A handler may release the bus (the restart sequence); it lives on until this send is over.
        auto keepAlive = _sendStackCount == 0 ? this->weak_from_this().lock() : nullptr;
        ++_sendStackCount;
        try {
            table->second.Dispatch(param);
        } catch (...) {
            dispatch_detail::LogHandlerFailure(platform::EnumToString(type), param, std::current_exception());
        }
        if (--_sendStackCount == 0) ApplyWaiters();
    }

private:
    enum class Change { Register, Unregister };

    struct Waiter {
        Change change;
        Subscriber* subscriber;
        uint64_t serial;
        std::weak_ptr<const uint64_t> liveness;
    };

    static Waiter WaiterOf(Subscriber& subscriber, Change change) {
        const SubscriberToken& token = subscriber.RegistrationToken();
        return Waiter{change, &subscriber, token.Serial(), token.Liveness()};
    }

    void AddHandler(const Waiter& waiter) {
        for (const auto& entry : waiter.subscriber->Handlers().Entries()) {
            SubscriberTable& table = _events[entry.event];
            if (table.Contains(waiter.serial)) {
                throw DuplicateHandlerError(dispatch_detail::DuplicateHandlerMessage(
                    handlerKind_, waiter.subscriber->ToString(), platform::EnumToString(entry.event)));
            }
            table.Insert(waiter.serial, waiter.liveness, entry.bind(*waiter.subscriber));
        }
    }

    void RemoveHandler(uint64_t serial) {
        for (auto& [type, table] : _events) table.Remove(serial);
    }

    // The changes asked for during the dispatch, applied once each and in the order they were asked
    // for, so the tables end as they would have without the dispatch (a subscriber unregistered and
    // registered again stays registered). A registration that fails is logged and the rest go on:
    // nothing reaches the sender, who is usually a service between patching its cache and
    // committing. A subscriber destroyed while its registration waited is not added.
    void ApplyWaiters() {
        std::vector<Waiter> waiters = std::exchange(_waiters, {});
        for (const Waiter& waiter : waiters) {
            if (waiter.change == Change::Unregister) {
                RemoveHandler(waiter.serial);
                continue;
            }
            if (waiter.liveness.expired()) continue;
            try {
                AddHandler(waiter);
            } catch (...) {
                dispatch_detail::LogQueuedRegistrationFailure(std::current_exception());
            }
        }
    }

    std::string handlerKind_;
    std::unordered_map<Key, SubscriberTable> _events;
    int32_t _sendStackCount = 0;
    std::vector<Waiter> _waiters;
};

}  // namespace QARVO::EventDisp
