#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/render/frame_recording.h"
#include "platform/render/pixel_rect.h"
#include "platform/render/rect.h"
#include "platform/scene/window.h"

namespace platform {

// One drawing call of a recording as it lands on a software-drawn target at scale 1: the clip in force
// (target pixels) and the whole pixels it may change, with a margin for the renderer's own rounding.
struct CallReach {
    size_t call = 0;
    std::optional<Rect> clip;
    // What the clip leaves drawable, in whole pixels of the target.
    PixelRect clipPixels;
    // Empty when the call changes nothing (cut away by its clip, or nothing to draw).
    PixelRect reach;
    // The call fills the whole picture whatever the clip.
    bool clears = false;
    // The call comes out differently, not just cut, when a narrower clip cuts through it: the renderer
    // stretches it (or its triangles) within what the clip leaves. Such a call is drawn again whole or not at all.
    bool clipSensitive = false;
};

// Whether the renderer draws a stretched bitmap as a copy kept at its drawn size (1:1, which a clip
// only cuts), or stretches it within the clip.
enum class StretchedBitmaps { DrawnFromKeptCopies, StretchedByRenderer };

// The drawing calls of the recording in order (clip changes are folded into the calls after them).
std::vector<CallReach> ReachOfCalls(const FrameRecording& recording, WindowSize target, StretchedBitmaps stretched);

}  // namespace platform
