/*
 * Feeds a virtual list with the exchange offers of one category. SetData gathers the matching
 * rows, Refresh makes the list reload, and the list then calls back for the number of cells, their
 * height and the cells themselves. Awake connects the list and measures the cell template, so
 * until it has run the height is 0.
 */
#include "lobby/screens/shop/shop_exchange_view.h"

#include <string>

#include "data/static_data/product_info.h"
#include "data/store/static_info.h"

namespace QARVO::Lobby::Shop {

void ShopExchangeView::Awake() {
    AbstractShopView::Awake();
    if (platform::VirtualList* scroller = _scroller.Get()) scroller->SetDataSource(this);
    const ExchangeCellView* cell = _cellView.Get();
    const auto* rect = cell ? cell->Owner().GetComponent<platform::RectTransform>() : nullptr;
    // All rows share the template's height; it stays 0 if the template or its rect is missing.
    _cellSize = rect ? rect->Size().y : 0;
}

void ShopExchangeView::OnDestroy() {
    // Detaches only while this view is still the source, so a source set later by someone else is
    // kept and the list holds no pointer to a destroyed view.
    if (platform::VirtualList* scroller = _scroller.Get(); scroller && scroller->DataSource() == this) scroller->SetDataSource(nullptr);
}

void ShopExchangeView::Init(AbstractProductElement::BuyAction onClickBuy, ShopCategoryType) {
    _onClickBuy = std::move(onClickBuy);
    // The category argument is ignored; the view opens on this category each time.
    SetData(ShopCategoryType::Exchange_CharacterSoul);
}

void ShopExchangeView::SetData(ShopCategoryType category) {
    _shopCategory = category;
    SetTab();
    _listViewDatas.clear();
    if (const auto& table = StaticInfo::Instance().ProductInfo) {
        for (const StaticData::ProductInfo& row : table->GetList()) {
            // Keeps pointers to the table's rows, not copies, so they hold only as long as those
            // rows do.
            if (row.ShopCategory == category) _listViewDatas.push_back(&row);
        }
    }
    Refresh(false);
}

void ShopExchangeView::OnClick_ShopCategoryType(ShopCategoryTab& tab) {
    // Pressing the current tab rebuilds nothing but still plays the sound.
    if (tab.CategoryType() != _shopCategory) SetData(tab.CategoryType());
    PlayClickSound();
}

void ShopExchangeView::Refresh(bool) {
    if (platform::VirtualList* scroller = _scroller.Get()) {
        // Reloads at the current scroll position, so a refresh after a purchase does not throw the
        // player back to the start.
        scroller->ReloadData(scroller->NormalizedScrollPosition());
        scroller->RefreshActiveCellViews();
    }
    SetTab();
}

int ShopExchangeView::GetNumberOfCells(platform::VirtualList&) { return static_cast<int>(_listViewDatas.size()); }

float ShopExchangeView::GetCellViewSize(platform::VirtualList&, int) { return _cellSize; }

platform::VirtualListCell* ShopExchangeView::GetCellView(platform::VirtualList& scroller, int dataIndex, int) {
    const ExchangeCellView* cellTemplate = _cellView.Get();
    // With five offers, indexes 0 to 4 get a cell; a negative index or 5 gets null.
    if (cellTemplate == nullptr || dataIndex < 0 || static_cast<size_t>(dataIndex) >= _listViewDatas.size()) return nullptr;
    auto* cell = dynamic_cast<ExchangeCellView*>(scroller.GetCellView(*cellTemplate));
    if (cell == nullptr) return nullptr;
    // Active state, name, width and data are all set on each request, so nothing relies on what
    // the cell showed before.
    cell->Owner().SetActive(true);
    cell->Owner().SetName(std::to_string(dataIndex));
    cell->Init(scroller.Container());
    cell->SetData(_listViewDatas[static_cast<size_t>(dataIndex)], _onClickBuy);
    return cell;
}

}  // namespace QARVO::Lobby::Shop
