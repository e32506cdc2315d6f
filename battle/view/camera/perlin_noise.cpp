#include "battle/view/camera/perlin_noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace QARVO::Play::View {
namespace {

// A shuffled 0..255 lattice, doubled so corner lookups need no wrap. The shuffle is a fixed
// linear-congruential one, so the noise is the same in every run.
std::array<uint8_t, 512> MakeLattice() {
    std::array<uint8_t, 256> order{};
    std::iota(order.begin(), order.end(), 0);
    uint32_t state = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        std::swap(order[static_cast<size_t>(i)], order[(state >> 8) % static_cast<uint32_t>(i + 1)]);
    }
    std::array<uint8_t, 512> lattice{};
    for (size_t i = 0; i < lattice.size(); ++i) lattice[i] = order[i & 255];
    return lattice;
}

const std::array<uint8_t, 512>& Lattice() {
    static const std::array<uint8_t, 512> lattice = MakeLattice();
    return lattice;
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// The dot product of the offset (x, y) with one of eight unit-ish gradients picked by the hash.
float Gradient(uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

float PerlinNoise(float x, float y) {
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    const auto cellX = static_cast<size_t>(static_cast<int64_t>(floorX) & 255);
    const auto cellY = static_cast<size_t>(static_cast<int64_t>(floorY) & 255);
    const float fx = x - floorX;
    const float fy = y - floorY;
    const auto& p = Lattice();
    const uint8_t aa = p[p[cellX] + cellY];
    const uint8_t ab = p[p[cellX] + cellY + 1];
    const uint8_t ba = p[p[cellX + 1] + cellY];
    const uint8_t bb = p[p[cellX + 1] + cellY + 1];
    const float u = Fade(fx);
    const float v = Fade(fy);
    const float bottom = Lerp(Gradient(aa, fx, fy), Gradient(ba, fx - 1, fy), u);
    const float top = Lerp(Gradient(ab, fx, fy - 1), Gradient(bb, fx - 1, fy - 1), u);
    // The raw value stays within -1..1; halve it around 0.5.
    return std::clamp(Lerp(bottom, top, v) * 0.5f + 0.5f, 0.0f, 1.0f);
}

}  // namespace QARVO::Play::View
