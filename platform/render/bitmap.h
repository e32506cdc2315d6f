#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/render/color.h"

struct SDL_Surface;

namespace platform {

// Pixels in memory, 8 bits per channel in R, G, B, A byte order, straight alpha: decoded pictures,
// rendered texts, screenshots. Each bitmap has an id of its own that is never reused, under which
// drawing targets cache their textures of it. Bitmaps are shared by whoever draws them; a target
// lets its texture go once the bitmap is gone.
class Bitmap {
public:
    // Fully transparent; nullptr (with an error logged) for a size below 1 or when SDL has no memory.
    static std::shared_ptr<Bitmap> Create(int width, int height);
    // Takes the surface, converted to this format; nullptr (and the surface freed) when that fails.
    static std::shared_ptr<Bitmap> Adopt(SDL_Surface* surface);
    // A PNG file; nullptr, with the file and the reason logged, when it cannot be read.
    static std::shared_ptr<Bitmap> Load(const std::filesystem::path& file);

    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    uint64_t Id() const { return id_; }
    int Width() const;
    int Height() const;
    SDL_Surface* Surface() const { return surface_; }

    // Transparent black outside the bitmap.
    Color PixelAt(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // A copy of the same pixels under a new id.
    std::shared_ptr<Bitmap> Copy() const;

    // False, with the reason logged, when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

private:
    explicit Bitmap(SDL_Surface* surface);

    SDL_Surface* surface_;
    uint64_t id_;
};

}  // namespace platform
