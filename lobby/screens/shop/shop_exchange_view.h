/*
 * Declares a class with two roles: a shop view that follows category tabs, and the data source
 * that its own scroller asks for cells. Both meet in _listViewDatas, which SetData fills and the
 * list callbacks read. The scroller and the cell template are both required references.
 */
#pragma once

#include <vector>

#include "lobby/screens/shop/abstract_shop_view.h"
#include "lobby/screens/shop/exchange_cell_view.h"
#include "platform/ui/virtual_list.h"
#include "platform/ui/virtual_list_data_source.h"

namespace QARVO::StaticData {
class ProductInfo;
}

namespace QARVO::Lobby::Shop {

// The exchange view: the offers of one exchange category, in table order, in a virtualised list.
class ShopExchangeView : public AbstractShopView, public platform::IVirtualListDataSource {
public:
    // The view picks its starting category itself and does not read categoryType.
    void Init(AbstractProductElement::BuyAction onClickBuy, ShopCategoryType categoryType) override;
    void SetData(ShopCategoryType category);
    // The flag has no effect here; the list reloads in the same way for both values.
    void Refresh(bool isFade) override;
    void OnClick_ShopCategoryType(ShopCategoryTab& tab) override;

    int GetNumberOfCells(platform::VirtualList& scroller) override;
    float GetCellViewSize(platform::VirtualList& scroller, int dataIndex) override;
    // Returns null for an index outside the current offers or when no cell of the right type can
    // be had.
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int cellIndex) override;

    const std::vector<const StaticData::ProductInfo*>& ListViewDatas() const { return _listViewDatas; }
    platform::VirtualList* Scroller() const { return _scroller.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        AbstractShopView::DeclareFields(fields);
        fields.Reference("_scroller", &ShopExchangeView::_scroller, platform::Need::Required)
            .Reference("_cellView", &ShopExchangeView::_cellView, platform::Need::Required);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<ExchangeCellView> _cellView;
    // Not owned. A row's position here is the dataIndex the list asks for, and SetData clears and
    // refills the whole vector.
    std::vector<const StaticData::ProductInfo*> _listViewDatas;
    // Measured once in Awake and returned for every index.
    float _cellSize = 0;
};

}  // namespace QARVO::Lobby::Shop
