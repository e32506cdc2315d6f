#include "lobby/characters/bag/money_list_view.h"

#include <algorithm>

#include "data/static_data/item_tables.h"
#include "data/static_data/store_tables.h"
#include "data/vocabulary/item_type_helper.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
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
        if (!info) info = consume->Info();
        consumables.push_back({consume, info ? info->Ordering : 0, info ? info->Grade : ::Grade::Undefined});
    }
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

void MoneyListView::Awake() {
    if (_scroller) {
        _scroller->SetDataSource(this);
        _scroller->onScrollingChanged.AddListener([this](bool) { _fadeIn = false; });
    }
    if (const Common::EquipmentSlotRowElement* row = _rowTemplate.Get()) {
        const auto* rect = row->Owner().GetComponent<platform::RectTransform>();
        _cellSize = rect ? rect->Size().y : 0;
    }
}

void MoneyListView::OnDestroy() {
    if (_scroller) _scroller->SetDataSource(nullptr);
}

void MoneyListView::SetData(OnClickShowInfo onClickShowInfo, bool fadeIn) {
    _onClickShowInfo = std::move(onClickShowInfo);
    _listViewDatas = GetGoods();
    const bool empty = _listViewDatas.empty();
    if (_nonePanel) _nonePanel->Owner().SetActive(empty);
    if (platform::RectTransform* content = _scroller ? _scroller->Container() : nullptr) content->Owner().SetActive(!empty);
    if (empty) return;
    while (_listViewDatas.size() < static_cast<size_t>(std::max(DefaultCellCount, 0))) _listViewDatas.push_back(nullptr);
    _fadeIn = fadeIn;
    RefreshView();
}

void MoneyListView::RefreshView() {
    _sequence.Complete();
    _sequence = platform::NewSequence();
    if (!_scroller) return;
    _scroller->ReloadData(_scroller->NormalizedScrollPosition());
    _scroller->RefreshActiveCellViews();
}

void MoneyListView::CancelSelect() {
    if (Common::ItemSlotElement* slot = SlotOf(_selectedKey)) slot->SetSelected(false);
    _selectedKey.clear();
}

Common::ItemSlotElement* MoneyListView::SlotOf(const std::string& key) const {
    if (key.empty()) return nullptr;
    const auto found = _runeSlots.find(key);
    return found == _runeSlots.end() ? nullptr : found->second.Get();
}

void MoneyListView::OnSelectSlot(const ModelRef& model) {
    if (!model) return;
    const std::string key = model->GetMainKey();
    if (!_selectedKey.empty() && key == _selectedKey) {
        if (_onClickShowInfo) _onClickShowInfo(false, model);
        return;
    }
    if (Common::ItemSlotElement* previous = SlotOf(_selectedKey)) previous->SetSelected(false);
    Common::ItemSlotElement* slot = SlotOf(key);
    if (!slot) return;
    slot->SetSelected(true);
    _selectedKey = key;
    _fadeIn = false;
    if (_onClickShowInfo) _onClickShowInfo(true, model);
}

int MoneyListView::GetNumberOfCells(platform::VirtualList&) {
    return static_cast<int>((_listViewDatas.size() + kRowWidth - 1) / kRowWidth);
}

platform::VirtualListCell* MoneyListView::GetCellView(platform::VirtualList& scroller, int dataIndex, int) {
    const Common::EquipmentSlotRowElement* rowTemplate = _rowTemplate.Get();
    if (!rowTemplate) return nullptr;
    auto* row = dynamic_cast<Common::EquipmentSlotRowElement*>(scroller.GetCellView(*rowTemplate));
    if (!row) return nullptr;
    row->Owner().SetActive(true);
    row->Owner().SetName(std::to_string(dataIndex));
    const size_t first = static_cast<size_t>(dataIndex) * kRowWidth;
    const size_t last = std::min(first + kRowWidth, _listViewDatas.size());
    std::vector<ModelRef> entries(_listViewDatas.begin() + static_cast<std::ptrdiff_t>(first),
                                  _listViewDatas.begin() + static_cast<std::ptrdiff_t>(last));
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) continue;
        if (Common::ItemSlotElement* slot = row->GetElement(i)) _runeSlots[entries[i]->GetMainKey()] = platform::Ref<Common::ItemSlotElement>(slot);
    }
    row->SetData(entries, _fadeIn, [this](const ModelRef& model) { OnSelectSlot(model); });
    if (auto* rect = row->Owner().GetComponent<platform::RectTransform>()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    if (_fadeIn) _sequence.Append(row->GetSequence());
    return row;
}

}  // namespace QARVO::Lobby::Bag
