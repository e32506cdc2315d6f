#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/enum_reflection.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/templates/field_need.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/virtual_list_cell.h"
#include "platform/ui/virtual_list_data_source.h"
#include "platform/ui/virtual_list_layout.h"

namespace platform {

QARVO_ENUM(ScrollDirection, int32_t, Vertical = 0, Horizontal = 1)

// A timed move of a list's scroll position, for a tween engine to run: call `apply` with each new
// position from `from` to `to` over `seconds`, then `done`. Both are safe to call after the list is
// gone or the move was cancelled: they then do nothing.
struct ScrollTweenRequest {
    float from = 0;
    float to = 0;
    float seconds = 0;
    std::function<void(float)> apply;
    std::function<void()> done;
};
using ScrollTweener = std::function<void(ScrollTweenRequest)>;

// A virtualised scroll list: shows a data source's cells in a scroll view, keeping alive only the
// cells in view. Cells scrolled out go to a pool, inactive, and come back for the next data index
// that scrolls in, so a list of ten thousand rows holds about a screenful of cell objects.
//
// It lays its cells along the scroll direction inside the scroll view's content, from the top (or
// the left) on, `spacing` apart within the start and end padding, and sizes the content to hold
// them all, so the content needs no layout group of its own. Each cell's length along that axis
// comes from the data source; across it the cell keeps what its template gives it. Other children
// of the content (a backdrop that scrolls with the cells) are left where they are.
//
// The scroll view is the one set in the template, else the one on the list's own node (added
// before the list).
//
// The scroll position is how far the view's leading edge is into the content, from 0 to
// ScrollSize(); the normalised scroll position is the same from 0 (start) to 1 (end).
//
// The list calls its data source for as long as both live; the source must clear itself
// (SetDataSource(nullptr)) before it goes, unless it is a component, whose end the list notices.
class VirtualList : public Component {
public:
    ScrollRect* GetScrollRect() const { return scrollRect_.Get(); }
    // The scroll view's content: the cells' parent.
    RectTransform* Container() const;
    IVirtualListDataSource* DataSource() const;
    void SetDataSource(IVirtualListDataSource* source);

    ScrollDirection Direction() const { return direction_; }
    void SetDirection(ScrollDirection direction) { direction_ = direction; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    float StartPadding() const { return startPadding_; }
    void SetStartPadding(float padding) { startPadding_ = padding; }
    float EndPadding() const { return endPadding_; }
    void SetEndPadding(float padding) { endPadding_ = padding; }

    // Asks the data source again for the count and sizes, hands every live cell back to the pool,
    // scrolls to `normalizedScrollPosition` of the new range (clamped to 0..1) and asks for the cells
    // now in view. Pass NormalizedScrollPosition() to keep the place. Layout settings changed since
    // the last reload apply from here. Refused, with an error, from inside the data source's
    // GetCellView.
    void ReloadData(float normalizedScrollPosition = 0);
    // Calls RefreshCellView on every live cell, in data order.
    void RefreshActiveCellViews();

    // For the data source: a cell made from `cellTemplate`, from the pool when one waits there,
    // else a new copy of the template under the container. nullptr, with an error, when the copy
    // fails. The cell stays under the list's care: it goes back to the pool when it scrolls out.
    VirtualListCell* GetCellView(const VirtualListCell& cellTemplate);
    // The live cell showing `dataIndex`; nullptr when that index is not in view.
    VirtualListCell* GetCellViewAtDataIndex(int dataIndex) const;
    // The live cells in data order.
    std::vector<VirtualListCell*> ActiveCellViews() const;

    // Scrolls so that cell `dataIndex` stands as VirtualListLayout::JumpPosition puts it, within the
    // scrollable range: at once when `tweenSeconds` is 0 or less, else over that time, through the
    // scroll tweener when one is set and in even steps otherwise. `jumpComplete` runs once the list
    // is there; a new jump, a reload or a drag cancels a move under way, and it then never runs.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                         float tweenSeconds = 0, std::function<void()> jumpComplete = {});
    void SetScrollTweener(ScrollTweener tweener) { tweener_ = std::move(tweener); }

    int NumberOfCells() const { return layout_.Count(); }
    float ScrollPosition() const;
    // Clamped to 0..ScrollSize(); stops a glide.
    void SetScrollPosition(float position);
    // The content's length past the view's; 0 when everything fits.
    float ScrollSize() const;
    float NormalizedScrollPosition() const;
    void SetNormalizedScrollPosition(float position) { SetScrollPosition(position * ScrollSize()); }

    // Dragged, gliding, springing back or jumping.
    bool IsScrolling() const { return scrolling_; }
    // Raised with IsScrolling() whenever it changes.
    UiEvent<bool> onScrollingChanged;

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Reference("scrollRect", &VirtualList::scrollRect_)
            .Value("scrollDirection", &VirtualList::direction_)
            .Value("spacing", &VirtualList::spacing_)
            .Value("startPadding", &VirtualList::startPadding_)
            .Value("endPadding", &VirtualList::endPadding_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct TimedJump {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
        std::function<void()> complete;
    };

    RectAxis Axis() const { return direction_ == ScrollDirection::Vertical ? RectAxis::Vertical : RectAxis::Horizontal; }
    float ViewLength() const;
    std::vector<float> AskCellSizes(IVirtualListDataSource& source);
    void UpdateVisibleCells();
    void ShowCell(IVirtualListDataSource& source, int dataIndex);
    void Recycle(VirtualListCell& cell);
    void RecycleAll();
    void StartTimedJump(float target, float seconds, std::function<void()> complete);
    void AdvanceJump(float seconds);
    void CancelJump();
    void UpdateScrollingState();
    void SetScrolling(bool scrolling);

    Ref<ScrollRect> scrollRect_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    float spacing_ = 0;
    float startPadding_ = 0;
    float endPadding_ = 0;

    IVirtualListDataSource* source_ = nullptr;
    // Set when the source is a scene object or component, whose end makes the list drop it.
    Ref<const LiveObject> sourceLife_;
    bool sourceIsLive_ = false;

    VirtualListLayout layout_;
    std::map<int, Ref<VirtualListCell>> live_;
    std::vector<Ref<VirtualListCell>> pool_;
    bool updatingCells_ = false;

    ScrollTweener tweener_;
    std::optional<TimedJump> jump_;
    // Tells a tweener's late calls for a cancelled move from those of the current one.
    uint64_t jumpSerial_ = 0;
    bool tweening_ = false;
    bool scrolling_ = false;
    UiEvent<Vector2>::ListenerId scrollListener_ = 0;
};

}  // namespace platform
