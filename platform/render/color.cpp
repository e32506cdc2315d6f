/*
 * Converts colours between float channels, bytes and hex text. FromHex reads digit pairs with
 * HexByte and scales them in FromBytes; ToHex goes back through ToByte.
 */
#include "platform/render/color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

// Callers pass two digits, which fit a byte: "7F" gives 7 * 16 + 15 = 127.
std::optional<uint8_t> HexByte(std::string_view digits) {
    int value = 0;
    for (char digit : digits) {
        value *= 16;
        if (digit >= '0' && digit <= '9') {
            value += digit - '0';
        } else if (digit >= 'a' && digit <= 'f') {
            value += digit - 'a' + 10;
        } else if (digit >= 'A' && digit <= 'F') {
            value += digit - 'A' + 10;
        } else {
            return std::nullopt;
        }
    }
    return static_cast<uint8_t>(value);
}

}  // namespace

Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so text of six digits gives an opaque colour.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        const auto channel = HexByte(text.substr(i * 2, 2));
        if (!channel) return std::nullopt;
        channels[i] = *channel;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
    // Exactly enough for '#', eight digits and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
    return text;
}

uint8_t Color::ToByte(float channel) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0.
    if (!(channel > 0)) return 0;
    // Capped at 1 before scaling, so the result fits a byte; 0.5 gives 127.5, rounded to 128.
    return static_cast<uint8_t>(std::lround(std::min(channel, 1.0f) * 255));
}

}  // namespace platform
