#pragma once

#include <png.h>

namespace platform {

// The libpng functions this program calls. libpng is opened when a run first reads or writes a PNG file, so
// a run that shows no picture does not map it. The names are libpng's own: `Png().png_read_info(...)`; the
// header's png_jmpbuf macro names png_set_longjmp_fn itself, so it is written out with that field.
struct PngLibrary {
    static constexpr const char* kFileName = "libpng16.so.16";

    // The functions, loaded on the first call; every later call returns the same ones. Thread-safe.
    // Throws SharedLibraryError when the library (Debian's libpng16-16) cannot be loaded.
    static const PngLibrary& Get();

    decltype(&::png_create_info_struct) png_create_info_struct;
    decltype(&::png_create_read_struct) png_create_read_struct;
    decltype(&::png_create_write_struct) png_create_write_struct;
    decltype(&::png_destroy_read_struct) png_destroy_read_struct;
    decltype(&::png_destroy_write_struct) png_destroy_write_struct;
    decltype(&::png_error) png_error;
    decltype(&::png_get_error_ptr) png_get_error_ptr;
    decltype(&::png_get_image_height) png_get_image_height;
    decltype(&::png_get_image_width) png_get_image_width;
    decltype(&::png_get_rowbytes) png_get_rowbytes;
    decltype(&::png_init_io) png_init_io;
    decltype(&::png_longjmp) png_longjmp;
    decltype(&::png_read_end) png_read_end;
    decltype(&::png_read_image) png_read_image;
    decltype(&::png_read_info) png_read_info;
    decltype(&::png_read_update_info) png_read_update_info;
    decltype(&::png_set_IHDR) png_set_IHDR;
    decltype(&::png_set_add_alpha) png_set_add_alpha;
    decltype(&::png_set_expand) png_set_expand;
    decltype(&::png_set_gray_to_rgb) png_set_gray_to_rgb;
    decltype(&::png_set_interlace_handling) png_set_interlace_handling;
    decltype(&::png_set_longjmp_fn) png_set_longjmp_fn;
    decltype(&::png_set_packing) png_set_packing;
    decltype(&::png_set_strip_16) png_set_strip_16;
    decltype(&::png_write_end) png_write_end;
    decltype(&::png_write_info) png_write_info;
    decltype(&::png_write_row) png_write_row;
};

// PngLibrary::Get(), for short.
inline const PngLibrary& Png() { return PngLibrary::Get(); }

}  // namespace platform
