/*
 * Checks reading colours from hex text, with or without "#", and writing them back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/render/color.h"

using namespace platform;

namespace {

struct HexCase {
    const char* text;
    std::optional<Color> expected;
};

// Six digits leave alpha at 1 and eight include it, 80 in hex being 128. Other lengths or a letter
// past F give no colour.
const HexCase kHexCases[] = {
    {"#FF0000", Color{1, 0, 0, 1}},
    {"00ff00", Color{0, 1, 0, 1}},
    {"#0000FF80", Color::FromBytes(0, 0, 255, 128)},
    {"#FFF", std::nullopt},
    {"#GG0000", std::nullopt},
    {"#FF00000", std::nullopt},
    {"", std::nullopt},
};

class ColorFromHex : public testing::TestWithParam<HexCase> {};

TEST_P(ColorFromHex, ReadsSixOrEightHexDigits) { EXPECT_EQ(Color::FromHex(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Cases, ColorFromHex, testing::ValuesIn(kHexCases));

TEST(Color, HexRoundTripsAndClampsWhenWritten) {
    EXPECT_EQ(Color::FromHex("#12AB34CD")->ToHex(), "#12AB34CD");
    // Out-of-range channels are clamped to 00 and FF; 0.5 * 255 = 127.5 rounds up to 80.
    EXPECT_EQ((Color{1.5f, -0.2f, 0.5f, 1}).ToHex(), "#FF0080FF");
}

}  // namespace
