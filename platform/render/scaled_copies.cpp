/*
 * Stretches areas of bitmaps in memory and keeps the results as textures, found again by bitmap
 * id, look, look revision and stretch. Find makes a missing copy, and both Find and Keep mark a
 * copy as drawn. BeginFrame destroys the unmarked copies and clears the mark on the others, so a
 * copy lasts only while it is marked again between one BeginFrame and the next.
 */
#include "platform/render/scaled_copies.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"
#include "platform/render/sdl_library.h"

namespace platform {

ScaledCopies::~ScaledCopies() { Clear(); }

void ScaledCopies::Clear() {
    for (auto& [key, copy] : copies_) {
        if (copy.texture) Sdl().SDL_DestroyTexture(copy.texture);
    }
    copies_.clear();
}

SDL_Texture* ScaledCopies::Find(const std::shared_ptr<const Bitmap>& bitmap, const MaterialLook* look, const Stretch& stretch) {
    // With the look's revision in the key, a changed look misses its old copy and gets a new one;
    // the old one is no longer marked and goes at a later BeginFrame.
    const Key key{bitmap->Id(), look, look ? look->revision : 0, stretch};
    auto found = copies_.find(key);
    // A null texture from a failed Make is stored too, so the failure is not tried and logged
    // again on each draw while the entry lasts.
    if (found == copies_.end()) found = copies_.emplace(key, Copy{Make(*bitmap, look, stretch)}).first;
    found->second.drawn = true;
    return found->second.texture;
}

void ScaledCopies::Keep(const std::shared_ptr<const Bitmap>& bitmap, const MaterialLook* look, const Stretch& stretch) {
    const auto found = copies_.find({bitmap->Id(), look, look ? look->revision : 0, stretch});
    if (found != copies_.end()) found->second.drawn = true;
}

void ScaledCopies::BeginFrame() {
    for (auto copy = copies_.begin(); copy != copies_.end();) {
        if (copy->second.drawn) {
            copy->second.drawn = false;
            ++copy;
            continue;
        }
        if (copy->second.texture) Sdl().SDL_DestroyTexture(copy->second.texture);
        copy = copies_.erase(copy);
    }
}

SDL_Texture* ScaledCopies::Make(const Bitmap& bitmap, const MaterialLook* look, const Stretch& stretch) const {
    // Keeps the recoloured bitmap alive to the end of the function, since the surface stretched
    // below is taken from it.
    std::shared_ptr<const Bitmap> recoloured;
    if (look) recoloured = look->Apply(bitmap);
    const Bitmap& pixels = recoloured ? *recoloured : bitmap;
    SDL_Surface* source = pixels.Surface();
    SDL_Surface* stretched = Sdl().SDL_CreateRGBSurfaceWithFormat(0, stretch.toWidth, stretch.toHeight, 32, source->format->format);
    SDL_Texture* texture = nullptr;
    const SDL_Rect from{stretch.x, stretch.y, stretch.width, stretch.height};
    if (stretched && Sdl().SDL_SoftStretchLinear(source, &from, stretched, nullptr) == 0) {
        texture = Sdl().SDL_CreateTextureFromSurface(renderer_, stretched);
    }
    // The texture holds its own copy of the pixels, so the surface can go whether or not the
    // texture was made.
    if (stretched) Sdl().SDL_FreeSurface(stretched);
    if (!texture) {
        Log::Error(std::string("Cannot make a stretched copy of a bitmap: ") + Sdl().SDL_GetError());
        return nullptr;
    }
    Sdl().SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace platform
