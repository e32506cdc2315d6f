#pragma once

#include <array>
#include <cstdint>

#include "battle/abilities/spawn/spawn_systems.h"
#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Issues the serials that name every battle entity, counting up from 1 (0 names none), and keeps per
// core (a range of 100000000 serials) the last serial registered with the entity registry.
class SerialSystem : public BaseSystem, public Action::Utility::ISerialSystem {
public:
    static constexpr int32_t MaxIssueableSerialCount = 100000000;
    static constexpr int32_t kCoreCount = 7;

    int32_t Issue() override { return ++_lastIssuedSerial; }
    // Throws std::out_of_range for a serial outside the seven cores.
    void MarkUsed(int32_t serial);
    // The next serial issued is startSerial + 1.
    void Init(int32_t startSerial) { _lastIssuedSerial = startSerial; }
    static int32_t GetSerialOwnerCoreId(int32_t serial) { return serial / MaxIssueableSerialCount; }

    int32_t LastIssuedSerial() const { return _lastIssuedSerial; }
    const std::array<int32_t, kCoreCount>& UsedLastSerials() const { return _usedLastSerials; }

private:
    int32_t _lastIssuedSerial = 0;
    std::array<int32_t, kCoreCount> _usedLastSerials{};
};

}  // namespace QARVO::Play::GSystem
