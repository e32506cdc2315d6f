#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/event_disp/event_handler.h"

namespace QARVO::EventDisp {

template <class Key>
class BasicSubscriber;

namespace handler_list_detail {

template <class Call>
struct LambdaSignature;

template <class Lambda, class Subscriber, class Param>
struct LambdaSignature<void (Lambda::*)(Subscriber&, Param) const> {
    using SubscriberType = Subscriber;
    using ParamType = Param;
};

}  // namespace handler_list_detail

// The handlers that one subscriber class declares: for each event, how to bind the handler to an
// object of that class. A class builds its list once, as a function-local static in its
// Handlers() override, and a derived class starts from its base's list:
//
//     const EventHandlerList& LobbyMain::Handlers() const {
//         static const EventHandlerList handlers = EventHandlerList(BaseView::Handlers())
//             .On(EventDpType::ServiceReady, &LobbyMain::OnServiceReady)
//             .On(EventDpType::OnEnhanceEquipment, &LobbyMain::OnEnhanceEquipment);
//         return handlers;
//     }
//
// A handler is a member function, or a lambda taking the subscriber and the parameter, whose one
// parameter is a record (std::shared_ptr<R>), a text (std::optional<std::string>), a float or a
// bool. One event may appear once per class; a second entry for it fails the registration.
template <class Key>
class HandlerList {
public:
    using Binder = std::function<std::unique_ptr<IEventHandler>(BasicSubscriber<Key>&)>;

    struct Entry {
        Key event;
        Binder bind;
    };

    HandlerList() = default;

    static const HandlerList& Empty() {
        static const HandlerList empty;
        return empty;
    }

    template <class C, class Param>
    HandlerList& On(Key event, void (C::*method)(Param)) {
        return Add<C, Param>(event, [method](C& self, Param param) { (self.*method)(std::forward<Param>(param)); });
    }

    template <class C, class Param>
    HandlerList& On(Key event, void (C::*method)(Param) const) {
        return Add<C, Param>(event, [method](C& self, Param param) { (self.*method)(std::forward<Param>(param)); });
    }

    template <class Lambda>
        requires requires { &Lambda::operator(); }
    HandlerList& On(Key event, Lambda handler) {
        using Signature = handler_list_detail::LambdaSignature<decltype(&Lambda::operator())>;
        return Add<typename Signature::SubscriberType, typename Signature::ParamType>(event, std::move(handler));
    }

    std::span<const Entry> Entries() const { return entries_; }

private:
    template <class C, class Param, class Call>
    HandlerList& Add(Key event, Call call) {
        using Declared = std::remove_cvref_t<Param>;
        static_assert(std::derived_from<C, BasicSubscriber<Key>>, "the handler's class must be a subscriber");
        static_assert(EventParameter<Declared>,
                      "a handler takes std::shared_ptr<Record>, std::optional<std::string>, float or bool");
        entries_.push_back({event, [call](BasicSubscriber<Key>& subscriber) -> std::unique_ptr<IEventHandler> {
                                auto& self = dynamic_cast<C&>(subscriber);
                                return std::make_unique<EventHandler<Declared>>(
                                    [&self, call](Declared param) { call(self, std::move(param)); });
                            }});
        return *this;
    }

    std::vector<Entry> entries_;
};

}  // namespace QARVO::EventDisp
