#pragma once

#include <cstdint>
#include <string>

// What the summon system hands an actor it spawns.
struct ActorInitParameter {
    int32_t Serial = 0;
    // The design record id.
    std::string Id;
    uint8_t Rank = 0;
    int32_t Level = 0;
};
