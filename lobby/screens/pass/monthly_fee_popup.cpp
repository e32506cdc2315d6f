/*
 * Opens the monthly pass popup, fills its tiers and plays their entrance. Show starts Open, whose
 * fill callback runs Init; Init loads the data first and then builds the pop-in sequence. Later
 * claim and purchase events go through RefreshData alone, so the tiers are redrawn without
 * replaying the entrance.
 */
#include "lobby/screens/pass/monthly_fee_popup.h"

#include "lobby/screens/shop/shop_screen_neighbours.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "ui/popup/popup_opening.h"

namespace QARVO::Lobby::Shop {

void MonthlyFeePopup::Show() { platform::FireAndForget(Open(), "monthly pass popup"); }

platform::Task<void> MonthlyFeePopup::Open() {
    return UI::OpenPopup<MonthlyFeePopup>(Path, {.instance = &Instance, .fill = [](MonthlyFeePopup& popup) { popup.Init(); }});
}

void MonthlyFeePopup::Awake() {
    BasePopup::Awake();
    if (platform::Button* terms = _termsOfServiceBt.Get()) terms->onClick.AddListener([] { ShopScreenNeighbours::TermsOfService(); });
}

void MonthlyFeePopup::OnDestroy() {
    if (platform::Button* terms = _termsOfServiceBt.Get()) terms->onClick.RemoveAllListeners();
    if (Instance == this) Instance = nullptr;
    BasePopup::OnDestroy();
}

void MonthlyFeePopup::Init() {
    RefreshData();
    _sequence = platform::NewSequence();
    double at = 0;
    // The terms button is optional, so its object may be null and is skipped in the loop.
    platform::SceneObject* terms = _termsOfServiceBt.Get() ? &_termsOfServiceBt->Owner() : nullptr;
    // Start times are 0, 0.1, 0.2, 0.3 and 0.4 s in list order. Each pop lasts 0.2 s, so
    // neighbours overlap by half and the whole entrance ends at 0.6 s.
    for (platform::SceneObject* object : {&_normal->Owner(), &_premium->Owner(), &_jewel_VIP->Owner(), &_jewel_VVIP->Owner(), terms}) {
        if (object != nullptr) {
            // Shrunk to nothing right away, so an object whose turn comes later stays hidden until
            // then.
            object->GetTransform().SetLocalScale({0, 0, 0});
            _sequence.Insert(at, platform::ScaleTo(*object, 1.0f, kPopSeconds).SetEase(platform::Ease::OutBack));
        }
        at += kPopStep;
    }
    _sequence.SetTarget(*this);
}

void MonthlyFeePopup::RefreshData() {
    for (Pass::MonthlyFeeElement* tier : {_normal.Get(), _premium.Get(), _jewel_VIP.Get(), _jewel_VVIP.Get()}) {
        if (tier) tier->SetData();
    }
}

void MonthlyFeePopup::OnMonthlyFeeReceive() {
    RefreshData();
    // Claiming may change whether the lobby icon needs its badge, so its model is refreshed here;
    // a purchase event only redraws the tiers.
    RedDot::RedDotManager::Instance().RefreshModel(RedDot::RedDotType::MonthlyFeeIcon);
}

const EventDisp::EventHandlerList& MonthlyFeePopup::Handlers() const {
    using EventDisp::EventDpType;
    using EventDisp::EventParamType;
    // Built once and shared by all instances, so the handlers capture nothing and work on the
    // popup passed in as self.
    static const EventDisp::EventHandlerList handlers =
        EventDisp::EventHandlerList()
            .On(EventDpType::OnMonthlyFeeReceive, [](MonthlyFeePopup& self, const std::shared_ptr<EventParamType>&) { self.OnMonthlyFeeReceive(); })
            .On(EventDpType::OnPurchase, [](MonthlyFeePopup& self, const std::shared_ptr<EventParamType>&) { self.RefreshData(); });
    return handlers;
}

}  // namespace QARVO::Lobby::Shop
