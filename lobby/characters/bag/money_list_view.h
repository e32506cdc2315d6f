#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lobby/shell/common/equipment_slot_row_element.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/virtual_list.h"
#include "platform/ui/virtual_list_data_source.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Model::DB {
class Consume;
}
namespace QARVO::StaticData {
class MaterialInfo;
}

namespace QARVO::Lobby::Bag {

// The material row of a consumable; none for any other consumable.
const StaticData::MaterialInfo* MaterialRowOf(const QARVO::Model::DB::Consume& consume);

// The bag's grid of money and consumables, five slots a row, padded with empty slots: the
// consumables the player holds first (design order, then grade from the highest), then the money
// (graded kinds first). A first tap on an entry selects it, a tap on the selected one repeats; both
// go to the owner as (first tap, model). Main thread only.
class MoneyListView : public platform::Component, public platform::IVirtualListDataSource {
public:
    using Model = QARVO::Model::DB::IDBModel;
    using ModelRef = std::shared_ptr<Model>;
    using OnClickShowInfo = std::function<void(bool firstTap, const ModelRef& model)>;

    static constexpr int kRowWidth = 5;
    static constexpr int kDefaultCellCount = 30;

    // What the grid lists, in order, before padding.
    static std::vector<ModelRef> GetGoods();

    void SetData(OnClickShowInfo onClickShowInfo, bool fadeIn);
    void RefreshView();
    void CancelSelect();
    void OnSelectSlot(const ModelRef& model);

    const std::vector<ModelRef>& Entries() const { return _listViewDatas; }
    const std::string& SelectedKey() const { return _selectedKey; }
    bool ShowsNonePanel() const { return _nonePanel && _nonePanel->Owner().ActiveSelf(); }

    int GetNumberOfCells(platform::VirtualList&) override;
    float GetCellViewSize(platform::VirtualList&, int) override { return _cellSize; }
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int) override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("DefaultCellCount", &MoneyListView::DefaultCellCount)
            .Reference("_scroller", &MoneyListView::_scroller, platform::Need::Required)
            .Reference("_rowTemplate", &MoneyListView::_rowTemplate, platform::Need::Required)
            .Reference("_nonePanel", &MoneyListView::_nonePanel);
    }

    int DefaultCellCount = kDefaultCellCount;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Common::ItemSlotElement* SlotOf(const std::string& key) const;

    std::vector<ModelRef> _listViewDatas;
    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<Common::EquipmentSlotRowElement> _rowTemplate;
    platform::Ref<QvText> _nonePanel;
    std::map<std::string, platform::Ref<Common::ItemSlotElement>> _runeSlots;
    std::string _selectedKey;
    bool _fadeIn = false;
    float _cellSize = 0;
    platform::Sequence _sequence;
    OnClickShowInfo _onClickShowInfo;
};

}  // namespace QARVO::Lobby::Bag
