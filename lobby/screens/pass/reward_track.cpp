/*
 * Sizes and places the progress bar inside a reward list and scrolls the list to a cell, for
 * tracks that share this layout.
 */
#include "lobby/screens/pass/reward_track.h"

#include <algorithm>

namespace QARVO::Lobby::Pass {

void RewardTrack::LayBar(platform::VirtualList& list, platform::RectTransform& bar, size_t rowCount, float cellSize) {
    // The bar spans the gaps between cells, so 5 rows give 4 gaps and a width of 1200; one row or
    // none gives 0.
    const float levels = rowCount > 0 ? static_cast<float>(rowCount - 1) : 0.0f;
    bar.SetSizeDelta({kBarWidthPerLevel * levels, bar.SizeDelta().y});
    platform::RectTransform* content = list.Container();
    if (content == nullptr) return;
    bar.Owner().SetParent(&content->Owner(), false);
    bar.Owner().SetSiblingIndex(0);
    bar.SetAnchorMin({0, 0.5f});
    bar.SetAnchorMax({0, 0.5f});
    bar.SetPivot({0, 0.5f});
    // Anchor and pivot sit on the left edge, so this x is where the bar begins: padding 20 and
    // cell size 300 put it at 170.
    bar.SetAnchoredPosition({list.StartPadding() + cellSize / 2, bar.AnchoredPosition().y});
}

int RewardTrack::Jump(platform::VirtualList* list, int dataIndex) {
    const int index = std::max(dataIndex, 0);
    if (list) list->JumpToDataIndex(index, kJumpViewportOffset, 0, true, kJumpSeconds);
    // Returns the index actually used, so -1 comes back as 0, even without a list.
    return index;
}

float RewardTrack::CellWidth(const platform::Component* cellTemplate) {
    const auto* rect = cellTemplate ? cellTemplate->Owner().GetComponent<platform::RectTransform>() : nullptr;
    return rect ? rect->Size().x : 0;
}

}  // namespace QARVO::Lobby::Pass
