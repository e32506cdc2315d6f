/*
 * Opens a popup that shows one growth fund page as a reward track and keeps it current while it is
 * up. Show starts Open, whose fill callback hands the page to SetData, which picks the record and
 * passes it to the reward view. Claim and purchase events arrive through Handlers and both end in
 * ReloadTrack, which redraws from the same page's record.
 */
#include "lobby/screens/pass/growth_found_popup.h"

#include "app/game_manager.h"
#include "data/static_data/season_pass_tables.h"
#include "lobby/shell/red_dot/red_dot_helpers.h"
#include "player/db/account.h"
#include "player/db/growth_found.h"
#include "player/my_info/my_info.h"
#include "ui/popup/popup_opening.h"

namespace QARVO::Lobby::Shop {

void GrowthFoundPopup::Show(uint8_t page) { platform::FireAndForget(Open(page), "growth fund popup"); }

platform::Task<void> GrowthFoundPopup::Open(uint8_t page) {
    return UI::OpenPopup<GrowthFoundPopup>(Path, {.instance = &Instance, .fill = [page](GrowthFoundPopup& popup) { popup.SetData(page); }});
}

void GrowthFoundPopup::OnDestroy() {
    // Cleared only while it still points here, so a popup destroyed late does not wipe the pointer
    // to a newer one.
    if (Instance == this) Instance = nullptr;
    BasePopup::OnDestroy();
}

void GrowthFoundPopup::SetData(uint8_t page) {
    _seasonPassInfo = StaticData::SeasonPassInfo::GetCurrentSeasonPass(GameManager::Instance().ServerTime());
    if (_seasonPassInfo == nullptr) {
        Close();
        return;
    }
    _growthFound = MyInfo::GrowthFounds().Get(page);
    // A page with no record yet gets a new one built from the page number, so the track can be
    // drawn and ReloadTrack knows which page to look up.
    if (!_growthFound) _growthFound = std::make_shared<Model::DB::GrowthFound>(page);
    if (::QvText* level = _accountLevel.Get()) level->SetText("Lv." + std::to_string(MyInfo::Account() ? MyInfo::Account()->Level : 0));
    _rewardView->Show(_growthFound, _growthFound->Page);
}

void GrowthFoundPopup::ReloadTrack() {
    if (!_growthFound) return;
    // A record found now replaces the held one; if there is none, the held one is drawn again.
    if (auto record = MyInfo::GrowthFounds().Get(_growthFound->Page)) _growthFound = std::move(record);
    _rewardView->RefreshView(_growthFound, false);
}

void GrowthFoundPopup::OnGrowthFoundReceive() {
    ReloadTrack();
    RedDot::GrowthFoundRedDotHelper::RefreshGrowthFoundModels();
}

void GrowthFoundPopup::OnPurchase() { ReloadTrack(); }

const EventDisp::EventHandlerList& GrowthFoundPopup::Handlers() const {
    using EventDisp::EventDpType;
    using EventDisp::EventParamType;
    static const EventDisp::EventHandlerList handlers =
        EventDisp::EventHandlerList()
            .On(EventDpType::OnGrowthFoundReceive, [](GrowthFoundPopup& self, const std::shared_ptr<EventParamType>&) { self.OnGrowthFoundReceive(); })
            .On(EventDpType::OnPurchase, [](GrowthFoundPopup& self, const std::shared_ptr<EventParamType>&) { self.OnPurchase(); });
    return handlers;
}

}  // namespace QARVO::Lobby::Shop
