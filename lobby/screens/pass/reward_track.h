#pragma once

#include <cstddef>

#include "platform/ui/rect_transform.h"
#include "platform/ui/virtual_list.h"

namespace QARVO::Lobby::Pass {

// What the season pass and growth fund tracks share: a progress bar 300 units per level laid into
// the list's content behind the cells, from the middle of the first cell to the middle of the last,
// and a slide to a cell that leaves it at 0.4 of the viewport.
struct RewardTrack {
    static constexpr float kBarWidthPerLevel = 300;
    static constexpr float kJumpViewportOffset = 0.4f;
    static constexpr float kJumpSeconds = 0.2f;

    static void LayBar(platform::VirtualList& list, platform::RectTransform& bar, size_t rowCount, float cellSize);
    // Negative indexes go to the first cell.
    static int Jump(platform::VirtualList* list, int dataIndex);
    static float CellWidth(const platform::Component* cellTemplate);
};

}  // namespace QARVO::Lobby::Pass
