#pragma once

#include <memory>
#include <string>

#include "platform/render/bitmap.h"
#include "platform/render/rect.h"
#include "platform/render/vector2.h"

namespace platform {

// The widths of a sprite's edges that a 9-slice image keeps unstretched, in pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    friend bool operator==(SpriteBorder, SpriteBorder) = default;
};

// A named picture: a rectangle of a bitmap (an atlas page or a whole image), with its 9-slice border.
// One pixel of the sprite is one unit of the UI at the reference resolution. Frames share their
// bitmap; a frame stays valid as long as someone holds it, whatever becomes of its atlas.
class SpriteFrame {
public:
    // `source` is in the bitmap's pixels, y down from the bitmap's top row.
    SpriteFrame(std::string name, std::shared_ptr<const Bitmap> bitmap, Rect source, SpriteBorder border = {});
    // The whole bitmap; nullptr when `bitmap` is.
    static std::shared_ptr<const SpriteFrame> WholeBitmap(std::string name, std::shared_ptr<const Bitmap> bitmap);

    const std::string& Name() const { return name_; }
    const Bitmap& Pixels() const { return *bitmap_; }
    const std::shared_ptr<const Bitmap>& SharedPixels() const { return bitmap_; }
    const Rect& Source() const { return source_; }
    const SpriteBorder& Border() const { return border_; }
    Vector2 Size() const { return source_.Size(); }

private:
    std::string name_;
    std::shared_ptr<const Bitmap> bitmap_;
    Rect source_;
    SpriteBorder border_;
};

}  // namespace platform
