/*
 * Carries the four corners of a sprite quad from its own space through world and camera space to
 * target pixels, then submits them as two textured triangles.
 */
#include "platform/render/world_renderer.h"

#include <array>
#include <cmath>
#include <numbers>

namespace platform {

void DrawWorldSprite(RenderTarget& target, const WorldCamera& camera, const SpriteFrame& frame, Vector2 position,
                     float degrees, Vector2 size, Color tint) {
    const Vector2 half = size / 2;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const Vector2 screenCenter{target.Size().width / 2.0f, target.Size().height / 2.0f};
    const float cameraRadians = camera.degrees * std::numbers::pi_v<float> / 180;
    const float cameraCosine = std::cos(cameraRadians);
    const float cameraSine = std::sin(cameraRadians);
    // Order matters: the corner is turned about the sprite's centre before it is moved to its
    // position, and made relative to the camera before the camera's turn is undone.
    auto toScreen = [&](Vector2 local) {
        const Vector2 world{position.x + local.x * cosine - local.y * sine, position.y + local.x * sine + local.y * cosine};
        Vector2 seen{world.x - camera.center.x, world.y - camera.center.y};
        if (camera.degrees != 0) {
            // Turns by the opposite angle: with the camera at 90 degrees, (1, 0) becomes (0, -1).
            seen = {seen.x * cameraCosine + seen.y * cameraSine, seen.y * cameraCosine - seen.x * cameraSine};
        }
        // Y is flipped: on an 800 by 600 target at 100 pixels per unit, a seen (1, 1) lands at
        // (500, 200).
        return Vector2{screenCenter.x + seen.x * camera.pixelsPerUnit, screenCenter.y - seen.y * camera.pixelsPerUnit};
    };
    const Rect& source = frame.Source();
    const auto width = static_cast<float>(frame.Pixels().Width());
    const auto height = static_cast<float>(frame.Pixels().Height());
    // V runs down the bitmap, so uvMin belongs to the top left corner, where local y is positive.
    const Vector2 uvMin{source.x / width, source.y / height};
    const Vector2 uvMax{source.XMax() / width, source.YMax() / height};
    const TextureVertex topLeft{toScreen({-half.x, half.y}), uvMin, tint};
    const TextureVertex topRight{toScreen({half.x, half.y}), {uvMax.x, uvMin.y}, tint};
    const TextureVertex bottomLeft{toScreen({-half.x, -half.y}), {uvMin.x, uvMax.y}, tint};
    const TextureVertex bottomRight{toScreen({half.x, -half.y}), uvMax, tint};
    const std::array<TextureVertex, 6> vertices{topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft};
    target.DrawTriangles(frame.SharedPixels(), vertices);
}

}  // namespace platform
