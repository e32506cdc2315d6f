#include "platform/render/png_library.h"

#include "platform/core/shared_library.h"

namespace platform {
namespace {

PngLibrary LoadPng() {
    const SharedLibrary library(PngLibrary::kFileName);
    PngLibrary png;
// Each function under its own name, so a field cannot be bound to another function of the same type.
#define QARVO_BIND(name) library.Bind(png.name, #name)
    QARVO_BIND(png_create_info_struct);
    QARVO_BIND(png_create_read_struct);
    QARVO_BIND(png_create_write_struct);
    QARVO_BIND(png_destroy_read_struct);
    QARVO_BIND(png_destroy_write_struct);
    QARVO_BIND(png_error);
    QARVO_BIND(png_get_error_ptr);
    QARVO_BIND(png_get_image_height);
    QARVO_BIND(png_get_image_width);
    QARVO_BIND(png_get_rowbytes);
    QARVO_BIND(png_init_io);
    QARVO_BIND(png_longjmp);
    QARVO_BIND(png_read_end);
    QARVO_BIND(png_read_image);
    QARVO_BIND(png_read_info);
    QARVO_BIND(png_read_update_info);
    QARVO_BIND(png_set_IHDR);
    QARVO_BIND(png_set_add_alpha);
    QARVO_BIND(png_set_expand);
    QARVO_BIND(png_set_gray_to_rgb);
    QARVO_BIND(png_set_interlace_handling);
    QARVO_BIND(png_set_longjmp_fn);
    QARVO_BIND(png_set_packing);
    QARVO_BIND(png_set_strip_16);
    QARVO_BIND(png_write_end);
    QARVO_BIND(png_write_info);
    QARVO_BIND(png_write_row);
#undef QARVO_BIND
    return png;
}

}  // namespace

const PngLibrary& PngLibrary::Get() {
    // A failed load throws out of the initialiser, so the next call tries again.
    static const PngLibrary png = LoadPng();
    return png;
}

}  // namespace platform
