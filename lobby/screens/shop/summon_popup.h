#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/static_data/shop_sub_category_type.h"
#include "foundation/event_disp/params/reward_params.h"
#include "lobby/screens/shop/summon_view.h"
#include "lobby/screens/shop/summon_view_tab.h"
#include "platform/ui/image.h"
#include "ui/popup/base_popup.h"

namespace QARVO::Lobby::Summon {

// Where the player buys random boxes: one tab per box category, each showing one three-option
// product cell. The cells check what they can; the popup requests the purchase (through the advert
// for advert offers) and, for parts, rune and character boxes, opens the box when it arrives.
class SummonPopup : public UI::BasePopup {
public:
    static constexpr const char* Path = "SummonPopup";
    static inline SummonPopup* Instance = nullptr;

    // The product row of the last buy request made here.
    const StaticData::ProductInfo* selectedProductInfo = nullptr;

    // Fire-and-forget.
    static void Show(ShopSubCategoryType summonType);

    void Init(ShopSubCategoryType summonType);
    void SetData(ShopSubCategoryType viewType);
    void OnClick_ViewTab(ShopSubCategoryType type);
    void OnClick_Buy(const std::string& productId);
    void OnPurchase(const std::shared_ptr<EventDisp::OnPurchaseParam>& param);
    platform::Button* GetProductButton(ShopSubCategoryType summonType) const;

    ShopSubCategoryType ViewType() const { return _viewType; }
    SummonView* SelectedView() const { return _selectedView.Get(); }
    const std::vector<platform::Ref<SummonViewTab>>& Tabs() const { return _tabButtons; }

    const EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.ReferenceList("_tabButtons", &SummonPopup::_tabButtons)
            .ReferenceList("_views", &SummonPopup::_views)
            .Reference("_bgImage", &SummonPopup::_bgImage);
    }

protected:
    void OnDestroy() override;

private:
    static platform::Task<void> Open(ShopSubCategoryType summonType);
    void SetTab();
    void RequestPurchase();

    std::vector<platform::Ref<SummonViewTab>> _tabButtons;
    std::vector<platform::Ref<SummonView>> _views;
    platform::Ref<platform::Image> _bgImage;
    std::map<ShopSubCategoryType, platform::Ref<SummonView>> _shopViews;
    ShopSubCategoryType _viewType = ShopSubCategoryType::Undefined;
    platform::Ref<SummonView> _selectedView;
};

}  // namespace QARVO::Lobby::Summon
