/*
 * Derives a repeatable seed per stream from the battle seed, without keeping state.
 */
#include "battle/core/world/battle_random_stream.h"

namespace QARVO::Play::GSystem {
namespace {

uint64_t SplitMix64(uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

}  // namespace

int32_t DeriveStreamSeed(uint32_t battleSeed, BattleRandomStream stream) {
    // Each pair of seed and stream gets its own input: seed 1 with stream 2 gives 0x100000002.
    const uint64_t input = (static_cast<uint64_t>(battleSeed) << 32) | static_cast<uint32_t>(stream);
    const uint64_t mixed = SplitMix64(input);
    // The xor lets the high half count too.
    return static_cast<int32_t>(static_cast<uint32_t>(mixed ^ (mixed >> 32)));
}

}  // namespace QARVO::Play::GSystem
