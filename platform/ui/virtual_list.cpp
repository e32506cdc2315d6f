/*
 * Shows a long list with cells only for the part in view. ReloadData asks the data source for
 * sizes and builds layout_; UpdateVisibleCells then compares the range in view with live_, moves
 * cells that left it to pool_ and asks the source for the missing ones, which it usually gets
 * through GetCellView. Scroll events and LateUpdate both repeat that comparison. Jumps move the
 * same scroll position, either by AdvanceJump or by an outside tweener_, and CancelJump ends both
 * kinds.
 */
#include "platform/ui/virtual_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/axis_part.h"
#include "platform/ui/templates/node_clone.h"

namespace platform {

void VirtualList::OnEnable() {
    if (!scrollRect_) scrollRect_ = GetComponent<ScrollRect>();
    if (ScrollRect* scroll = GetScrollRect()) {
        // The listener holds a Ref instead of `this`, so a call that comes after the list is gone
        // does nothing.
        Ref<VirtualList> self(this);
        scrollListener_ = scroll->onValueChanged.AddListener([self](Vector2) {
            if (VirtualList* list = self.Get()) {
                list->UpdateVisibleCells();
                list->UpdateScrollingState();
            }
        });
    }
}

void VirtualList::OnDisable() {
    if (ScrollRect* scroll = GetScrollRect()) scroll->onValueChanged.RemoveListener(scrollListener_);
    // UiEvent numbers its listeners from 1, so 0 matches none and removing it has no effect.
    scrollListener_ = 0;
    CancelJump();
    SetScrolling(false);
}

RectTransform* VirtualList::Container() const {
    const ScrollRect* scroll = GetScrollRect();
    return scroll ? scroll->Content() : nullptr;
}

// A source that is a LiveObject is watched and counts as none once it is gone. Another kind cannot
// be watched, so it must stay alive for as long as it is set here.
IVirtualListDataSource* VirtualList::DataSource() const {
    if (sourceIsLive_ && !sourceLife_) return nullptr;
    return source_;
}

// Only stores the source. layout_ and the shown cells still belong to the old one until ReloadData
// is called.
void VirtualList::SetDataSource(IVirtualListDataSource* source) {
    source_ = source;
    const auto* live = dynamic_cast<const LiveObject*>(source);
    sourceIsLive_ = live != nullptr;
    sourceLife_ = Ref<const LiveObject>(live);
}

float VirtualList::ViewLength() const {
    const ScrollRect* scroll = GetScrollRect();
    return scroll ? AxisPart(scroll->ViewBounds().Size(), Axis()) : 0;
}

float VirtualList::ScrollSize() const {
    const ScrollRect* scroll = GetScrollRect();
    if (!scroll || !scroll->Content()) return 0;
    return std::max(AxisPart(scroll->ContentBounds().Size(), Axis()) - ViewLength(), 0.0f);
}

float VirtualList::ScrollPosition() const {
    const ScrollRect* scroll = GetScrollRect();
    if (!scroll || !scroll->Content()) return 0;
    const Rect view = scroll->ViewBounds();
    const Rect content = scroll->ContentBounds();
    // The distance scrolled from the start: with the view's top at 500 and the content's top at
    // 620 it is 120. For a horizontal list, a view starting at 0 and content starting at -120 also
    // give 120.
    return Axis() == RectAxis::Vertical ? content.YMax() - view.YMax() : view.XMin() - content.XMin();
}

void VirtualList::SetScrollPosition(float position) {
    ScrollRect* scroll = GetScrollRect();
    if (!scroll || !scroll->Content()) return;
    // Works by difference, so the content's anchoring does not matter. At position 120, a request
    // for 200 within a scroll size of 150 is cut to 150 and moves the content by 30.
    const float change = std::clamp(position, 0.0f, ScrollSize()) - ScrollPosition();
    Vector2 target = scroll->Content()->AnchoredPosition();
    // The content moves up to scroll a vertical list on, and left to scroll a horizontal one.
    if (Axis() == RectAxis::Vertical) {
        target.y += change;
    } else {
        target.x -= change;
    }
    scroll->SetContentPosition(target);
}

float VirtualList::NormalizedScrollPosition() const {
    const float range = ScrollSize();
    return range > 0 ? std::clamp(ScrollPosition() / range, 0.0f, 1.0f) : 0;
}

std::vector<float> VirtualList::AskCellSizes(IVirtualListDataSource& source) {
    int count = source.GetNumberOfCells(*this);
    if (count < 0) {
        Log::Error("A list's data source gave " + std::to_string(count) + " cells; it shows none");
        count = 0;
    }
    std::vector<float> sizes(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
        const float size = source.GetCellViewSize(*this, index);
        // A size that is infinite or not a number would spoil the content length, so it counts as
        // 0.
        sizes[index] = std::isfinite(size) ? size : 0;
    }
    return sizes;
}

void VirtualList::ReloadData(float normalizedScrollPosition) {
    // UpdateVisibleCells is walking live_ and reading layout_ at this moment; a reload would clear
    // the one and replace the other under it.
    if (updatingCells_) {
        Log::Error("A list cannot reload while it is asking its data source for cells; the reload is dropped");
        return;
    }
    CancelJump();
    RecycleAll();
    IVirtualListDataSource* source = DataSource();
    layout_ = source ? VirtualListLayout(AskCellSizes(*source), spacing_, startPadding_, endPadding_) : VirtualListLayout();
    // The content gets its new length before the position is set, because ScrollSize is measured
    // from it. With a content of 1000 and a view of 400, a normalized position of 0.5 then means
    // 300.
    if (RectTransform* container = Container()) container->SetSizeWithCurrentAnchors(Axis(), layout_.ContentLength());
    if (ScrollRect* scroll = GetScrollRect()) scroll->StopMovement();
    SetScrollPosition(std::clamp(normalizedScrollPosition, 0.0f, 1.0f) * ScrollSize());
    UpdateVisibleCells();
    UpdateScrollingState();
}

void VirtualList::RefreshActiveCellViews() {
    for (VirtualListCell* cell : ActiveCellViews()) cell->RefreshCellView();
}

// Meant to be called by the data source while it supplies a cell. A waiting cell made from the
// same template leaves the pool and is reused; otherwise the template is cloned. Recycle changes
// only a cell's indexes and active state, so the source must fill in a reused cell anew.
VirtualListCell* VirtualList::GetCellView(const VirtualListCell& cellTemplate) {
    std::erase_if(pool_, [](const Ref<VirtualListCell>& waiting) { return !waiting; });
    for (auto waiting = pool_.begin(); waiting != pool_.end(); ++waiting) {
        VirtualListCell* cell = waiting->Get();
        if (cell && cell->madeFrom_.Get() == &cellTemplate) {
            pool_.erase(waiting);
            return cell;
        }
    }
    RectTransform* container = Container();
    if (!container) {
        Log::Error("A list without a scroll view content cannot make cells");
        return nullptr;
    }
    VirtualListCell* cell = CloneWithComponent(cellTemplate, &container->Owner());
    if (!cell) {
        Log::Error("A list could not copy its cell template \"" + cellTemplate.Name() + "\"");
        return nullptr;
    }
    cell->madeFrom_ = Ref<const VirtualListCell>(&cellTemplate);
    return cell;
}

VirtualListCell* VirtualList::GetCellViewAtDataIndex(int dataIndex) const {
    const auto found = live_.find(dataIndex);
    return found == live_.end() ? nullptr : found->second.Get();
}

std::vector<VirtualListCell*> VirtualList::ActiveCellViews() const {
    std::vector<VirtualListCell*> cells;
    for (const auto& [index, cell] : live_) {
        if (VirtualListCell* live = cell.Get()) cells.push_back(live);
    }
    return cells;
}

void VirtualList::UpdateVisibleCells() {
    IVirtualListDataSource* source = DataSource();
    if (updatingCells_ || !source || !Container()) return;
    // Keeps a scroll event or a reload raised by the data source from entering while live_ is
    // being changed.
    updatingCells_ = true;
    const VirtualListLayout::Range range = layout_.VisibleRange(ScrollPosition(), ViewLength());
    // Leaving cells are recycled before new ones are asked for, so they can be reused at once.
    // When the range goes from 3..7 to 5..9, cells 3 and 4 enter the pool and 8 and 9 can take
    // them. Entries whose cell was destroyed are dropped too and asked for again if still in
    // range.
    for (auto entry = live_.begin(); entry != live_.end();) {
        VirtualListCell* cell = entry->second.Get();
        if (cell && range.Contains(entry->first)) {
            ++entry;
            continue;
        }
        if (cell) Recycle(*cell);
        entry = live_.erase(entry);
    }
    for (int index = range.first; index <= range.last; ++index) {
        if (!live_.contains(index)) ShowCell(*source, index);
    }
    updatingCells_ = false;
}

void VirtualList::ShowCell(IVirtualListDataSource& source, int dataIndex) {
    VirtualListCell* cell = source.GetCellView(*this, dataIndex, dataIndex);
    // The index stays out of live_, so the next update asks for it again.
    if (!cell) return;
    RectTransform* rect = cell->GetComponent<RectTransform>();
    RectTransform* container = Container();
    if (!rect) {
        Log::Error("A list cell \"" + cell->Name() + "\" has no RectTransform and is left out");
        return;
    }
    if (cell->Owner().Parent() != &container->Owner()) rect->SetParent(&container->Owner());
    // The indexes are set before activation, so that code run by SetActive already sees them.
    cell->dataIndex_ = dataIndex;
    cell->cellIndex_ = dataIndex;
    cell->Owner().SetActive(true);
    rect->SetInsetAndSizeFromParentEdge(Axis() == RectAxis::Vertical ? RectEdge::Top : RectEdge::Left,
                                        layout_.CellStart(dataIndex), layout_.CellSize(dataIndex));
    live_[dataIndex] = Ref<VirtualListCell>(cell);
}

void VirtualList::Recycle(VirtualListCell& cell) {
    cell.dataIndex_ = -1;
    cell.cellIndex_ = -1;
    cell.Owner().SetActive(false);
    pool_.emplace_back(&cell);
}

void VirtualList::RecycleAll() {
    for (auto& [index, cell] : live_) {
        if (VirtualListCell* live = cell.Get()) Recycle(*live);
    }
    live_.clear();
}

// Replaces a jump that is under way, whose completion callback is then not called. An immediate
// jump updates the cells before calling jumpComplete, so the callback can already find the target
// cell.
void VirtualList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                  float tweenSeconds, std::function<void()> jumpComplete) {
    CancelJump();
    if (ScrollRect* scroll = GetScrollRect()) scroll->StopMovement();
    // Cells near the end cannot reach the view's start: with a content of 1000 and a view of 400,
    // a wanted position of 900 becomes 600.
    const float target = std::clamp(layout_.JumpPosition(dataIndex, ViewLength(), scrollerOffset, cellOffset, useSpacing),
                                    0.0f, ScrollSize());
    if (tweenSeconds > 0) {
        StartTimedJump(target, tweenSeconds, std::move(jumpComplete));
        return;
    }
    SetScrollPosition(target);
    UpdateVisibleCells();
    if (jumpComplete) jumpComplete();
}

