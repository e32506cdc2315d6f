/*
 * Checks reading and writing of PNG files against files made directly with libpng. WriteStoredPng
 * stores a tiny picture in a chosen colour type, depth and interlacing, and ReadPngFile must turn
 * each of these kinds into the same straight 8-bit RGBA surface. A round trip through Bitmap
 * covers writing, and the last test covers files that can't be read or written, where a null or
 * false result must come with a reason in the error text.
 */
#include "platform/render/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/bitmap.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

using RgbaBytes = std::array<uint8_t, 4>;

// A 2 x 2 picture as some other program may have stored it: its colour type, depth and rows as stored.
struct StoredPng {
    const char* name;
    int colorType;
    int bitDepth;
    int interlace;
    // Each row holds the bytes just as the file stores them, so pixels of less than 8 bits are
    // packed, the leftmost in the highest bits, and 16-bit samples take two bytes, high byte
    // first.
    std::vector<std::vector<png_byte>> rows;
    // Used only by palette pictures; when it is empty no palette chunk is written.
    std::vector<png_color> palette;
    // One alpha per palette entry, from the first on. It may be shorter than the palette, and the
    // entries past its end are then opaque.
    std::vector<png_byte> paletteAlpha;
    // For pictures without an alpha channel: the one colour or grey level that counts as fully
    // transparent.
    std::optional<png_color_16> transparentColor;
    std::array<RgbaBytes, 4> expected;  // row by row
};

// Only plain values past the setjmp: libpng leaves by longjmp on a fault.
bool WriteStoredRows(png_structp png, png_infop info, FILE* file, const StoredPng& stored, std::vector<png_bytep>& rows) {
    // A fault in any libpng call below jumps back here with a value other than zero. The jump
    // skips destructors, which is why the vector of row pointers belongs to the caller and nothing
    // that needs cleaning up is made in this function.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, 2, 2, stored.bitDepth, stored.colorType, stored.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette has to be set before its alpha values, and both before png_write_info, which
    // writes the chunks that come ahead of the pixels.
    if (!stored.palette.empty()) png_set_PLTE(png, info, stored.palette.data(), static_cast<int>(stored.palette.size()));
    if (!stored.paletteAlpha.empty()) {
        png_set_tRNS(png, info, stored.paletteAlpha.data(), static_cast<int>(stored.paletteAlpha.size()), nullptr);
    }
    if (stored.transparentColor) png_set_tRNS(png, info, nullptr, 0, &*stored.transparentColor);
    png_write_info(png, info);
    // Takes all rows at once and runs the seven Adam7 passes itself, so interlaced and plain
    // pictures need no separate code here.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

bool WriteStoredPng(const std::filesystem::path& file, const StoredPng& stored) {
    std::vector<png_bytep> rows;
    // The pointers lead into the rows of stored, which must outlive the writing. libpng asks for
    // pointers to non-const bytes but only reads through them when it writes.
    for (const auto& row : stored.rows) rows.push_back(const_cast<png_bytep>(row.data()));
    FILE* opened = std::fopen(file.c_str(), "wb");
    if (!opened) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const bool written = WriteStoredRows(png, info, opened, stored, rows);
    png_destroy_write_struct(&png, &info);
    // fclose stands first so that the file is closed even when writing failed. Its result counts
    // too, since buffered bytes may reach the disk only now.
    return std::fclose(opened) == 0 && written;
}

// The fields of png_color_16 are palette index, red, green, blue and gray; a key fills only those
// that its colour type uses.
png_color_16 GrayKey(png_uint_16 gray) { return png_color_16{0, 0, 0, 0, gray}; }
png_color_16 RgbKey(png_uint_16 red, png_uint_16 green, png_uint_16 blue) { return png_color_16{0, red, green, blue, 0}; }

// Some rows worked out: in the 16-bit picture the red sample 0xAB 0xFF becomes 0xAB. In the
// two-bit palette, 0b0001'0000 holds the indices 00 and 01, so the first row shows entries 0 and
// 1. In the one-bit grey, 0b0100'0000 holds 0 and 1, which widen to 0 and 255. PaletteWithAlpha
// gives two alpha values for three entries, so entry 2 comes out with 255.
const StoredPng kStoredPngs[] = {
    {"Rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE,
     {{255, 0, 0, 255, 0, 255, 0, 128}, {0, 0, 255, 0, 10, 20, 30, 40}}, {}, {}, {},
     {RgbaBytes{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {10, 20, 30, 40}}},
    {"RgbaInterlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7,
     {{255, 0, 0, 255, 0, 255, 0, 128}, {0, 0, 255, 0, 10, 20, 30, 40}}, {}, {}, {},
     {RgbaBytes{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {10, 20, 30, 40}}},
    {"Rgba16KeepsTheHighBytes", PNG_COLOR_TYPE_RGB_ALPHA, 16, PNG_INTERLACE_NONE,
     {{0xAB, 0xFF, 0x12, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0},
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
     {}, {}, {},
     {RgbaBytes{0xAB, 0x12, 0x00, 0xFF}, {0, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0x7F}, {0x01, 0x03, 0x05, 0x07}}},
    {"RgbIsOpaque", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 250, 251, 252}}, {}, {}, {},
     {RgbaBytes{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}, {250, 251, 252, 255}}},
    {"RgbWithATransparentColour", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 1, 2, 4}},
     {}, {}, RgbKey(1, 2, 3),
     {RgbaBytes{1, 2, 3, 0}, {4, 5, 6, 255}, {1, 2, 3, 0}, {1, 2, 4, 255}}},
    {"PaletteWithAlpha", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE, {{0, 1}, {2, 1}},
     {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}}, {0, 128}, {},
     {RgbaBytes{10, 20, 30, 0}, {40, 50, 60, 128}, {70, 80, 90, 255}, {40, 50, 60, 128}}},
    {"TwoBitPalette", PNG_COLOR_TYPE_PALETTE, 2, PNG_INTERLACE_NONE, {{0b0001'0000}, {0b1000'0000}},
     {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}}, {}, {},
     {RgbaBytes{10, 20, 30, 255}, {40, 50, 60, 255}, {70, 80, 90, 255}, {10, 20, 30, 255}}},
    {"Gray", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE, {{0, 100}, {200, 255}}, {}, {}, {},
     {RgbaBytes{0, 0, 0, 255}, {100, 100, 100, 255}, {200, 200, 200, 255}, {255, 255, 255, 255}}},
    {"OneBitGrayIsWidened", PNG_COLOR_TYPE_GRAY, 1, PNG_INTERLACE_NONE, {{0b0100'0000}, {0b1000'0000}}, {}, {}, {},
     {RgbaBytes{0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}},
    {"GrayWithATransparentLevel", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE, {{0, 100}, {100, 255}}, {}, {}, GrayKey(100),
     {RgbaBytes{0, 0, 0, 255}, {100, 100, 100, 0}, {100, 100, 100, 0}, {255, 255, 255, 255}}},
    {"GrayAlpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE, {{0, 0, 100, 50}, {200, 150, 255, 255}}, {}, {}, {},
     {RgbaBytes{0, 0, 0, 0}, {100, 100, 100, 50}, {200, 200, 200, 150}, {255, 255, 255, 255}}},
};

