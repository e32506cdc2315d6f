#pragma once

#include <vector>

#include "data/static_data/shop_vocabulary.h"
#include "lobby/screens/shop/abstract_product_element.h"
#include "lobby/screens/shop/shop_category_tab.h"
#include "lobby/screens/shop/shop_view_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace QARVO::Lobby::Shop {

// One view of the shop popup with its row of category tabs. Every view stays active while the popup
// lives; the shown one is opaque and takes touches. Cells hand product ids to the buy callback.
class AbstractShopView : public platform::Component {
public:
    static constexpr double kTabFocusSeconds = 0.3;

    ShopViewType ViewType() const { return _viewType; }
    bool IsShow() const;
    // The highlighted category.
    ShopCategoryType ShopCategory() const { return _shopCategory; }
    const std::vector<platform::Ref<ShopCategoryTab>>& CategoryTabs() const { return _tabButtons; }

    virtual void Init(AbstractProductElement::BuyAction onClickBuy, ShopCategoryType categoryType);
    virtual void Select();
    virtual void Deselect();
    virtual void Refresh(bool isFade) = 0;
    virtual void OnClick_ShopCategoryType(ShopCategoryTab& tab) = 0;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_canvasGroup", &AbstractShopView::_canvasGroup, platform::Need::Required)
            .Value("_viewType", &AbstractShopView::_viewType)
            .ReferenceList("_tabButtons", &AbstractShopView::_tabButtons)
            .Reference("_tabFocus", &AbstractShopView::_tabFocus)
            .Reference("_tabContainer", &AbstractShopView::_tabContainer);
    }

protected:
    void Awake() override;
    // Highlights the tab of _shopCategory and slides the focus marker under it; the other tabs get
    // the disabled look. The marker and the tabs share one parent.
    void SetTab();
    // The click sound of a category tab.
    static void PlayClickSound();

    AbstractProductElement::BuyAction _onClickBuy;
    ShopCategoryType _shopCategory = ShopCategoryType::Box;
    std::vector<platform::Ref<ShopCategoryTab>> _tabButtons;

private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    ShopViewType _viewType = ShopViewType::Shop;
    platform::Ref<platform::RectTransform> _tabFocus;
    platform::Ref<platform::RectTransform> _tabContainer;
    platform::Tween _focusTween;
};

}  // namespace QARVO::Lobby::Shop
