#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/static_data/shop_vocabulary.h"
#include "foundation/event_disp/params/reward_params.h"
#include "lobby/screens/shop/abstract_shop_view.h"
#include "lobby/screens/shop/shop_view_tab.h"
#include "platform/scene/frame_routine.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "ui/popup/base_popup.h"

namespace QARVO::Lobby::Shop {

class ShopView;

// The lobby's shop: a column of view tabs and one view per tab. The cells and the exchange offers
// decide whether a buy may be asked for; the popup requests it (through the advert for advert
// offers), redraws the shown view when it arrives and opens the box for parts, rune and character
// boxes. It writes nothing itself.
class ShopPopup : public UI::BasePopup {
public:
    static constexpr const char* Path = "ShopPopup";
    static inline ShopPopup* Instance = nullptr;
    static constexpr double kTabFocusSeconds = 0.3;

    // The product row of the last buy request made here.
    const StaticData::ProductInfo* selectedProductInfo = nullptr;

    // Fire-and-forget.
    static void Show(ShopViewType viewType, ShopCategoryType shopCategory, bool isFade);

    void Init(ShopViewType viewType, ShopCategoryType shopCategory, bool isFade);
    void SetData(ShopViewType viewType, bool isFade);
    void OnClick_ViewTab(ShopViewType viewType);
    void OnClick_Buy(const std::string& productId);
    void OnPurchase(const std::shared_ptr<EventDisp::OnPurchaseParam>& param);
    void ScrollToTarget(ShopCategoryType categoryType, const std::string& productId);
    platform::Button* GetProductButton(ShopCategoryType categoryType, const std::string& productId) const;

    ShopViewType ViewType() const { return _viewType; }
    AbstractShopView* SelectedView() const { return _selectedView.Get(); }
    AbstractShopView* View(ShopViewType viewType) const;
    const std::vector<platform::Ref<ShopViweTab>>& Tabs() const { return _tabButtons; }

    const EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_tabFocus", &ShopPopup::_tabFocus)
            .ReferenceList("_tabButtons", &ShopPopup::_tabButtons)
            .ReferenceList("_views", &ShopPopup::_views);
    }

protected:
    void OnDestroy() override;

private:
    static platform::Task<void> Open(ShopViewType viewType, ShopCategoryType shopCategory, bool isFade);
    platform::FrameRoutine HighlightTab();
    void RequestPurchase();
    ShopView* ShopViewOf() const;

    platform::Ref<platform::RectTransform> _tabFocus;
    std::vector<platform::Ref<ShopViweTab>> _tabButtons;
    std::vector<platform::Ref<AbstractShopView>> _views;
    std::map<ShopViewType, platform::Ref<AbstractShopView>> _shopViews;
    ShopViewType _viewType = ShopViewType::Shop;
    platform::Ref<AbstractShopView> _selectedView;
    ShopCategoryType _shopCategory = ShopCategoryType::Box;
    platform::RoutineHandle _tabRoutine{};
    platform::Tween _focusTween;
};

}  // namespace QARVO::Lobby::Shop
