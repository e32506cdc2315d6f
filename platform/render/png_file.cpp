#include "platform/render/png_file.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/render/png_library.h"
#include "platform/render/sdl_library.h"

namespace platform {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
constexpr int kBytesPerPixel = 4;

using FilePointer = std::unique_ptr<FILE, int (*)(FILE*)>;

// One libpng call sequence: libpng reports a fault by jumping back to the setjmp of the running call,
// so what must be released afterwards lives here, outside the jumping function.
struct PngCall {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string error;
};

// What libpng's png_jmpbuf macro gives: the place a fault of this call sequence jumps back to.
jmp_buf& JumpBuffer(png_structp png) { return *Png().png_set_longjmp_fn(png, longjmp, sizeof(jmp_buf)); }

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    static_cast<PngCall*>(Png().png_get_error_ptr(png))->error = message;
    // Through libpng, which also knows the jump buffer of a struct still being created.
    Png().png_longjmp(png, 1);
    // Not reached: png_longjmp never returns, though a pointer to it cannot say so.
    std::abort();
}

// A warning (an odd colour profile, a damaged optional chunk) does not keep the picture from being read.
void OnPngWarning(png_structp, png_const_charp) {}

struct PngReading : PngCall {
    PngReading() {
        png = Png().png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnPngError, OnPngWarning);
        if (png) info = Png().png_create_info_struct(png);
    }
    ~PngReading() { Png().png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }

    SurfacePointer surface;
    std::vector<png_bytep> rows;
};

struct PngWriting : PngCall {
    PngWriting() {
        png = Png().png_create_write_struct(PNG_LIBPNG_VER_STRING, this, OnPngError, OnPngWarning);
        if (png) info = Png().png_create_info_struct(png);
    }
    ~PngWriting() { Png().png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// Between the setjmp and the return only libpng's calls and plain values, since a fault leaves by
// longjmp past anything that would need destroying.
bool Decode(PngReading& reading, FILE* file) {
    png_structp png = reading.png;
    png_infop info = reading.info;
    if (setjmp(JumpBuffer(png))) return false;
    Png().png_init_io(png, file);
    Png().png_read_info(png, info);
    Png().png_set_strip_16(png);
    Png().png_set_packing(png);
    Png().png_set_expand(png);
    Png().png_set_gray_to_rgb(png);
    Png().png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    Png().png_set_interlace_handling(png);
    Png().png_read_update_info(png, info);
    const png_uint_32 width = Png().png_get_image_width(png, info);
    const png_uint_32 height = Png().png_get_image_height(png, info);
    if (Png().png_get_rowbytes(png, info) != static_cast<size_t>(width) * kBytesPerPixel) Png().png_error(png, "unexpected row size");
    reading.surface.reset(Sdl().SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32, kFormat));
    if (!reading.surface) Png().png_error(png, Sdl().SDL_GetError());
    auto* pixels = static_cast<png_bytep>(reading.surface->pixels);
    reading.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) reading.rows[y] = pixels + static_cast<ptrdiff_t>(y) * reading.surface->pitch;
    Png().png_read_image(png, reading.rows.data());
    Png().png_read_end(png, nullptr);
    return true;
}

// The same rule as Decode.
bool Encode(PngWriting& writing, FILE* file, const SDL_Surface& surface) {
    png_structp png = writing.png;
    png_infop info = writing.info;
    if (setjmp(JumpBuffer(png))) return false;
    Png().png_init_io(png, file);
    Png().png_set_IHDR(png, info, static_cast<png_uint_32>(surface.w), static_cast<png_uint_32>(surface.h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    Png().png_write_info(png, info);
    const auto* pixels = static_cast<const png_byte*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) Png().png_write_row(png, pixels + static_cast<ptrdiff_t>(y) * surface.pitch);
    Png().png_write_end(png, nullptr);
    return true;
}

FilePointer OpenFile(const std::filesystem::path& file, const char* mode, std::string& error) {
    FilePointer opened(std::fopen(file.c_str(), mode), &std::fclose);
    if (!opened) error = std::strerror(errno);
    return opened;
}

}  // namespace

SurfacePointer ReadPngFile(const std::filesystem::path& file, std::string& error) {
    FilePointer opened = OpenFile(file, "rb", error);
    if (!opened) return nullptr;
    PngReading reading;
    if (!reading.info) {
        error = "libpng has no memory";
        return nullptr;
    }
    if (!Decode(reading, opened.get())) {
        error = reading.error;
        return nullptr;
    }
    return std::move(reading.surface);
}

bool WritePngFile(const SDL_Surface& surface, const std::filesystem::path& file, std::string& error) {
    if (surface.format->format != kFormat) {
        error = "only RGBA pixels are written";
        return false;
    }
    FilePointer opened = OpenFile(file, "wb", error);
    if (!opened) return false;
    PngWriting writing;
    if (!writing.info) {
        error = "libpng has no memory";
        return false;
    }
    if (!Encode(writing, opened.get(), surface)) {
        error = writing.error;
        return false;
    }
    // A full disk may only show when the last bytes are flushed.
    if (std::fclose(opened.release()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace platform
