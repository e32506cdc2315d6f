#pragma once

#include <cstdint>
#include <optional>

#include "battle/core/components/icomponent.h"

// The component of a character's attack rhythm on contact; held by its component manager.
class CharacterTriggerComponent : public QARVO::Play::GSystem::IComponent {
public:
    // The monster the character is locked on.
    std::optional<int32_t> TargetSerial;

    void SetTarget(int32_t serial) { TargetSerial = serial; }
    // Clears the target only when it is that serial.
    void ReleaseTarget(int32_t serial) {
        if (TargetSerial == serial) TargetSerial.reset();
    }
};
