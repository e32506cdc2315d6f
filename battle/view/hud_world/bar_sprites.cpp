/*
 * Paints the health-bar pieces in code: Strip() computes a rounded strip pixel by pixel, and each
 * public function keeps its result in a local static, painted on the first call and shared by
 * later ones.
 */
#include "battle/view/hud_world/bar_sprites.h"

#include <algorithm>
#include <cmath>

#include "platform/render/bitmap.h"

namespace QARVO::Play::View {
namespace {

// A strip with rounded ends, lighter along its top edge so that it reads as a gauge.
std::shared_ptr<const platform::SpriteFrame> Strip(const char* name, int width, int height, platform::Color body, platform::Color edge) {
    auto bitmap = platform::Bitmap::Create(width, height);
    const float radius = height / 2.0f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance is measured to the nearest point of the strip's centre line, which rounds
            // the ends. At 64 by 8 the corner pixel lies 4.95 from (4, 4), beyond the radius of 4,
            // and gets coverage 0. std::clamp needs width to be at least height.
            const float cx = std::clamp(x + 0.5f, radius, width - radius);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - radius);
            const float coverage = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            // Integer division: 8 rows give 2 light ones, 10 give 3.
            platform::Color colour = y < height / 3 ? edge : body;
            colour.a *= coverage;
            bitmap->SetPixel(x, y, colour);
        }
    }
    return platform::SpriteFrame::WholeBitmap(name, bitmap);
}

}  // namespace

std::shared_ptr<const platform::SpriteFrame> BarFillSprite() {
    static const auto sprite = Strip("hp_bar_fill", 64, 8, platform::Color{0.86f, 0.86f, 0.86f, 1}, platform::Color::White());
    return sprite;
}

std::shared_ptr<const platform::SpriteFrame> BarFrameSprite() {
    static const auto sprite = Strip("hp_bar_frame", 66, 10, platform::Color{0.08f, 0.07f, 0.1f, 0.85f}, platform::Color{0.16f, 0.14f, 0.2f, 0.85f});
    return sprite;
}

}  // namespace QARVO::Play::View
