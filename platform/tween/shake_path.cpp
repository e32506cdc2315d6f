/*
 * Builds a random zigzag of offsets around rest once, in the constructor, and afterwards only
 * interpolates along it, so equal progress always gives the same offset.
 */
#include "platform/tween/shake_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;

}  // namespace

ShakePath::ShakePath(int points, float strength, float randomness, bool fadeOut, Random& random) {
    // Two points are the least that leave one displaced point before the final rest, and they keep
    // the divisor below from being zero.
    points = std::max(points, 2);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    float angle = static_cast<float>(random.NextDouble()) * 360;
    for (int i = 0; i < points - 1; ++i) {
        // Fading with 4 points and strength 9 gives reaches of 9, 6 and 3 before the rest point.
        const float reach = fadeOut ? strength * static_cast<float>(points - 1 - i) / static_cast<float>(points - 1) : strength;
        points_.push_back({reach * std::cos(angle * kDegreesToRadians), reach * std::sin(angle * kDegreesToRadians)});
        const float turn = (static_cast<float>(random.NextDouble()) * 2 - 1) * randomness;
        angle += 180 + turn;
    }
    points_.push_back({});
}

int ShakePath::PointCount(double seconds, int vibrato) {
    // 0.25 s at 10 moves a second is 2.5, rounded to 3. The clamp comes before the cast so that a
    // huge product still fits an int.
    const double moves = std::round(std::max(seconds, 0.0) * std::max(vibrato, 0));
    return static_cast<int>(std::clamp(moves, 2.0, 100000.0));
}

ShakeOffset ShakePath::At(float progress) const {
    const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points_.size());
    // At progress 1 `along` equals the point count; the limit keeps the last segment, and `within`
    // becomes 1, exactly at rest. With 4 points, progress 0.375 gives 1.5: halfway from the first
    // point to the second.
    const size_t segment = std::min(static_cast<size_t>(along), points_.size() - 1);
    const float within = std::min(along - static_cast<float>(segment), 1.0f);
    // The first segment starts from rest, which is not stored as a point.
    const ShakeOffset from = segment == 0 ? ShakeOffset{} : points_[segment - 1];
    const ShakeOffset to = points_[segment];
    return {from.x + (to.x - from.x) * within, from.y + (to.y - from.y) * within};
}

}  // namespace platform
