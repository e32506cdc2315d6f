/*
 * Builds the bag's money grid and tracks which entry is selected. SetData stores the owner's
 * callback, collects the goods and hands them to the base grid, which fills rows through FillRow
 * and reports slots through KeepSlot. A tap reaches OnSelectSlot, which finds the slot by the
 * model's main key, moves the highlight and calls the owner.
 */
#include "lobby/characters/bag/money_list_view.h"

#include <algorithm>

#include "data/static_data/item_tables.h"
#include "data/static_data/store_tables.h"
#include "data/vocabulary/item_type_helper.h"
#include "player/db/consume.h"
#include "player/db/money.h"
#include "player/helpers/money_type_helper.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::Bag {

// Looked up by id: a soul's id names its character, so the consumable's own typing misses the row.
const StaticData::MaterialInfo* MaterialRowOf(const QARVO::Model::DB::Consume& consume) {
    return StaticData::FindRow(StaticData::StoreTables().MaterialInfo, consume.Id);
}

std::vector<MoneyListView::ModelRef> MoneyListView::GetGoods() {
    struct Consumable {
        std::shared_ptr<QARVO::Model::DB::Consume> consume;
        int ordering;
        ::Grade grade;
    };
    std::vector<Consumable> consumables;
    for (const auto& consume : MyInfo::Consumes().Values()) {
        if (!consume || consume->Count <= 0) continue;
        const StaticData::ConsumeInfo* info = MaterialRowOf(*consume);
        // Without a material row the consumable's own info decides; with neither, it sorts as
        // ordering 0 and undefined grade.
        if (!info) info = consume->Info();
        consumables.push_back({consume, info ? info->Ordering : 0, info ? info->Grade : ::Grade::Undefined});
    }
    // Lower ordering comes first and the higher grade wins a tie, so ordering 1 precedes ordering
    // 2 whatever their grades. Full ties keep the order of the player's data, so the grid does not
    // shuffle between refills.
    std::stable_sort(consumables.begin(), consumables.end(), [](const Consumable& a, const Consumable& b) {
        if (a.ordering != b.ordering) return a.ordering < b.ordering;
        return a.grade > b.grade;
    });
    std::vector<std::shared_ptr<QARVO::Model::DB::Money>> monies;
    for (const auto& money : MyInfo::Monies().Values()) {
        if (money && money->Value() > 0) monies.push_back(money);
    }
    auto gradeOf = [](const QARVO::Model::DB::Money& money) {
        return ItemTypeHelper::GetGrade(MoneyTypeHelper::GetNonItemType(money.MoneyType()));
    };
    std::stable_sort(monies.begin(), monies.end(), [&gradeOf](const auto& a, const auto& b) { return gradeOf(*a) > gradeOf(*b); });
    std::vector<ModelRef> goods;
    for (auto& entry : consumables) goods.push_back(std::move(entry.consume));
    for (auto& money : monies) goods.push_back(std::move(money));
    return goods;
}

void MoneyListView::SetData(OnClickShowInfo onClickShowInfo, bool fadeIn) {
    _onClickShowInfo = std::move(onClickShowInfo);
    if (ShowEntries(GetGoods(), fadeIn, Scroll::Keep)) RefreshView();
}

void MoneyListView::RefreshView() {
    ReloadRows();
    if (platform::VirtualList* scroller = Scroller()) scroller->RefreshActiveCellViews();
}

void MoneyListView::CancelSelect() {
    // The slot is looked up by the key, so the key may be cleared only afterwards.
    if (Common::ItemSlotElement* slot = SlotOf(_selectedKey)) slot->SetSelected(false);
    _selectedKey.clear();
}

// Null for an empty key, for a key no slot was kept for, or when the kept slot no longer exists.
Common::ItemSlotElement* MoneyListView::SlotOf(const std::string& key) const {
    if (key.empty()) return nullptr;
    const auto found = _runeSlots.find(key);
    return found == _runeSlots.end() ? nullptr : found->second.Get();
}

void MoneyListView::OnSelectSlot(const ModelRef& model) {
    if (!model) return;
    const std::string key = model->GetMainKey();
    // A repeated tap leaves highlight and key alone and only reports, with false as the first-tap
    // flag.
    if (!_selectedKey.empty() && key == _selectedKey) {
        if (_onClickShowInfo) _onClickShowInfo(false, model);
        return;
    }
    if (Common::ItemSlotElement* previous = SlotOf(_selectedKey)) previous->SetSelected(false);
    Common::ItemSlotElement* slot = SlotOf(key);
    if (!slot) return;
    slot->SetSelected(true);
    // Stored before the owner is called, so a callback that reads SelectedKey sees the new entry.
    _selectedKey = key;
    StopFadeIn();
    if (_onClickShowInfo) _onClickShowInfo(true, model);
}

void MoneyListView::KeepSlot(const ModelRef& model, Common::ItemSlotElement& slot) {
    // Assignment replaces an older slot, so a key leads to the slot that showed it last.
    _runeSlots[model->GetMainKey()] = platform::Ref<Common::ItemSlotElement>(&slot);
}

void MoneyListView::FillRow(Common::EquipmentSlotRowElement& row, const std::vector<ModelRef>& entries) {
    row.SetData(entries, IsFadingIn(), [this](const ModelRef& model) { OnSelectSlot(model); });
}

}  // namespace QARVO::Lobby::Bag
