#pragma once

#include "platform/render/color.h"

namespace UI {

// The fixed colours of the interface: the grade colours by family, the greys of disabled looks, the
// colour of amounts the player cannot afford and of positive values, and the rim colours of monster
// sprites. All opaque except ClearWhite.
class ColorConstant {
public:
    static inline platform::Color CommonColor = platform::Color::FromBytes(0x8C, 0x8C, 0x8C);
    static inline platform::Color UnCommonColor = platform::Color::FromBytes(0x64, 0xAA, 0x64);
    static inline platform::Color RareColor = platform::Color::FromBytes(0x66, 0xB2, 0xE8);
    static inline platform::Color EpicColor = platform::Color::FromBytes(0xAA, 0x33, 0xE1);
    static inline platform::Color UniqueColor = platform::Color::FromBytes(0xFA, 0xBC, 0x1A);
    static inline platform::Color LegendaryColor = platform::Color::FromBytes(0xFA, 0x23, 0x1A);
    static inline platform::Color Gray = platform::Color::FromBytes(0x8C, 0x8C, 0x8C);
    static inline platform::Color WhiteGray = platform::Color::FromBytes(0xCF, 0xCF, 0xCF);
    static inline platform::Color TextGray = platform::Color::FromBytes(0x82, 0x82, 0x82);

    static platform::Color NotEnoughColor() { return platform::Color::FromBytes(0xFF, 0x2D, 0x2D); }
    static platform::Color White() { return platform::Color::White(); }
    static platform::Color Black() { return platform::Color::Black(); }
    static platform::Color ClearWhite() { return platform::Color::White().WithAlpha(0); }
    static platform::Color PlusValueColor() { return platform::Color::FromBytes(0x32, 0xFF, 0x00); }
    static platform::Color MonsterBaseRimColor() { return platform::Color::FromBytes(0xBF, 0xBF, 0xBF); }
    static platform::Color MonsterRedRimColor() { return platform::Color::FromBytes(0xFF, 0x00, 0x00); }

    // Equal in all four bytes, so that colours read back from a widget compare as they were written.
    static bool CompareColors(platform::Color a, platform::Color b);
};

}  // namespace UI
