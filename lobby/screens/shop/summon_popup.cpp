/*
 * Pairs tabs with views, shows one view at a time and carries a buy click through to the purchase
 * and its reward. Init wires the pairs and fills the type-to-view map that SetData and
 * GetProductButton look in, so it must run before them. A buy click stores its row in
 * selectedProductInfo, which both the request and the later OnPurchase event read.
 */
#include "lobby/screens/shop/summon_popup.h"

#include "data/static_data/needed_row.h"
#include "data/static_data/product_info.h"
#include "data/store/static_info.h"
#include "lobby/screens/shop/shop_screen_neighbours.h"
#include "player/helpers/shop_category_type_helper.h"
#include "services/ads/ads_manager.h"
#include "ui/popup/popup_opening.h"
#include "ui/reward_popups/box_reward_popup.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::Summon {

void SummonPopup::Show(ShopSubCategoryType summonType) { platform::FireAndForget(Open(summonType), "summon popup"); }

platform::Task<void> SummonPopup::Open(ShopSubCategoryType summonType) {
    return UI::OpenPopup<SummonPopup>(Path, {.instance = &Instance, .fill = [summonType](SummonPopup& popup) { popup.Init(summonType); }});
}

void SummonPopup::OnDestroy() {
    // Instance may point to another popup by now, so it is cleared only when it still points to
    // this one.
    if (Instance == this) Instance = nullptr;
    BasePopup::OnDestroy();
}

void SummonPopup::Init(ShopSubCategoryType summonType) {
    // Tab i is wired together with view i and the shorter list sets the end: with 5 tabs and 4
    // views the fifth tab gets no callback. A gap in either list skips that pair.
    for (size_t i = 0; i < _tabButtons.size() && i < _views.size(); ++i) {
        SummonViewTab* tab = _tabButtons[i].Get();
        SummonView* view = _views[i].Get();
        if (tab == nullptr || view == nullptr) continue;
        tab->Init([this](ShopSubCategoryType type) { OnClick_ViewTab(type); });
        view->Init([this](const std::string& productId) { OnClick_Buy(productId); });
        // Hidden before it is activated, so no view shows until SetData selects one.
        view->Deselect();
        view->Owner().SetActive(true);
        // Keyed by the view's own type, not its index; a second view of the same type would
        // replace the first.
        _shopViews[view->SummonViewType()] = view;
    }
    SetData(summonType);
}

void SummonPopup::SetData(ShopSubCategoryType viewType) {
    _viewType = viewType;
    if (platform::Image* background = _bgImage.Get()) background->SetSprite(UI::Constant::Shop::LoadSummonBgImage(viewType));
    const auto found = _shopViews.find(viewType);
    if (found == _shopViews.end() || !found->second) return;
    SetTab();
    _selectedView = found->second;
    _selectedView->Select();
    _selectedView->SetData();
}

void SummonPopup::SetTab() {
    for (const auto& tab : _tabButtons) {
        if (!tab) continue;
        if (tab->Type() == _viewType) {
            tab->Select();
        } else {
            tab->Deselect();
        }
    }
}

void SummonPopup::OnClick_ViewTab(ShopSubCategoryType type) {
    if (type == _viewType) return;
    // Must come before SetData, which overwrites _selectedView and with it the reference to the
    // old view.
    if (SummonView* shown = _selectedView.Get()) shown->Deselect();
    SetData(type);
}

void SummonPopup::OnClick_Buy(const std::string& productId) {
    const auto& table = StaticInfo::Instance().ProductInfo;
    const StaticData::ProductInfo* row = StaticData::NeededRow(table, productId);
    if (row == nullptr) return;
    // Stored before the advert starts, because the advert's callback carries no product and
    // RequestPurchase reads it from here.
    selectedProductInfo = row;
    if (row->Payment == PaymentType::Ads) {
        platform::Ref<SummonPopup> alive(this);
        VendraAds::AdsManager::Instance().ShowAd([alive] {
            // The callback may run after the popup is gone, so the reference is asked again here
            // instead of using a captured this.
            if (SummonPopup* popup = alive.Get()) popup->RequestPurchase();
        });
        return;
    }
    RequestPurchase();
}

void SummonPopup::RequestPurchase() {
    if (selectedProductInfo != nullptr) Shop::ShopScreenNeighbours::RequestPurchase(selectedProductInfo->Key());
}

void SummonPopup::OnPurchase(const std::shared_ptr<EventDisp::OnPurchaseParam>& param) {
    if (SummonView* shown = _selectedView.Get()) shown->SetData();
    if (selectedProductInfo == nullptr || ShopCategoryTypeHelper::ShowRewardPopup(selectedProductInfo->SubCategoryType)) return;
    // Design rows live as long as the design store, so the box popup may share the row without owning it.
    std::shared_ptr<const StaticData::ProductInfo> product(std::shared_ptr<void>(), selectedProductInfo);
    UI::BoxRewardPopup::Show(std::move(product), param ? param->RewardInfo : nullptr);
}

platform::Button* SummonPopup::GetProductButton(ShopSubCategoryType summonType) const {
    const auto found = _shopViews.find(summonType);
    return found != _shopViews.end() && found->second ? found->second->GetProductButton() : nullptr;
}

const EventDisp::EventHandlerList& SummonPopup::Handlers() const {
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList().On(
        EventDisp::EventDpType::OnPurchase,
        [](SummonPopup& self, std::shared_ptr<EventDisp::OnPurchaseParam> param) { self.OnPurchase(param); });
    return handlers;
}

}  // namespace QARVO::Lobby::Summon
