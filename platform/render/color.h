#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A colour with straight (not premultiplied) alpha, each channel from 0 to 1, as widgets and tweens
// hold it. Channels are not clamped while a tween overshoots; drawing clamps them.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    // "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out), hex digits in either case; none otherwise.
    static std::optional<Color> FromHex(std::string_view text);

    // "#RRGGBBAA" in upper case.
    std::string ToHex() const;
    // A channel clamped to 0..1 and rounded to a byte.
    static uint8_t ToByte(float channel);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
    friend bool operator==(Color, Color) = default;
};

}  // namespace platform
