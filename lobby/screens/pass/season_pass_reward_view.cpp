/*
 * Feeds the reward track's virtual list and places the progress bar and the buy marker along it.
 * Show collects and sorts the season's rows, then refreshes the list, lays the bar and starts the
 * jump. The list pulls its cells through GetCellView, which reads the record, the fade flag and
 * the shared sequence left by the last RefreshView. SetSlider reads that record too, so it belongs
 * after RefreshView whenever the points have changed.
 */
#include "lobby/screens/pass/season_pass_reward_view.h"

#include <algorithm>
#include <string>

#include "data/static_data/season_pass_tables.h"
#include "lobby/screens/pass/reward_track.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "player/db/season_pass.h"

namespace QARVO::Lobby::Pass {

void SeasonPassRewardView::Awake() {
    // The list holds a pointer to this view from here on; OnDestroy takes it back so that the list
    // does not call a destroyed source.
    if (platform::VirtualList* list = _scroller.Get()) list->SetDataSource(this);
    // Measured once from the template and used both for the cells and for laying the bar, so the
    // two stay in step.
    _cellSize = RewardTrack::CellWidth(_cellTemplate.Get());
}

void SeasonPassRewardView::OnDestroy() {
    if (platform::VirtualList* list = _scroller.Get()) list->SetDataSource(nullptr);
}

int SeasonPassRewardView::FirstJumpIndex(const Model::DB::SeasonPass& seasonPass,
                                         const std::vector<const StaticData::SeasonPassRewardInfo*>& rows) {
    int index = seasonPass.GetLevel();
    for (const auto* row : rows) {
        // A level counts as open while either of its rows is unclaimed. With level 5 reached and a
        // row of level 3 unclaimed the result is 3; with levels 1 to 5 fully claimed and 6 open,
        // min(5, 6) leaves 5.
        if (!seasonPass.IsReceived(true, row->Level()) || !seasonPass.IsReceived(false, row->Level())) index = std::min(index, row->Level());
    }
    return index;
}

void SeasonPassRewardView::Show(std::shared_ptr<const Model::DB::SeasonPass> seasonPass, const StaticData::SeasonPassInfo& seasonPassInfo) {
    _datas.clear();
    for (const auto& [level, row] : seasonPassInfo.SeasonPassReward()) {
        // Null rows are dropped here because the sort, the jump search and the cells dereference
        // every entry.
        if (row) _datas.push_back(row);
    }
    std::stable_sort(_datas.begin(), _datas.end(), [](const auto* a, const auto* b) { return a->Level() < b->Level(); });
    // Worked out before the next line moves seasonPass away.
    const int jump = seasonPass ? FirstJumpIndex(*seasonPass, _datas) : 0;
    RefreshView(std::move(seasonPass), true);
    SetSlider(seasonPassInfo);
    StartRoutine(JumpToData(jump));
}

void SeasonPassRewardView::RefreshView(std::shared_ptr<const Model::DB::SeasonPass> seasonPass, bool fadeIn) {
    // Finishes a running entrance first, so its cells are not left half faded when the list reuses
    // them.
    if (_sequence.IsActive()) _sequence.Complete(true);
    _sequence = platform::NewSequence();
    _fadeIn = fadeIn;
    _seasonPass = std::move(seasonPass);
    if (platform::VirtualList* list = _scroller.Get()) {
        // The new sequence, flag and record are set above because the reload asks GetCellView for
        // cells, which uses all three.
        list->ReloadData(list->NormalizedScrollPosition());
        list->RefreshActiveCellViews();
    }
}

void SeasonPassRewardView::SetSlider(const StaticData::SeasonPassInfo& seasonPassInfo) {
    platform::Slider* bar = _slider.Get();
    platform::RectTransform* barRect = _sliderRect.Get();
    const auto& rows = seasonPassInfo.SeasonPassReward();
    // The emptiness test also guards begin and prev below, which need at least one row.
    if (bar == nullptr || barRect == nullptr || rows.Empty()) return;
    const auto first = rows.begin()->second;
    const auto last = std::prev(rows.end())->second;
    // The bar runs from the first row's points to the last row's, not from zero: with 100 and
    // 1000, a player at 550 fills half of it.
    bar->SetMinValue(first ? static_cast<float>(first->PassPoint) : 0);
    bar->SetMaxValue(last ? static_cast<float>(last->PassPoint) : 0);
    bar->SetValueWithoutNotify(_seasonPass ? static_cast<float>(_seasonPass->PassPoint) : 0);
    platform::VirtualList* list = _scroller.Get();
    if (list == nullptr) return;
    RewardTrack::LayBar(*list, *barRect, rows.Size(), _cellSize);
    platform::RectTransform* content = list->Container();
    platform::RectTransform* marker = _buyPassPointTrans.Get();
    platform::RectTransform* fill = bar->FillRect();
    if (content == nullptr || marker == nullptr || fill == nullptr) return;
    // As a child of the list's content the marker scrolls with the cells. It is then made the last
    // child and anchored to the content's left edge.
    marker->Owner().SetParent(&content->Owner(), false);
    marker->Owner().SetSiblingIndex(content->Owner().Children().size() - 1);
    marker->SetAnchorMin({0, 0.5f});
    marker->SetAnchorMax({0, 0.5f});
    // Uses the bar's position and width after LayBar. A bar at x 50 that is 800 wide and half full
    // puts the marker at 50 + 800 * 0.5 = 450.
    const float fillEnd = barRect->AnchoredPosition().x + barRect->SizeDelta().x * bar->NormalizedValue();
    marker->SetAnchoredPosition({fillEnd, marker->AnchoredPosition().y});
}

int SeasonPassRewardView::GetNumberOfCells(platform::VirtualList&) { return static_cast<int>(_datas.size()); }

float SeasonPassRewardView::GetCellViewSize(platform::VirtualList&, int) { return _cellSize; }

platform::VirtualListCell* SeasonPassRewardView::GetCellView(platform::VirtualList& scroller, int dataIndex, int) {
    const SeasonPassRewardElement* cellTemplate = _cellTemplate.Get();
    if (!cellTemplate || !_seasonPass || dataIndex < 0 || static_cast<size_t>(dataIndex) >= _datas.size()) return nullptr;
    auto* cell = dynamic_cast<SeasonPassRewardElement*>(scroller.GetCellView(*cellTemplate));
    if (cell == nullptr) return nullptr;
    cell->Owner().SetActive(true);
    cell->Owner().SetName("SeasonPassRewardElement " + std::to_string(dataIndex));
    cell->SetData(*_seasonPass, *_datas[static_cast<size_t>(dataIndex)]);
    // Appending makes the cells enter one after another: at 0.2 seconds each, the third starts
    // after 0.4.
    if (_fadeIn) _sequence.Append(cell->GetSequence(_fadeInTime));
    return cell;
}

platform::FrameRoutine SeasonPassRewardView::JumpToData(int dataIdx) {
    // Lets a frame pass after the reload before the list is moved.
    co_yield platform::WaitNextFrame{};
    jumpedTo_ = RewardTrack::Jump(_scroller.Get(), dataIdx);
}

}  // namespace QARVO::Lobby::Pass