class PngFileOfEachKind : public ::testing::TestWithParam<StoredPng> {};

TEST_P(PngFileOfEachKind, IsReadAsStraightRgba) {
    test_support::TemporaryFolder folder;
    const auto file = folder.Path() / "stored.png";
    ASSERT_TRUE(WriteStoredPng(file, GetParam()));
    std::string error;
    const SurfacePointer surface = ReadPngFile(file, error);
    ASSERT_NE(surface, nullptr) << error;
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, which the
    // byte-wise comparison below relies on.
    ASSERT_EQ(surface->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(surface->w, 2);
    ASSERT_EQ(surface->h, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            // Rows are stepped by pitch and not by width times 4, because SDL may pad the end of a
            // row.
            const auto* pixel = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            EXPECT_EQ((RgbaBytes{pixel[0], pixel[1], pixel[2], pixel[3]}), GetParam().expected[y * 2 + x]) << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngFileOfEachKind, ::testing::ValuesIn(kStoredPngs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngFile, WrittenPixelsReadBackUnchanged) {
    test_support::TemporaryFolder folder;
    const auto bitmap = Bitmap::Create(3, 2);
    // The third colour is blue with alpha 0: its blue survives only if colours are stored
    // straight, not multiplied by alpha.
    const Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 0}, {0.2f, 0.4f, 0.6f, 0.8f}, {1, 1, 1, 1}, {0, 0, 0, 0.1f}};
    for (int i = 0; i < 6; ++i) bitmap->SetPixel(i % 3, i / 3, colors[i]);
    ASSERT_TRUE(bitmap->SavePng(folder.Path() / "written.png"));
    const auto loaded = Bitmap::Load(folder.Path() / "written.png");
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->Width(), 3);
    ASSERT_EQ(loaded->Height(), 2);
    // Compared with what the bitmap holds and not with the list above, because a value such as 0.5
    // is 127.5 of 255 and has no exact byte.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(loaded->PixelAt(i % 3, i / 3), bitmap->PixelAt(i % 3, i / 3)) << i;
}

TEST(PngFile, WhatCannotBeReadIsRefusedWithAReason) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    test_support::TemporaryFolder folder;
    const auto bitmap = Bitmap::Create(16, 16);
    ASSERT_TRUE(bitmap->SavePng(folder.Path() / "whole.png"));
    std::string whole;
    {
        // The inner block closes the stream as soon as the bytes are read.
        std::ifstream in(folder.Path() / "whole.png", std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The three files fail at different points: the text is long enough for a signature but has
    // the wrong one, the half file starts correctly and ends too early, and the empty one has no
    // signature to read at all.
    const Case cases[] = {
        {"text.png", "not a picture", "Not a PNG file"},
        {"cut.png", whole.substr(0, whole.size() / 2), "Read Error"},
        {"empty.png", "", "Read Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write(c.name, c.bytes);
        std::string error;
        EXPECT_EQ(ReadPngFile(folder.Path() / c.name, error), nullptr);
        // Only a part of the message is looked for, so the wording around the reason may change
        // freely.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_EQ(ReadPngFile(folder.Path() / "absent.png", error), nullptr);
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    // The folder "no" doesn't exist, and writing must report that instead of creating it.
    EXPECT_FALSE(WritePngFile(*bitmap->Surface(), folder.Path() / "no" / "folder.png", error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
