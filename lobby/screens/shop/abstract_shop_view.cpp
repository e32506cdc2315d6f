/*
 * Holds what the shop views share: routing tab clicks to the derived view, showing or hiding
 * through the canvas group, and moving the focus marker. A derived view sets _shopCategory and
 * then calls SetTab, which reads it.
 */
#include "lobby/screens/shop/abstract_shop_view.h"

#include "lobby/screens/shop/tab_view_looks.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Lobby::Shop {

void AbstractShopView::Awake() {
    for (const auto& tab : _tabButtons) {
        if (ShopCategoryTab* target = tab.Get()) target->SetOnClick([this](ShopCategoryTab& clicked) { OnClick_ShopCategoryType(clicked); });
    }
}

bool AbstractShopView::IsShow() const {
    const platform::CanvasGroup* group = _canvasGroup.Get();
    // Any opacity above zero counts as shown; without a group the view counts as hidden.
    return group != nullptr && group->Alpha() > 0;
}

void AbstractShopView::Init(AbstractProductElement::BuyAction onClickBuy, ShopCategoryType) { _onClickBuy = std::move(onClickBuy); }

void AbstractShopView::Select() { SetViewShown(_canvasGroup.Get(), true); }

void AbstractShopView::Deselect() { SetViewShown(_canvasGroup.Get(), false); }

void AbstractShopView::SetTab() {
    // Tab positions are read below, so the layout has to be settled first or the marker would aim
    // at old places.
    if (platform::RectTransform* container = _tabContainer.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    for (const auto& tab : _tabButtons) {
        ShopCategoryTab* target = tab.Get();
        if (target == nullptr) continue;
        target->Init();
        if (target->CategoryType() != _shopCategory) {
            target->Deselect();
            continue;
        }
        target->Select();
        platform::RectTransform* focus = _tabFocus.Get();
        const auto* place = target->Owner().GetComponent<platform::RectTransform>();
        if (focus == nullptr || place == nullptr) continue;
        // Stops a slide still running, so two tweens do not pull the marker at once.
        _focusTween.Kill();
        // Only x follows the tab: a marker at (80, -10) and a tab at x 240 end at (240, -10).
        _focusTween = platform::AnchorPosTo(*focus, {place->AnchoredPosition().x, focus->AnchoredPosition().y}, kTabFocusSeconds);
    }
}

void AbstractShopView::PlayClickSound() { ::UI::UISoundHelper::PlayAndForget(::UI::UISoundHelper::ButtonClickId()); }

}  // namespace QARVO::Lobby::Shop
