/*
 * Builds sprite frames that share ownership of their bitmap, from a given rectangle or from the
 * bitmap's full size.
 */
#include "platform/render/sprite_frame.h"

namespace platform {

SpriteFrame::SpriteFrame(std::string name, std::shared_ptr<const Bitmap> bitmap, Rect source, SpriteBorder border)
    : name_(std::move(name)), bitmap_(std::move(bitmap)), source_(source), border_(border) {}

std::shared_ptr<const SpriteFrame> SpriteFrame::WholeBitmap(std::string name, std::shared_ptr<const Bitmap> bitmap) {
    if (!bitmap) return nullptr;
    // Measured in a statement of its own, before the next one moves `bitmap` away.
    const Rect whole{0, 0, static_cast<float>(bitmap->Width()), static_cast<float>(bitmap->Height())};
    return std::make_shared<SpriteFrame>(std::move(name), std::move(bitmap), whole);
}

}  // namespace platform
