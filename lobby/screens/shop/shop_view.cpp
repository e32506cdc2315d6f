/*
 * Lays several product panels side by side in one horizontal scroll and keeps the category tabs in
 * step with it. RefreshScrollSize measures the content and stores a scroll position per category;
 * MoveCategoryTab tweens to such a position, while Update works the other way and derives the tab
 * from where the scroll stands. Two flags, _scrollMoving and _resizingScroll, keep Update out
 * while the other two are at work.
 */
#include "lobby/screens/shop/shop_view.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/layout_rebuilder.h"

namespace QARVO::Lobby::Shop {
namespace {

float Width(const platform::RectTransform* rect) { return rect ? rect->Size().x : 0; }

// Cut to four decimals towards zero, so that a scroll resting on a panel's place counts as there.
float TruncateToFourDecimals(float value) { return static_cast<float>(std::trunc(static_cast<double>(value) * 10000.0) / 10000.0); }

float Lookup(const std::map<ShopCategoryType, float>& positions, ShopCategoryType categoryType) {
    const auto found = positions.find(categoryType);
    // An unknown category gives 0, which is also the position of the far left, so callers cannot
    // tell the two apart.
    return found == positions.end() ? 0 : found->second;
}

}  // namespace

void ShopView::Init(AbstractProductElement::BuyAction onClickBuy, ShopCategoryType categoryType) {
    AbstractShopView::Init(onClickBuy, categoryType);
    for (const auto& panel : _panels) {
        ShopPanel* target = panel.Get();
        if (target == nullptr) continue;
        target->Init(onClickBuy);
        // Should two panels report the same category, the later one replaces the earlier.
        _categoryPanels[target->CategoryType()] = panel;
    }
    // Must precede MoveCategoryTab, which looks its target up among the positions computed here.
    RefreshScrollSize();
    _shopCategory = categoryType;
    SetTab();
    MoveCategoryTab(categoryType);
}

void ShopView::RefreshScrollSize() {
    _resizingScroll = true;
    // The rebuild comes first because the widths and offsets read below depend on the finished
    // layout.
    if (platform::RectTransform* container = _container.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    // The distance the content can travel: content 3000 wide in a view of 1000 gives 2000. Content
    // that fits gives 0, not a negative number.
    _scrollSize = std::max(Width(_container.Get()) - Width(_scrollRectTransform.Get()), 0.0f);
    _cellViewOffsets.clear();
    for (const auto& panel : _panels) {
        const auto* rect = panel ? panel->Owner().GetComponent<platform::RectTransform>() : nullptr;
        // A missing panel still adds an entry, so that offsets and panels keep the same indices.
        _cellViewOffsets.push_back(rect ? rect->AnchoredPosition().x : 0);
    }
    for (size_t i = 0; i < _panels.size(); ++i) {
        const ShopPanel* panel = _panels[i].Get();
        if (panel == nullptr) continue;
        // The check avoids dividing by zero when nothing can scroll; every category then sits at
        // 0.
        const float position = _scrollSize > 0 ? GetScrollPositionForCellViewIndex(static_cast<int>(i)) / _scrollSize : 0;
        _scrollNormalizedPositions[panel->CategoryType()] = std::clamp(position, 0.0f, 1.0f);
        // Update compares against this truncated copy: 0.66667 is kept as 0.6666, so a scroll that
        // stops at 0.66665 still counts as having arrived.
        _scrollDecimalPositions[panel->CategoryType()] = std::clamp(TruncateToFourDecimals(position), 0.0f, 1.0f);
    }
    _resizingScroll = false;
}

// Returns a distance in content units, not yet divided by the scroll size. With offsets 400, 1400
// and 2500, a view 1000 wide, spacing 20 and left padding 30, index 0 gives 0, index 1 gives 1400
// - 500 + 20 + 30 = 950, and index 2 gives 2500 - 500 = 2000. Over a scroll size of 2000 these
// become 0, 0.475 and 1.
float ShopView::GetScrollPositionForCellViewIndex(int index) const {
    const int count = static_cast<int>(_cellViewOffsets.size());
    if (index <= 0 || count == 0) return 0;
    const float half = Width(_scrollRectTransform.Get()) / 2;
    if (index >= count - 1) return _cellViewOffsets[static_cast<size_t>(count - 1)] - half;
    const platform::HorizontalLayoutGroup* layout = _layoutGroup.Get();
    const float spacing = layout ? layout->Spacing() : 0;
    const float padding = layout ? static_cast<float>(layout->Padding().left) : 0;
    return _cellViewOffsets[static_cast<size_t>(index)] - half + spacing + padding;
}

float ShopView::ScrollPositionOf(ShopCategoryType categoryType) const { return Lookup(_scrollNormalizedPositions, categoryType); }

float ShopView::DecimalScrollPositionOf(ShopCategoryType categoryType) const { return Lookup(_scrollDecimalPositions, categoryType); }

void ShopView::MoveCategoryTab(ShopCategoryType categoryType) {
    _shopCategory = categoryType;
    SetTab();
    if (_tabTween.IsActive()) platform::KillTweens(kTabTweenId);
    _tabTween = {};
    // Reset by hand, so that a tween killed before completing cannot leave Update blocked.
    _scrollMoving = false;
    // A category without a panel is only highlighted: there is nowhere to scroll to.
    platform::ScrollRect* scroll = _scrollRect.Get();
    const auto target = _scrollNormalizedPositions.find(categoryType);
    if (scroll != nullptr && target != _scrollNormalizedPositions.end()) {
        // Holds Update off during the glide; otherwise the highlight would follow the panels being
        // passed instead of staying on the chosen tab.
        _scrollMoving = true;
        _tabTween = platform::HorizontalNormalizedPosTo(*scroll, target->second, kScrollSeconds).SetId(kTabTweenId).OnComplete([this] {
            _scrollMoving = false;
        });
    }
    PlayClickSound();
}

void ShopView::OnClick_ShopCategoryType(ShopCategoryTab& tab) {
    // A tap on the current tab does nothing at all, as the click sound is played inside
    // MoveCategoryTab.
    if (tab.CategoryType() != _shopCategory) MoveCategoryTab(tab.CategoryType());
}

// Changes the highlight without scrolling, so Update may pick another tab from the scroll position
// afterwards.
void ShopView::SetData(ShopCategoryType categoryType) {
    _shopCategory = categoryType;
    SetTab();
}

void ShopView::Update() {
    if (_scrollMoving || _resizingScroll) return;
    const platform::ScrollRect* scroll = _scrollRect.Get();
    const auto money = _scrollDecimalPositions.find(ShopCategoryType::Money);
    if (scroll == nullptr || money == _scrollDecimalPositions.end()) return;
    // Just two outcomes: with Money stored at 0.475, a scroll at 0.5 shows Money and one at 0.3
    // shows Free.
    const ShopCategoryType shown = scroll->HorizontalNormalizedPosition() >= money->second ? ShopCategoryType::Money : ShopCategoryType::Free;
    // Tabs are redrawn on a change, not on every frame.
    if (shown == _shopCategory) return;
    _shopCategory = shown;
    SetTab();
}

void ShopView::Refresh(bool isFade) {
    for (const auto& panel : _panels) {
        if (ShopPanel* target = panel.Get()) target->SetData(isFade, kFadeTime);
    }
}

ShopCategoryTab* ShopView::GetTabButton(ShopCategoryType categoryType) const {
    // The category's numeric value is the index, so the tab list must follow the order of the
    // enum. Values outside the list give null.
    const auto index = static_cast<size_t>(categoryType);
    return index < _tabButtons.size() ? _tabButtons[index].Get() : nullptr;
}

platform::Button* ShopView::GetProductButton(ShopCategoryType categoryType, const std::string& productId) const {
    const auto found = _categoryPanels.find(categoryType);
    return found != _categoryPanels.end() && found->second ? found->second->GetProductBuyButton(productId) : nullptr;
}

void ShopView::ScrollToTarget(ShopCategoryType categoryType, const std::string& productId) {
    const auto found = _categoryPanels.find(categoryType);
    ShopPanel* panel = found != _categoryPanels.end() ? found->second.Get() : nullptr;
    AbstractProductElement* cell = panel ? panel->GetProductElement(productId) : nullptr;
    platform::ScrollRect* scroll = _scrollRect.Get();
    const auto* panelRect = panel ? panel->Owner().GetComponent<platform::RectTransform>() : nullptr;
    const auto* cellRect = cell ? cell->Owner().GetComponent<platform::RectTransform>() : nullptr;
    // Nothing moves unless panel, cell and scroll are all found and the content is wider than the
    // view.
    if (scroll == nullptr || panelRect == nullptr || cellRect == nullptr || _scrollSize <= 0) return;
    // The cell's centre in the content, put in the middle of the view.
    const float centre = panelRect->AnchoredPosition().x + cellRect->LocalPosition().x;
    // Jumps there without a tween. A panel at 1400 with its cell at 250 gives a centre of 1650; in
    // a view 1000 wide with a scroll size of 2000 that is (1650 - 500) / 2000 = 0.575. The clamp
    // stops cells near either end from scrolling past the content.
    scroll->SetHorizontalNormalizedPosition(std::clamp((centre - Width(_scrollRectTransform.Get()) / 2) / _scrollSize, 0.0f, 1.0f));
}

}  // namespace QARVO::Lobby::Shop
