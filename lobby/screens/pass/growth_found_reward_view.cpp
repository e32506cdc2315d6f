/*
 * Draws a growth fund page as a virtual list of reward cells and scrolls it to a starting cell.
 * Show gathers the page's rows, picks the jump target, redraws through RefreshView, lays the level
 * bar and starts the delayed jump; RefreshView alone redraws with another record over the same
 * rows. The list calls back into the data source methods, which read _datas, _cellSize,
 * _growthFound, _fadeIn and _sequence, so these have to be set before a reload.
 */
#include "lobby/screens/pass/growth_found_reward_view.h"

#include <algorithm>
#include <string>

#include "data/static_data/growth_fund_tables.h"
#include "data/store/static_info.h"
#include "lobby/screens/pass/reward_track.h"
#include "platform/tween/tweens.h"
#include "player/db/account.h"
#include "player/db/growth_found.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::Pass {

void GrowthFoundRewardView::Awake() {
    if (platform::VirtualList* list = _scroller.Get()) list->SetDataSource(this);
    // Measured once from the template; both the list's cell size and the start of the level bar
    // depend on it.
    _cellSize = RewardTrack::CellWidth(_cellTemplate.Get());
}

void GrowthFoundRewardView::OnDestroy() {
    if (platform::VirtualList* list = _scroller.Get()) list->SetDataSource(nullptr);
}

int32_t GrowthFoundRewardView::AccountLevel() { return MyInfo::Account() ? MyInfo::Account()->Level : 0; }

int GrowthFoundRewardView::FirstJumpIndex(const Model::DB::GrowthFound& growthFound,
                                          const std::vector<const StaticData::GrowthFoundRewardInfo*>& rows, int32_t accountLevel) {
    int index = -1;
    // Each reached row overwrites the index, so the rows must come in ascending level order for
    // the highest reached one to win.
    for (const auto* row : rows) {
        if (row->Level <= accountLevel) index = row->Level - 1;
    }
    for (const auto* row : rows) {
        for (::Grade grade : {Grade::Unique, Grade::Epic, Grade::Common}) {
            // This can only lower the index. With levels 1 to 5 and account level 3 the first loop
            // gives 2; an unclaimed Epic reward at level 2 pulls it to 1, while unclaimed rows 4
            // and 5 (3 and 4) change nothing.
            if (!growthFound.IsReceived(grade, row->Level)) index = std::min(index, row->Level - 1);
        }
    }
    return index;
}

void GrowthFoundRewardView::Show(std::shared_ptr<const Model::DB::GrowthFound> growthFound, uint8_t page) {
    _datas.clear();
    if (const auto* rows = StaticInfo::Instance().GrowthFoundRewardInfoDic().Find(page)) {
        for (const auto& [level, row] : *rows) {
            if (row) _datas.push_back(row);
        }
    }
    const int32_t accountLevel = AccountLevel();
    // Worked out before the record is moved into RefreshView, after which growthFound is empty.
    const int jump = growthFound ? FirstJumpIndex(*growthFound, _datas, accountLevel) : 0;
    RefreshView(std::move(growthFound), true);
    platform::Slider* bar = _slider.Get();
    platform::RectTransform* barRect = _sliderRect.Get();
    if (bar && barRect && !_datas.empty()) {
        bar->SetMinValue(static_cast<float>(_datas.front()->Level));
        bar->SetMaxValue(static_cast<float>(_datas.back()->Level));
        bar->SetValueWithoutNotify(static_cast<float>(accountLevel));
        if (platform::VirtualList* list = _scroller.Get()) RewardTrack::LayBar(*list, *barRect, _datas.size(), _cellSize);
    }
    StartRoutine(JumpToData(jump));
}

void GrowthFoundRewardView::RefreshView(std::shared_ptr<const Model::DB::GrowthFound> growthFound, bool fadeIn) {
    // The running fades are finished before the sequence is replaced, so cells are not left half
    // faded.
    if (_sequence.IsActive()) _sequence.Complete(true);
    _sequence = platform::NewSequence();
    _fadeIn = fadeIn;
    _growthFound = std::move(growthFound);
    if (platform::VirtualList* list = _scroller.Get()) {
        // Passing the current scroll position back keeps the player's place when the track is
        // redrawn after a claim.
        list->ReloadData(list->NormalizedScrollPosition());
        list->RefreshActiveCellViews();
    }
}

int GrowthFoundRewardView::GetNumberOfCells(platform::VirtualList&) { return static_cast<int>(_datas.size()); }

float GrowthFoundRewardView::GetCellViewSize(platform::VirtualList&, int) { return _cellSize; }

platform::VirtualListCell* GrowthFoundRewardView::GetCellView(platform::VirtualList& scroller, int dataIndex, int) {
    const GrowthFoundElement* cellTemplate = _cellTemplate.Get();
    if (!cellTemplate || !_growthFound || dataIndex < 0 || static_cast<size_t>(dataIndex) >= _datas.size()) return nullptr;
    auto* cell = dynamic_cast<GrowthFoundElement*>(scroller.GetCellView(*cellTemplate));
    if (cell == nullptr) return nullptr;
    cell->Owner().SetActive(true);
    cell->Owner().SetName("GrowthFoundElement " + std::to_string(dataIndex));
    cell->SetData(*_growthFound, *_datas[static_cast<size_t>(dataIndex)], AccountLevel());
    // Cells join the sequence in the order the list asks for them, so they fade in one after
    // another. A refresh with fadeIn false adds nothing.
    if (_fadeIn) _sequence.Append(cell->GetSequence(_fadeInTime));
    return cell;
}

platform::FrameRoutine GrowthFoundRewardView::JumpToData(int dataIdx) {
    // Gives the list a frame after the reload before it is scrolled.
    co_yield platform::WaitNextFrame{};
    jumpedTo_ = RewardTrack::Jump(_scroller.Get(), dataIdx);
}

}  // namespace QARVO::Lobby::Pass
