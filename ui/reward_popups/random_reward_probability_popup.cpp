/*
 * Opens the drop-rate popup of one random box and acts as the data source of its virtualised list.
 * Show passes on only the box's key, from which Open builds the fill step. SetData sorts the box's
 * item sets and reloads the list, which then asks back for row count, row height and cells. Those
 * answers come from _itemDatas and _cellSize, so both are set before ReloadData.
 */
#include "ui/reward_popups/random_reward_probability_popup.h"

#include <algorithm>

#include "data/store/static_info.h"
#include "platform/ui/rect_transform.h"
#include "ui/popup/popup_opening.h"
#include "ui/popup/popup_row_fill.h"
#include "ui/rewards/reward_neighbours.h"

namespace UI {

void RandomRewardProbabilityPopup::Show(const QARVO::StaticData::RandomRewardInfo& randomRewardInfo) {
    platform::FireAndForget(Open(randomRewardInfo.Key()), "drop-rate popup");
}

platform::Task<void> RandomRewardProbabilityPopup::Open(std::string randomRewardId) {
    const auto fill = [fillWithRow = FillWithRow<RandomRewardProbabilityPopup>(&StaticInfo::RandomRewardInfo, std::move(randomRewardId))](
                          RandomRewardProbabilityPopup& popup) {
        fillWithRow(popup);
        QARVO::Hooks::CallHook("RewardNeighbours::ClearRandomRewardProbabilitySteps",
                               QARVO::Common::UI::RewardNeighbours::Installed().ClearRandomRewardProbabilitySteps);
    };
    return OpenPopup<RandomRewardProbabilityPopup>(Path, {.instance = &Instance, .fill = fill});
}

// Works on its own copy of the list. Nulls are dropped first because the comparison dereferences
// both sides. Pairs of grade and sub key (3,7), (5,2), (3,1) come out as (5,2), (3,1), (3,7).
std::vector<const QARVO::StaticData::RandomItemSetInfo*> RandomRewardProbabilityPopup::Sorted(
    std::vector<const QARVO::StaticData::RandomItemSetInfo*> sets) {
    std::erase(sets, nullptr);
    std::stable_sort(sets.begin(), sets.end(), [](const auto* left, const auto* right) {
        if (left->Grade != right->Grade) return left->Grade > right->Grade;
        return left->SubKey < right->SubKey;
    });
    return sets;
}

void RandomRewardProbabilityPopup::SetData(const QARVO::StaticData::RandomRewardInfo& randomRewardInfo) {
    platform::VirtualList* scroller = _scroller.Get();
    if (scroller) scroller->SetDataSource(this);
    const RandomRewardProbabilityElement* cell = _cellTemplate.Get();
    const auto* cellRect = cell ? cell->Owner().GetComponent<platform::RectTransform>() : nullptr;
    _cellSize = cellRect ? cellRect->Size().y : 0;
    const auto* sets = StaticInfo::Instance().RandomItemSetInfos().Find(randomRewardInfo.Key());
    if (!sets || sets->empty()) {
        Close();
        return;
    }
    // These are plain pointers to records of the static table, not owned here, so they are usable
    // only while those records stay in place.
    _itemDatas = Sorted(*sets);
    if (scroller) scroller->ReloadData();
}

int RandomRewardProbabilityPopup::GetNumberOfCells(platform::VirtualList&) { return static_cast<int>(_itemDatas.size()); }

float RandomRewardProbabilityPopup::GetCellViewSize(platform::VirtualList&, int) { return _cellSize; }

platform::VirtualListCell* RandomRewardProbabilityPopup::GetCellView(platform::VirtualList& scroller, int dataIndex, int) {
    const RandomRewardProbabilityElement* cellTemplate = _cellTemplate.Get();
    if (!cellTemplate || dataIndex < 0 || static_cast<size_t>(dataIndex) >= _itemDatas.size()) return nullptr;
    auto* cell = dynamic_cast<RandomRewardProbabilityElement*>(scroller.GetCellView(*cellTemplate));
    if (cell) cell->SetData(*_itemDatas[static_cast<size_t>(dataIndex)]);
    return cell;
}

void RandomRewardProbabilityPopup::OnDestroy() {
    // Cleared only if it still points here, so destroying an older popup does not unregister a
    // newer one.
    if (Instance == this) Instance = nullptr;
    BasePopup::OnDestroy();
}

}  // namespace UI