void VirtualList::StartTimedJump(float target, float seconds, std::function<void()> complete) {
    const float from = ScrollPosition();
    // Without a tweener the jump is stored and LateUpdate moves it on. `seconds` is above 0 here,
    // as JumpToDataIndex checks, and AdvanceJump divides by it.
    if (!tweener_) {
        jump_ = TimedJump{from, target, seconds, 0, std::move(complete)};
        UpdateScrollingState();
        return;
    }
    // Set before the tweener is called, so that one which reports back at once is not ignored.
    tweening_ = true;
    UpdateScrollingState();
    const uint64_t serial = jumpSerial_;
    Ref<VirtualList> self(this);
    // Gives the list only while this very jump is running. tweening_ alone is not enough, as a
    // later jump sets it again: callbacks made with serial 4 go quiet once CancelJump has raised
    // it to 5.
    auto current = [self, serial]() -> VirtualList* {
        VirtualList* list = self.Get();
        return list && list->tweening_ && list->jumpSerial_ == serial ? list : nullptr;
    };
    tweener_(ScrollTweenRequest{from, target, seconds,
                                [current](float position) {
                                    if (VirtualList* list = current()) list->SetScrollPosition(position);
                                },
                                [current, complete = std::move(complete)] {
                                    VirtualList* list = current();
                                    if (!list) return;
                                    list->tweening_ = false;
                                    list->UpdateScrollingState();
                                    if (complete) complete();
                                }});
}

