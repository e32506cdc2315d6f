/*
 * Wraps one SDL surface per bitmap, in the single byte layout that PixelAt and SetPixel index
 * into. Create makes a blank surface, while Load and Copy send theirs through Adopt, which
 * converts other formats. The constructor takes ownership of the surface and the destructor frees
 * it.
 */
#include "platform/render/bitmap.h"

#include <SDL.h>

#include <atomic>
#include <string>

#include "platform/core/log.h"
#include "platform/render/png_file.h"
#include "platform/render/sdl_library.h"

namespace platform {
namespace {

// SDL defines this name by the machine's byte order, so that the bytes in memory run R, G, B, A on
// either kind.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

uint64_t NextId() {
    // Atomic, so bitmaps made on different threads still get different ids; the first id is 1.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

Uint8* PixelAddress(SDL_Surface* surface, int x, int y) {
    // Rows lie pitch bytes apart, which can be more than width * 4 because of padding. With a
    // pitch of 400, pixel (3, 2) is at byte 2 * 400 + 3 * 4 = 812.
    return static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch + x * 4;
}

}  // namespace

Bitmap::Bitmap(SDL_Surface* surface) : surface_(surface), id_(NextId()) {}

Bitmap::~Bitmap() { Sdl().SDL_FreeSurface(surface_); }

std::shared_ptr<Bitmap> Bitmap::Create(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("A bitmap of " + std::to_string(width) + " x " + std::to_string(height) + " pixels cannot be made");
        return nullptr;
    }
    SDL_Surface* surface = Sdl().SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    if (!surface) {
        Log::Error(std::string("Cannot make a bitmap: ") + Sdl().SDL_GetError());
        return nullptr;
    }
    Sdl().SDL_FillRect(surface, nullptr, 0);
    return std::shared_ptr<Bitmap>(new Bitmap(surface));
}

std::shared_ptr<Bitmap> Bitmap::Adopt(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // A surface already in the right format is kept itself, not copied, so the caller must not
    // free it afterwards.
    if (surface->format->format == kFormat) return std::shared_ptr<Bitmap>(new Bitmap(surface));
    SDL_Surface* converted = Sdl().SDL_ConvertSurfaceFormat(surface, kFormat, 0);
    // Freed whether or not the conversion worked, since Adopt owns the surface from the call on.
    Sdl().SDL_FreeSurface(surface);
    if (!converted) {
        Log::Error(std::string("Cannot convert a picture to RGBA: ") + Sdl().SDL_GetError());
        return nullptr;
    }
    return std::shared_ptr<Bitmap>(new Bitmap(converted));
}

std::shared_ptr<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    std::string error;
    SurfacePointer surface = ReadPngFile(file, error);
    if (!surface) {
        Log::Error("Cannot read the picture " + file.string() + ": " + error);
        return nullptr;
    }
    // release() gives up the pointer's ownership; otherwise the surface would be freed a second
    // time here.
    return Adopt(surface.release());
}

int Bitmap::Width() const { return surface_->w; }

int Bitmap::Height() const { return surface_->h; }

Color Bitmap::PixelAt(int x, int y) const {
    // Tested before the address is computed, which has no bounds check of its own.
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return Color::Clear();
    const Uint8* pixel = PixelAddress(surface_, x, y);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    Uint8* pixel = PixelAddress(surface_, x, y);
    pixel[0] = Color::ToByte(color.r);
    pixel[1] = Color::ToByte(color.g);
    pixel[2] = Color::ToByte(color.b);
    pixel[3] = Color::ToByte(color.a);
}

std::shared_ptr<Bitmap> Bitmap::Copy() const {
    // SDL returns null when it cannot duplicate, and Adopt passes that on as nullptr.
    return Adopt(Sdl().SDL_DuplicateSurface(surface_));
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    std::string error;
    if (!WritePngFile(*surface_, file, error)) {
        Log::Error("Cannot write the picture " + file.string() + ": " + error);
        return false;
    }
    return true;
}

}  // namespace platform
