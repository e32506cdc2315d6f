#pragma once

#include <map>
#include <string>
#include <vector>

#include "lobby/screens/shop/abstract_shop_view.h"
#include "lobby/screens/shop/shop_panel.h"
#include "platform/tween/tween.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/scroll_rect.h"

namespace QARVO::Lobby::Shop {

// The shop view proper: its category panels side by side in one horizontal scroll. A category tab
// scrolls to its panel; dragging the scroll moves the highlight between the free and the money tabs.
// The panels' scroll positions are measured once, at Init.
class ShopView : public AbstractShopView {
public:
    static constexpr double kScrollSeconds = 0.3;
    static constexpr double kFadeTime = 0.1;
    static constexpr const char* kTabTweenId = "TabTween";

    void Init(AbstractProductElement::BuyAction onClickBuy, ShopCategoryType categoryType) override;
    void Refresh(bool isFade) override;
    void OnClick_ShopCategoryType(ShopCategoryTab& tab) override;
    void MoveCategoryTab(ShopCategoryType categoryType);
    // Highlights a category without scrolling.
    void SetData(ShopCategoryType categoryType);
    ShopCategoryTab* GetTabButton(ShopCategoryType categoryType) const;
    platform::Button* GetProductButton(ShopCategoryType categoryType, const std::string& productId) const;
    void ScrollToTarget(ShopCategoryType categoryType, const std::string& productId);

    // The normalised scroll position of a category's panel; 0 for a category without one.
    float ScrollPositionOf(ShopCategoryType categoryType) const;
    float DecimalScrollPositionOf(ShopCategoryType categoryType) const;
    bool ScrollMoving() const { return _scrollMoving; }
    platform::ScrollRect* ScrollRect() const { return _scrollRect.Get(); }
    const std::vector<platform::Ref<ShopPanel>>& Panels() const { return _panels; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        AbstractShopView::DeclareFields(fields);
        fields.ReferenceList("_panels", &ShopView::_panels)
            .Reference("_scrollRect", &ShopView::_scrollRect, platform::Need::Required)
            .Reference("_scrollRectTransform", &ShopView::_scrollRectTransform, platform::Need::Required)
            .Reference("_layoutGroup", &ShopView::_layoutGroup)
            .Reference("_container", &ShopView::_container, platform::Need::Required);
    }

protected:
    void Update() override;

private:
    void RefreshScrollSize();
    float GetScrollPositionForCellViewIndex(int index) const;

    std::vector<platform::Ref<ShopPanel>> _panels;
    platform::Ref<platform::ScrollRect> _scrollRect;
    platform::Ref<platform::RectTransform> _scrollRectTransform;
    platform::Ref<platform::HorizontalLayoutGroup> _layoutGroup;
    platform::Ref<platform::RectTransform> _container;
    float _scrollSize = 0;
    std::vector<float> _cellViewOffsets;
    std::map<ShopCategoryType, float> _scrollNormalizedPositions;
    std::map<ShopCategoryType, float> _scrollDecimalPositions;
    std::map<ShopCategoryType, platform::Ref<ShopPanel>> _categoryPanels;
    bool _scrollMoving = false;
    bool _resizingScroll = false;
    platform::Tween _tabTween;
};

}  // namespace QARVO::Lobby::Shop
