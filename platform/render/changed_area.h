#pragma once

#include <optional>
#include <vector>

#include "platform/render/call_reach.h"
#include "platform/render/frame_recording.h"
#include "platform/render/redraw_area.h"

namespace platform {

// Where the picture of `after` differs from the picture of `before`, the frame drawn last: drawing
// `after` again only within the area, over the picture `before` left, gives the picture drawing it
// whole gives, pixel for pixel.
//
// The frames are compared item by item (FrameRecording::Item): an item kept in the same order adds the
// pixels that its calls which changed reach, before and after; an item that moved, came or went adds
// the pixels all its calls reach. A call that a clip would not just cut (CallReach::clipSensitive) and that
// the area reaches is then taken in whole. A pixel outside the area is thus drawn by the same calls in
// the same order in both frames.
//
// None when no such area can be told: a frame that does not begin by clearing the picture shows what
// was under it.
std::optional<RedrawArea> ChangedArea(const FrameRecording& before, const std::vector<CallReach>& beforeReach,
                                      const FrameRecording& after, const std::vector<CallReach>& afterReach);

}  // namespace platform
