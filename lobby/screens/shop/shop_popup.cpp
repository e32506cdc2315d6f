/*
 * Runs the shop popup from opening to purchase. Show starts Open, whose fill callback calls Init;
 * Init wires tabs and views together and SetData selects the first view. A buy from a view stores
 * the product row, goes through an advert if the row asks for one, and is then requested.
 * OnPurchase later redraws the selected view and uses the same stored row to decide on a box
 * popup.
 */
#include "lobby/screens/shop/shop_popup.h"

#include "data/static_data/needed_row.h"
#include "data/static_data/product_info.h"
#include "data/store/static_info.h"
#include "lobby/screens/shop/shop_screen_neighbours.h"
#include "lobby/screens/shop/shop_view.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/tween/ui_tweens.h"
#include "player/helpers/shop_category_type_helper.h"
#include "services/ads/ads_manager.h"
#include "ui/popup/popup_opening.h"
#include "ui/reward_popups/box_reward_popup.h"

namespace QARVO::Lobby::Shop {

void ShopPopup::Show(ShopViewType viewType, ShopCategoryType shopCategory, bool isFade) {
    platform::FireAndForget(Open(viewType, shopCategory, isFade), "shop popup");
}

platform::Task<void> ShopPopup::Open(ShopViewType viewType, ShopCategoryType shopCategory, bool isFade) {
    // Captured by value: Open is a plain function, so its parameters are gone once it has returned
    // the task.
    auto fill = [viewType, shopCategory, isFade](ShopPopup& popup) { popup.Init(viewType, shopCategory, isFade); };
    return UI::OpenPopup<ShopPopup>(Path, {.instance = &Instance, .fill = std::move(fill)});
}

void ShopPopup::OnDestroy() {
    // Cleared only when it still points here, so destroying an old popup leaves a newer one
    // registered.
    if (Instance == this) Instance = nullptr;
    BasePopup::OnDestroy();
}

void ShopPopup::Init(ShopViewType viewType, ShopCategoryType shopCategory, bool isFade) {
    // Tabs and views are paired by position, and the shorter list sets the limit: five tabs with
    // four views wire up four pairs. A pair with either side missing is skipped whole.
    for (size_t i = 0; i < _tabButtons.size() && i < _views.size(); ++i) {
        ShopViweTab* tab = _tabButtons[i].Get();
        AbstractShopView* view = _views[i].Get();
        if (tab == nullptr || view == nullptr) continue;
        tab->Init([this](ShopViewType type) { OnClick_ViewTab(type); });
        view->Init([this](const std::string& productId) { OnClick_Buy(productId); }, shopCategory);
        // Each view starts deselected; SetData below then selects the one asked for.
        view->Deselect();
        view->Owner().SetActive(true);
        // Keyed by the type the view itself reports, not by its position in the list.
        _shopViews[view->ViewType()] = _views[i];
    }
    _shopCategory = shopCategory;
    SetData(viewType, isFade);
}

void ShopPopup::SetData(ShopViewType viewType, bool isFade) {
    // Set before the routine starts, since HighlightTab compares every tab with this field.
    _viewType = viewType;
    const auto found = _shopViews.find(viewType);
    if (found == _shopViews.end() || !found->second) return;
    // A walk still waiting for its next frame is stopped, so that two never move the focus at
    // once.
    if (_tabRoutine) StopRoutine(_tabRoutine);
    _tabRoutine = StartRoutine(HighlightTab());
    _selectedView = found->second;
    _selectedView->Select();
    _selectedView->Refresh(isFade);
}

platform::FrameRoutine ShopPopup::HighlightTab() {
    // A copy: the walk spans frames.
    const std::vector<platform::Ref<ShopViweTab>> tabs = _tabButtons;
    for (const auto& tab : tabs) {
        ShopViweTab* target = tab.Get();
        if (target == nullptr) continue;
        // Reads the field rather than a captured value. The matching tab costs one frame, so the
        // tabs listed after it are handled a frame later than those before it.
        if (target->Type() != _viewType) {
            target->Deselect();
            continue;
        }
        target->Select();
        co_yield platform::WaitNextFrame{};
        platform::RectTransform* focus = _tabFocus.Get();
        // Tab and focus are looked up again after the wait, as either may have been destroyed in
        // that frame.
        const auto* place = tab ? tab->Owner().GetComponent<platform::RectTransform>() : nullptr;
        if (focus == nullptr || place == nullptr) continue;
        _focusTween.Kill();
        // Only the height changes: with the focus at (10, 0) and the tab at y -120, it glides to
        // (10, -120).
        _focusTween = platform::AnchorPosTo(*focus, {focus->AnchoredPosition().x, place->AnchoredPosition().y}, kTabFocusSeconds);
    }
}

void ShopPopup::OnClick_ViewTab(ShopViewType viewType) {
    if (viewType == _viewType) return;
    // Has to come before SetData, which replaces _selectedView with the new view.
    if (AbstractShopView* shown = _selectedView.Get()) shown->Deselect();
    SetData(viewType, false);
    if (viewType == ShopViewType::Exchange) TutorialManager::StartSubTutorial(SubTutorialType::ExchangeShop);
}

void ShopPopup::OnClick_Buy(const std::string& productId) {
    const auto& table = StaticInfo::Instance().ProductInfo;
    const StaticData::ProductInfo* row = StaticData::NeededRow(table, productId);
    if (row == nullptr) return;
    // RequestPurchase takes the product from this field, so it is set before either path below.
    selectedProductInfo = row;
    if (row->Payment == PaymentType::Ads) {
        // The advert may outlast the popup, so the callback holds a reference it can test instead
        // of a bare this.
        platform::Ref<ShopPopup> alive(this);
        VendraAds::AdsManager::Instance().ShowAd([alive] {
            if (ShopPopup* popup = alive.Get()) popup->RequestPurchase();
        });
        return;
    }
    RequestPurchase();
}

void ShopPopup::RequestPurchase() {
    if (selectedProductInfo != nullptr) ShopScreenNeighbours::RequestPurchase(selectedProductInfo->Key());
}

void ShopPopup::OnPurchase(const std::shared_ptr<EventDisp::OnPurchaseParam>& param) {
    if (AbstractShopView* shown = _selectedView.Get()) shown->Refresh(false);
    // A purchase made elsewhere while nothing was asked for here only redraws the view.
    if (selectedProductInfo == nullptr || ShopCategoryTypeHelper::ShowRewardPopup(selectedProductInfo->SubCategoryType)) return;
    // Design rows live as long as the design store, so the box popup may share the row without owning it.
    std::shared_ptr<const StaticData::ProductInfo> product(std::shared_ptr<void>(), selectedProductInfo);
    // The row pointer has an empty owner, so dropping the last copy deletes nothing. A null param
    // still opens the box, with null reward info.
    UI::BoxRewardPopup::Show(std::move(product), param ? param->RewardInfo : nullptr);
}

AbstractShopView* ShopPopup::View(ShopViewType viewType) const {
    const auto found = _shopViews.find(viewType);
    return found != _shopViews.end() ? found->second.Get() : nullptr;
}

// Null both when no view is registered under Shop and when the registered one is of another class.
ShopView* ShopPopup::ShopViewOf() const { return dynamic_cast<ShopView*>(View(ShopViewType::Shop)); }

void ShopPopup::ScrollToTarget(ShopCategoryType categoryType, const std::string& productId) {
    if (ShopView* view = ShopViewOf()) view->ScrollToTarget(categoryType, productId);
}

platform::Button* ShopPopup::GetProductButton(ShopCategoryType categoryType, const std::string& productId) const {
    const ShopView* view = ShopViewOf();
    return view ? view->GetProductButton(categoryType, productId) : nullptr;
}

const EventDisp::EventHandlerList& ShopPopup::Handlers() const {
    // Built once and shared by all popups, so the handler captures nothing and works on the self
    // it is given.
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList().On(
        EventDisp::EventDpType::OnPurchase,
        [](ShopPopup& self, std::shared_ptr<EventDisp::OnPurchaseParam> param) { self.OnPurchase(param); });
    return handlers;
}

}  // namespace QARVO::Lobby::Shop
