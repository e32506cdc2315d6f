#pragma once

#include <cstdint>

// The growth rules of gear.
class EquipmentHelper {
public:
    static constexpr int32_t kMaxAmp = 50;

    // The factor by which amplification step `amp` scales a piece's values; 1.0 outside steps 1 to 50.
    static float GetAmpValue(int32_t amp);
};