void VirtualList::AdvanceJump(float seconds) {
    if (!jump_) return;
    jump_->elapsed += seconds;
    // Capped at 1 so that a late frame lands exactly on the target. From 100 to 300 in 0.5 s, 0.2
    // s gives 0.4 and position 180, while 0.52 s gives 1 and 300.
    const float progress = std::min(jump_->elapsed / jump_->seconds, 1.0f);
    SetScrollPosition(jump_->from + (jump_->to - jump_->from) * progress);
    if (progress < 1) return;
    // The callback is moved out and the jump cleared first, because the callback may start another
    // jump, which fills jump_ again.
    std::function<void()> complete = std::move(jump_->complete);
    jump_.reset();
    UpdateScrollingState();
    if (complete) complete();
}

void VirtualList::CancelJump() {
    jump_.reset();
    tweening_ = false;
    ++jumpSerial_;
}

void VirtualList::LateUpdate() {
    const ScrollRect* scroll = GetScrollRect();
    // A drag by the user wins over a jump, and the jump's completion callback is dropped with it.
    if ((jump_ || tweening_) && scroll && scroll->IsDragging()) CancelJump();
    AdvanceJump(GameLoop::Current().GetClock().UnscaledDeltaTime());
    UpdateVisibleCells();
    UpdateScrollingState();
}

void VirtualList::UpdateScrollingState() {
    const ScrollRect* scroll = GetScrollRect();
    SetScrolling(jump_.has_value() || tweening_ || (scroll && scroll->IsMoving()));
}

void VirtualList::SetScrolling(bool scrolling) {
    // The state is checked several times a frame, so listeners hear only real changes. It is
    // stored before Invoke, so a listener that causes another check does not raise the same change
    // twice.
    if (scrolling == scrolling_) return;
    scrolling_ = scrolling;
    onScrollingChanged.Invoke(scrolling);
}

}  // namespace platform
