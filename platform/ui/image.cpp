/*
 * Draws a sprite, or a plain rectangle without one, and reports its size to the layout. Draw works
 * out the tint and the area, then chooses by image type between the sliced, plain and filled
 * paths. Plain and straight fills end in DrawPart, which pairs a rectangle on the target with a
 * part of the sprite; radial fills build a fan of triangles instead. UI rectangles and shares have
 * y running up, while the target and the sprite's pixels have it running down, so the vertical
 * direction is flipped on the way.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/sprite_drawing.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

// A point of the image given as shares of its rectangle (u right, v up).
struct Share {
    float u;
    float v;
};

// Where a fill share lands on the target, and where it reads the sprite.
TextureVertex VertexAt(Share share, const Rect& target, const SpriteFrame* sprite, Color tint) {
    // The share's v runs up and the target's y runs down, hence 1 - v: v = 1 lands on the target's
    // top edge.
    TextureVertex vertex{{target.x + share.u * target.width, target.y + (1 - share.v) * target.height}, {}, tint};
    if (sprite) {
        const Rect& source = sprite->Source();
        // Texture coordinates are shares of the whole bitmap, not of the sprite's own rectangle,
        // so the source offset is added before dividing by the bitmap's size.
        vertex.uv = {(source.x + share.u * source.width) / static_cast<float>(sprite->Pixels().Width()),
                     (source.y + (1 - share.v) * source.height) / static_cast<float>(sprite->Pixels().Height())};
    }
    return vertex;
}

// The point where a ray from the centre at `angle` leaves the unit square.
Share EdgePoint(double angle) {
    const double x = std::cos(angle);
    const double y = std::sin(angle);
    // Stretches the direction until its longer component is 0.5, half the square's side. At 45
    // degrees both components are about 0.707, so the reach is 0.707 and the point is the corner
    // (1, 1).
    const double reach = 0.5 / std::max(std::abs(x), std::abs(y));
    return {static_cast<float>(0.5 + x * reach), static_cast<float>(0.5 + y * reach)};
}

// Radians at which a fill starting from each origin begins: bottom, right, top, left.
double StartAngle(int origin) {
    constexpr double kQuarter = std::numbers::pi / 2;
    switch (origin) {
        case 1: return 0;
        case 2: return kQuarter;
        case 3: return 2 * kQuarter;
        // Origin 0, and any value outside 1 to 3, starts at the bottom.
        default: return -kQuarter;
    }
}

// The outline of the uncovered sector: its start, every corner of the square it passes, its end.
std::vector<Share> SectorOutline(double start, double sweep) {
    constexpr double kTurn = 2 * std::numbers::pi;
    const double direction = sweep < 0 ? -1 : 1;
    std::vector<std::pair<double, Share>> corners;
    for (int corner = 0; corner < 4; ++corner) {
        const double angle = kTurn / 8 + corner * kTurn / 4;
        // How far the sweep travels from its start to this corner, measured in its own direction.
        // fmod keeps the sign of its input, so a negative result is moved up by one turn.
        double along = std::fmod((angle - start) * direction, kTurn);
        if (along < 0) along += kTurn;
        // Corners exactly at the start or end are left out, since those points are added
        // separately. A clockwise quarter from the bottom passes only the corner at 225 degrees,
        // 45 degrees along, giving (0.5, 0), (0, 0), (0, 0.5).
        if (along > 0 && along < std::abs(sweep)) corners.emplace_back(along, EdgePoint(angle));
    }
    // The loop visits corners in a fixed order, but the outline must follow the sweep, or the
    // triangles would overlap.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Share> outline{EdgePoint(start)};
    for (const auto& [along, point] : corners) outline.push_back(point);
    outline.push_back(EdgePoint(start + sweep));
    return outline;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<const SpriteFrame> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    // The preferred size comes from the sprite, so a new one can change the layout; an inactive
    // node asks for no rebuild.
    if (RectTransform* rect = GetRectTransform(); rect && Owner().ActiveInHierarchy()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::Draw(const UiDrawContext& context) {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const Color tint = GetColor() * Color{1, 1, 1, context.alpha};
    if (tint.a <= 0) return;
    Rect area = rect->WorldRect();
    if (preserveAspect_ && type_ != ImageType::Sliced) area = AspectFitted(area);
    if (area.IsEmpty()) return;
    switch (type_) {
        case ImageType::Sliced:
            // A sliced image whose sprite has no border is simply stretched.
            if (sprite_ && !sprite_->Border().IsZero()) {
                const Rect local = rect->LocalRect();
                DrawSlicedSprite(context.target, *sprite_, context.ToTarget(area), {local.width, local.height}, tint,
                                 material_);
                return;
            }
            DrawPlain(context, area, tint);
            return;
        case ImageType::Filled: DrawFilled(context, area, tint); return;
        case ImageType::Simple: DrawPlain(context, area, tint); return;
    }
}

void Image::DrawPlain(const UiDrawContext& context, const Rect& uiRect, Color tint) const {
    DrawPart(context, uiRect, sprite_ ? sprite_->Source() : Rect{}, tint);
}

void Image::DrawPart(const UiDrawContext& context, const Rect& uiRect, const Rect& source, Color tint) const {
    const Rect target = context.ToTarget(uiRect);
    if (sprite_) {
        context.target.DrawBitmap(sprite_->SharedPixels(), source, target, tint, material_);
    } else {
        context.target.FillRect(target, tint);
    }
}

void Image::DrawFilled(const UiDrawContext& context, const Rect& uiRect, Color tint) const {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Radial360) {
        DrawRadial(context, uiRect, tint);
        return;
    }
    const bool horizontal = fillMethod_ == FillMethod::Horizontal;
    // Any origin other than 1 counts as the low end: left or bottom.
    const bool fromHighEnd = fillOrigin_ == 1;
    Rect shown = uiRect;
    Rect source = sprite_ ? sprite_->Source() : Rect{};
    if (horizontal) {
        shown.width *= fillAmount_;
        if (fromHighEnd) shown.x = uiRect.XMax() - shown.width;
        // The sprite is cut by the same share as the rectangle, so the picture is uncovered rather
        // than squeezed. At 0.25 from the right, a 200-wide image shows its last 50 units with the
        // last quarter of the sprite.
        const float cut = source.width * fillAmount_;
        // The far edge must be read before the width shrinks; afterwards the start would not move.
        if (fromHighEnd) source.x = source.XMax() - cut;
        source.width = cut;
    } else {
        shown.height *= fillAmount_;
        if (fromHighEnd) shown.y = uiRect.YMax() - shown.height;
        // The sprite's rows run downwards, so the bottom of the image is the end of its rectangle.
        const float cut = source.height * fillAmount_;
        if (!fromHighEnd) source.y = source.YMax() - cut;
        source.height = cut;
    }
    DrawPart(context, shown, source, tint);
}

void Image::DrawRadial(const UiDrawContext& context, const Rect& uiRect, Color tint) const {
    // Angles grow counter-clockwise, so a clockwise fill sweeps by a negative angle.
    const double sweep = 2 * std::numbers::pi * fillAmount_ * (fillClockwise_ ? -1 : 1);
    const std::vector<Share> outline = SectorOutline(StartAngle(fillOrigin_), sweep);
    const Rect target = context.ToTarget(uiRect);
    const SpriteFrame* sprite = sprite_.get();
    std::vector<TextureVertex> triangles;
    // Each pair of neighbouring outline points forms a triangle with the centre. A quarter from
    // the bottom has 3 points and so 2 triangles; a full turn has 6 points and 5 triangles.
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        triangles.push_back(VertexAt({0.5f, 0.5f}, target, sprite, tint));
        triangles.push_back(VertexAt(outline[i], target, sprite, tint));
        triangles.push_back(VertexAt(outline[i + 1], target, sprite, tint));
    }
    context.target.DrawTriangles(sprite ? sprite->SharedPixels() : nullptr, triangles, material_);
}

Rect Image::AspectFitted(const Rect& uiRect) const {
    if (!sprite_ || sprite_->Size().x <= 0 || sprite_->Size().y <= 0) return uiRect;
    const float spriteRatio = sprite_->Size().x / sprite_->Size().y;
    // A rectangle without height gets ratio 0, which avoids the division and leads to the branch
    // that keeps the width.
    const float rectRatio = uiRect.height > 0 ? uiRect.width / uiRect.height : 0;
    Rect fitted = uiRect;
    // The rectangle is wider than the sprite, so the height stays and the width shrinks around the
    // middle. A 200 by 100 sprite in a 300 by 100 rectangle becomes 200 wide, moved in by 50.
    if (rectRatio > spriteRatio) {
        fitted.width = uiRect.height * spriteRatio;
        fitted.x += (uiRect.width - fitted.width) / 2;
    } else {
        fitted.height = spriteRatio > 0 ? uiRect.width / spriteRatio : 0;
        fitted.y += (uiRect.height - fitted.height) / 2;
    }
    return fitted;
}

float Image::MinWidth() const {
    // Below this width the left and right borders would no longer fit side by side.
    if (type_ == ImageType::Sliced && sprite_) return sprite_->Border().left + sprite_->Border().right;
    return 0;
}

float Image::MinHeight() const {
    if (type_ == ImageType::Sliced && sprite_) return sprite_->Border().bottom + sprite_->Border().top;
    return 0;
}

float Image::PreferredWidth() const { return sprite_ ? sprite_->Size().x : 0; }

float Image::PreferredHeight() const { return sprite_ ? sprite_->Size().y : 0; }

}  // namespace platform
