#include "platform/render/call_reach.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

namespace platform {
namespace {

// The renderer turns float rectangles into whole pixels by truncating: two pixels either side hold
// whatever it makes of them.
constexpr int kRoundingMargin = 2;

bool IsFiniteRect(const Rect& rect) {
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height);
}

// The pixels a float rectangle may touch on the target, the rectangle first cut to a little beyond the
// target so that a huge one stays within the range of int.
PixelRect ReachOfRect(Rect rect, const PixelRect& whole) {
    const Rect around{-4.0f * kRoundingMargin, -4.0f * kRoundingMargin, static_cast<float>(whole.width) + 8.0f * kRoundingMargin,
                      static_cast<float>(whole.height) + 8.0f * kRoundingMargin};
    const std::optional<Rect> kept = rect.Intersection(around);
    if (!kept) return {};
    return EnclosingPixels(*kept).Grown(kRoundingMargin).Intersection(whole);
}

// The pixels SetClip leaves drawable (an empty clip leaves none); the clip must be finite.
PixelRect ClipPixels(const std::optional<Rect>& clip, const PixelRect& whole) {
    if (!clip) return whole;
    const std::optional<Rect> kept = clip->Intersection({-1, -1, static_cast<float>(whole.width) + 2, static_cast<float>(whole.height) + 2});
    return kept ? EnclosingPixels(*kept).Intersection(whole) : PixelRect{};
}

// Whether the renderer stretches this call's bitmap rather than copying it pixel for pixel. A
// destination beyond any picture's size is taken to be stretched.
bool StretchesBitmap(const FrameRecording::BitmapCall& call) {
    constexpr float kLargest = 1 << 24;
    if (call.destination.width > kLargest || call.destination.height > kLargest || !IsFiniteRect(call.source)) return true;
    const Rect bitmap{0, 0, static_cast<float>(call.bitmap->Width()), static_cast<float>(call.bitmap->Height())};
    const std::optional<Rect> seen = call.source.Intersection(bitmap);
    if (!seen) return true;
    const PixelRect source = EnclosingPixels(*seen);
    const int width = std::max(static_cast<int>(call.destination.width), 1);
    const int height = std::max(static_cast<int>(call.destination.height), 1);
    return width != source.width || height != source.height;
}

struct ReachFinder {
    const PixelRect whole;
    const StretchedBitmaps stretched;
    CallReach& found;

    void operator()(const FrameRecording::ClearCall&) const {
        found.reach = whole;
        found.clears = true;
    }
    void operator()(const FrameRecording::ClipCall&) const {}
    void operator()(const FrameRecording::FillCall& call) const {
        const Rect& to = call.destination;
        // What the renderer makes of a rectangle turned inside out or without bounds is not known: anywhere.
        if (!IsFiniteRect(to) || to.width < 0 || to.height < 0) {
            found.reach = whole;
            found.clipSensitive = true;
            return;
        }
        found.reach = ReachOfRect(to, whole);
    }
    void operator()(const FrameRecording::BitmapCall& call) const {
        if (!call.bitmap || call.destination.IsEmpty() || call.source.IsEmpty() || !IsFiniteRect(call.destination)) return;
        found.reach = ReachOfRect(call.destination, whole);
        found.clipSensitive = stretched == StretchedBitmaps::StretchedByRenderer && StretchesBitmap(call);
    }
    void operator()(const FrameRecording::TrianglesCall& call) const {
        if (call.vertices.size() < 3) return;
        found.clipSensitive = true;
        Vector2 low = call.vertices.front().position;
        Vector2 high = low;
        for (const TextureVertex& vertex : call.vertices) {
            if (!std::isfinite(vertex.position.x) || !std::isfinite(vertex.position.y)) {
                found.reach = whole;
                return;
            }
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
        found.reach = ReachOfRect(Rect::FromMinMax(low, {high.x + 1, high.y + 1}), whole);
    }
};

}  // namespace

std::vector<CallReach> ReachOfCalls(const FrameRecording& recording, WindowSize target, StretchedBitmaps stretched) {
    const PixelRect whole{0, 0, target.width, target.height};
    std::vector<CallReach> reaches;
    reaches.reserve(recording.Calls().size());
    std::optional<Rect> clip;
    for (size_t index = 0; index < recording.Calls().size(); ++index) {
        const FrameRecording::Call& call = recording.Calls()[index];
        if (const auto* clipCall = std::get_if<FrameRecording::ClipCall>(&call)) {
            clip = clipCall->clip;
            continue;
        }
        CallReach found{index, clip, {}, {}};
        std::visit(ReachFinder{whole, stretched, found}, call);
        if (found.clears) {
            // Clearing lifts the clip.
            found.clip.reset();
            clip.reset();
        } else if (clip && !IsFiniteRect(*clip)) {
            found.reach = whole;
            found.clipSensitive = true;
        } else {
            found.clipPixels = ClipPixels(clip, whole);
            found.reach = found.reach.Intersection(found.clipPixels);
        }
        reaches.push_back(found);
    }
    return reaches;
}

}  // namespace platform
