#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "platform/render/bitmap.h"
#include "platform/render/material_look.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Stretched copies of bitmaps for a software renderer, kept at the size they are drawn. Such a
// renderer stretches a bitmap into a scratch picture on every scaled copy and then blends that; a
// sprite drawn at one size frame after frame is stretched once here instead, with the renderer's own
// linear stretch, so each frame only blends, and the picture is the same pixel for pixel.
//
// A copy not drawn in the last frame drawn is let go when the next one starts drawing, so sizes that
// change from frame to frame (a growing effect) cost what the renderer's own path costs, and pile
// nothing up, while frames left undrawn (nothing changed) keep every copy.
// Main thread only; the renderer must outlive the copies.
class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // A whole-pixel area of a bitmap, and the whole-pixel size it is stretched to.
    struct Stretch {
        int x = 0, y = 0, width = 0, height = 0;
        int toWidth = 0, toHeight = 0;
        auto operator<=>(const Stretch&) const = default;
    };

    // The texture of `stretch` of `bitmap` recoloured by `look`, made on first use; nullptr (logged)
    // when it cannot be made.
    SDL_Texture* Find(const std::shared_ptr<const Bitmap>& bitmap, const MaterialLook* look, const Stretch& stretch);
    // Counts an existing copy as drawn without drawing it: a frame drawn again only where it changed
    // still shows the parts it left as they were.
    void Keep(const std::shared_ptr<const Bitmap>& bitmap, const MaterialLook* look, const Stretch& stretch);
    // Lets go of the copies not drawn since the last call: called as a frame starts drawing.
    void BeginFrame();
    // Lets go of every copy: called before the renderer that made them is destroyed.
    void Clear();
    size_t Count() const { return copies_.size(); }

private:
    using Key = std::tuple<uint64_t, const MaterialLook*, uint64_t, Stretch>;
    struct Copy {
        SDL_Texture* texture = nullptr;
        bool drawn = true;
    };

    SDL_Texture* Make(const Bitmap& bitmap, const MaterialLook* look, const Stretch& stretch) const;

    SDL_Renderer* renderer_;
    std::map<Key, Copy> copies_;
};

}  // namespace platform
