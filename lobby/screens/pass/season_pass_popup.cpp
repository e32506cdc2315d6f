/*
 * Runs the season pass popup from opening to purchase. SetData picks the season by server time,
 * SetPoint then fetches the player's record and draws the header, and the reward view receives
 * that same record for its track. Buying points goes through a confirmation box before the request
 * is sent. Nothing is redrawn on sending: the three event handlers at the end refresh the popup
 * when the matching event arrives.
 */
#include "lobby/screens/pass/season_pass_popup.h"

#include "app/game_manager.h"
#include "data/static_data/season_pass_tables.h"
#include "data/store/static_info.h"
#include "foundation/extensions/number_text.h"
#include "foundation/locale/code_locale_manager.h"
#include "lobby/screens/pass/season_pass_header.h"
#include "lobby/screens/shop/shop_screen_neighbours.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "player/db/season_pass.h"
#include "player/my_info/my_info.h"
#include "services/shop/shop_service.h"
#include "ui/message_box/message_box.h"
#include "ui/popup/popup_opening.h"
#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Lobby::Shop {

void SeasonPassPopup::Show() { platform::FireAndForget(Open(), "season pass popup"); }

platform::Task<void> SeasonPassPopup::Open() {
    return UI::OpenPopup<SeasonPassPopup>(Path, {.instance = &Instance, .fill = [](SeasonPassPopup& popup) { popup.SetData(); }});
}

void SeasonPassPopup::Start() {
    BasePopup::Start();
    // The listener holds a bare this pointer, which is why OnDestroy removes the button's
    // listeners.
    if (platform::Button* button = _buyPassPointButton.Get()) button->onClick.AddListener([this] { OnClick_BuyPassPoint(); });
}

void SeasonPassPopup::OnDestroy() {
    if (platform::Button* button = _buyPassPointButton.Get()) button->onClick.RemoveAllListeners();
    // Cleared only when it still points here, so destroying an older popup does not wipe the
    // pointer to a newer one.
    if (Instance == this) Instance = nullptr;
    BasePopup::OnDestroy();
}

std::shared_ptr<Model::DB::SeasonPass> SeasonPassPopup::PlayerRecord() const {
    return _seasonPassInfo ? MyInfo::SeasonPasses().Get(_seasonPassInfo->Id) : nullptr;
}

void SeasonPassPopup::SetData() {
    _seasonPassInfo = StaticData::SeasonPassInfo::GetCurrentSeasonPass(GameManager::Instance().ServerTime());
    if (_seasonPassInfo == nullptr) {
        Close();
        return;
    }
    // Must run before the reward view is shown, because it fills the _seasonPass handed over
    // there.
    SetPoint();
    _rewardView->Show(_seasonPass, *_seasonPassInfo);
    if (UI::RemainTimer* timer = _remainTimer.Get()) timer->SetData(_seasonPassInfo->Period.End, {}, {}, true);
}

void SeasonPassPopup::SetPoint() {
    _seasonPass = PlayerRecord();
    // A player without a record for this season is drawn from a fresh one carrying just the
    // season's id. It is kept in this popup and not added to MyInfo here.
    if (!_seasonPass) _seasonPass = std::make_shared<Model::DB::SeasonPass>(_seasonPassInfo->Id);
    const Pass::SeasonPassHeader header = Pass::SeasonPassHeader::Of(*_seasonPass, *_seasonPassInfo);
    _level->SetText(std::to_string(header.LevelText));
    if (platform::Slider* bar = _slider.Get()) {
        bar->SetMinValue(0);
        // A zero target would give the bar an empty range from 0 to 0, so the bar becomes 1 of 1
        // and looks full. Otherwise 40 points into a level of 100 set the bar to 40 of 100.
        bar->SetMaxValue(header.Target == 0 ? 1.0f : static_cast<float>(header.Target));
        bar->SetValueWithoutNotify(header.Target == 0 ? 1.0f : static_cast<float>(header.InLevel));
    }
    _pointText->SetText(std::to_string(header.InLevel) + "/" + std::to_string(header.Target));
    if (platform::Button* button = _buyPassPointButton.Get()) button->Owner().SetActive(header.CanBuyPoints());
}

void SeasonPassPopup::OnClick_BuyPassPoint() {
    const std::string price = Extensions::ToCommaString(Server::Service::ShopService::kSeasonPassPointPrice);
    const LocaleArg args[] = {LocaleArg(price)};
    // The box can be answered after this popup is gone, so the callback keeps a reference it can
    // test and does nothing once the popup no longer exists.
    platform::Ref<SeasonPassPopup> alive(this);
    UI::MessageBox::Show("", CodeLocaleManager::GetValue(CodeLocale::Service_UI_Purchase_SeasonPassPoint, args),
                         [alive] {
                             if (SeasonPassPopup* popup = alive.Get()) popup->ConfirmBuyPassPoint();
                         },
                         nullptr, true, true, false);
}

void SeasonPassPopup::ConfirmBuyPassPoint() { ShopScreenNeighbours::RequestSeasonPassPoint(_seasonPass, _seasonPassInfo); }

void SeasonPassPopup::ReloadTrack() {
    // When the lookup finds no record the previous one stays, so the track still has something to
    // draw. The level and points in the header are not touched here.
    if (auto record = PlayerRecord()) _seasonPass = std::move(record);
    _rewardView->RefreshView(_seasonPass, false);
}

void SeasonPassPopup::OnSeasonPassReceive() {
    ReloadTrack();
    RedDot::RedDotManager::Instance().RefreshModel(RedDot::RedDotType::SeasonPassIcon);
}

void SeasonPassPopup::OnPurchase() { ReloadTrack(); }

void SeasonPassPopup::OnSeasonPassPurchasePoint() {
    // Bought points move the header, the cells and the bar, so all three are redrawn. The order
    // matters: SetPoint fetches the record, RefreshView passes it to the track, and SetSlider
    // reads the points from the record the track then holds.
    const auto& sounds = StaticInfo::Instance().UISoundInfo;
    if (sounds) UI::UISoundHelper::PlayAndForget(sounds->PurchaseSound);
    SetPoint();
    _rewardView->RefreshView(_seasonPass, false);
    if (_seasonPassInfo) _rewardView->SetSlider(*_seasonPassInfo);
}

const EventDisp::EventHandlerList& SeasonPassPopup::Handlers() const {
    using EventDisp::EventDpType;
    using EventDisp::EventParamType;
    // Built on the first call and shared by every popup; the handlers capture nothing and work on
    // the self they are given.
    static const EventDisp::EventHandlerList handlers =
        EventDisp::EventHandlerList()
            .On(EventDpType::OnSeasonPassReceive, [](SeasonPassPopup& self, const std::shared_ptr<EventParamType>&) { self.OnSeasonPassReceive(); })
            .On(EventDpType::OnPurchase, [](SeasonPassPopup& self, const std::shared_ptr<EventParamType>&) { self.OnPurchase(); })
            .On(EventDpType::OnSeasonPassPurchasePoint,
                [](SeasonPassPopup& self, const std::shared_ptr<EventParamType>&) { self.OnSeasonPassPurchasePoint(); });
    return handlers;
}

}  // namespace QARVO::Lobby::Shop
