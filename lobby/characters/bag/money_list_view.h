#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lobby/shell/common/slot_grid_list_view.h"
#include "platform/scene/ref.h"

namespace QARVO::Model::DB {
class Consume;
}
namespace QARVO::StaticData {
class MaterialInfo;
}

namespace QARVO::Lobby::Bag {

// The material row of a consumable; none for any other consumable.
const StaticData::MaterialInfo* MaterialRowOf(const QARVO::Model::DB::Consume& consume);

// The bag's grid of money and consumables, five slots a row (see SlotGridListView): the
// consumables the player holds first (design order, then grade from the highest), then the money
// (graded kinds first). A first tap on an entry selects it, a tap on the selected one repeats; both
// go to the owner as (first tap, model). Main thread only.
class MoneyListView : public Common::SlotGridListView<QARVO::Model::DB::IDBModel> {
public:
    using Model = QARVO::Model::DB::IDBModel;
    using ModelRef = std::shared_ptr<Model>;
    using OnClickShowInfo = std::function<void(bool firstTap, const ModelRef& model)>;

    // What the grid lists, in order, before padding.
    static std::vector<ModelRef> GetGoods();

    void SetData(OnClickShowInfo onClickShowInfo, bool fadeIn);
    void RefreshView();
    void CancelSelect();
    void OnSelectSlot(const ModelRef& model);

    const std::string& SelectedKey() const { return _selectedKey; }

protected:
    void KeepSlot(const ModelRef& model, Common::ItemSlotElement& slot) override;
    void FillRow(Common::EquipmentSlotRowElement& row, const std::vector<ModelRef>& entries) override;

private:
    Common::ItemSlotElement* SlotOf(const std::string& key) const;

    std::map<std::string, platform::Ref<Common::ItemSlotElement>> _runeSlots;
    std::string _selectedKey;
    OnClickShowInfo _onClickShowInfo;
};

}  // namespace QARVO::Lobby::Bag
