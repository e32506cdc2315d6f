#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/render/sdl_library.h"

namespace platform {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { Sdl().SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A PNG file read with libpng into 8-bit RGBA, straight alpha (SDL_PIXELFORMAT_RGBA32): every colour type
// and bit depth is widened or narrowed to that (a palette and a transparent colour become alpha, 16-bit
// channels keep their high byte), and the file's gamma is left as stored. Empty, with the reason in
// `error`, when the file cannot be read or is no PNG.
SurfacePointer ReadPngFile(const std::filesystem::path& file, std::string& error);

// Writes an RGBA32 surface as an 8-bit RGBA PNG file; false, with the reason in `error`, when it cannot.
bool WritePngFile(const SDL_Surface& surface, const std::filesystem::path& file, std::string& error);

}  // namespace platform
