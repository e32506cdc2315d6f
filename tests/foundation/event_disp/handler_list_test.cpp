/*
 * Shows how subscribers declare their handlers and how the dispatchers use those lists. A class
 * returns a static list from a virtual method, and a subclass extends a copy of its base's list,
 * so registering through a base reference covers both. The message dispatcher is then put through
 * the same register, send and duplicate steps with its own types and error text. The dispatchers
 * are process-wide, so each test releases the one it uses before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/message_disp/message_dispatcher.h"
#include "foundation/message_disp/message_params.h"

namespace QARVO::EventDisp {
namespace {

// A base class that registers for the events it and its subclasses declare, as the popup base does.
class PopupBase : public EventSubscriber {
public:
    const EventHandlerList& Handlers() const override {
        // Built on the first call and then shared by every instance, so the list must not depend
        // on the state of one object.
        static const EventHandlerList handlers = EventHandlerList().On(EventDpType::EnterLobby, &PopupBase::OnEnterLobby);
        return handlers;
    }
    std::vector<std::string> heard;

private:
    void OnEnterLobby(const std::shared_ptr<EventParamType>&) { heard.push_back("base:EnterLobby"); }
};

class ShopPopup : public PopupBase {
public:
    const EventHandlerList& Handlers() const override {
        // The base list is copied, leaving PopupBase's own list unchanged. The call must name
        // PopupBase, since a plain Handlers() would be virtual and re-enter this method while its
        // static is still being set up.
        static const EventHandlerList handlers =
            EventHandlerList(PopupBase::Handlers()).On(EventDpType::OnPurchase, &ShopPopup::OnPurchase);
        return handlers;
    }

private:
    void OnPurchase(const std::shared_ptr<EventParamType>&) { heard.push_back("shop:OnPurchase"); }
};

TEST(HandlerList, ASubclassHearsItsOwnEventsAndItsBaseClasses) {
    EventDispatcher::Instance().Release();
    ShopPopup popup;
    // Registration sees the base type here, so OnPurchase arrives only if the list is fetched
    // through the virtual call.
    PopupBase& asBase = popup;
    EventDispatcher::Instance().Register(asBase);

    EventDispatcher::Instance().SendMessage(EventDpType::OnPurchase);
    EventDispatcher::Instance().SendMessage(EventDpType::EnterLobby);
    EventDispatcher::Instance().Unregister(asBase);
    // Sent after unregistering, so it must add nothing: the expected list holds a single
    // EnterLobby.
    EventDispatcher::Instance().SendMessage(EventDpType::EnterLobby);

    EXPECT_EQ(popup.heard, (std::vector<std::string>{"shop:OnPurchase", "base:EnterLobby"}));
    EventDispatcher::Instance().Release();
}

TEST(HandlerList, AClassWithoutHandlersRegistersToNoEffect) {
    EventDispatcher::Instance().Release();
    // The base subscriber is used directly, with no handlers added. Registering it twice cannot
    // collide, because a duplicate is detected per event and it has none.
    EventSubscriber silent;

    EXPECT_NO_THROW(EventDispatcher::Instance().Register(silent));
    EXPECT_NO_THROW(EventDispatcher::Instance().Register(silent));
    EXPECT_NO_THROW(EventDispatcher::Instance().Unregister(silent));
    EXPECT_NO_THROW(EventDispatcher::Instance().Unregister(silent));
    EventDispatcher::Instance().Release();
}

}  // namespace
}  // namespace QARVO::EventDisp

namespace QARVO::MessageDisp {
namespace {

// Uses a lambda that receives the subscriber and the concrete parameter type, where the event
// classes above use member functions taking the base parameter.
class PartyView : public MessageSubscriber {
public:
    const MessageHandlerList& Handlers() const override {
        static const MessageHandlerList handlers = MessageHandlerList().On(
            MessageType::EquipCharacter, [](PartyView& self, const std::shared_ptr<OnEquipCharacterParam>& param) {
                self.slot = param->CharacterSlotType;
            });
        return handlers;
    }
    // This text identifies the subscriber in the duplicate error checked below.
    std::string ToString() const override { return "PartyView"; }
    // Starts undefined, so finding Slot2 later proves that the handler ran and read the parameter.
    CharacterSlotType slot = CharacterSlotType::_Undefined;
};

TEST(MessageBus, WorksLikeTheEventBusUnderItsOwnNames) {
    MessageDispatcher::Instance().Release();
    PartyView view;
    MessageDispatcher::Instance().Register(view);
    auto param = std::make_shared<OnEquipCharacterParam>();
    param->CharacterSlotType = CharacterSlotType::Slot2;

    MessageDispatcher::Instance().SendMessage(MessageType::EquipCharacter, param);

    EXPECT_EQ(view.slot, CharacterSlotType::Slot2);
    // The error type is the one from the event bus, while its text says MessageHandler and names
    // the message.
    try {
        MessageDispatcher::Instance().Register(view);
        FAIL() << "the second registration was accepted";
    } catch (const EventDisp::DuplicateHandlerError& error) {
        EXPECT_STREQ(error.what(), "Already MessageHandler[PartyView] registered, EquipCharacter");
    }
    MessageDispatcher::Instance().Release();
}

}  // namespace
}  // namespace QARVO::MessageDisp
