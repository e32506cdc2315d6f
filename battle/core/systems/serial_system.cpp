/*
 * Records a serial as the last used of its core, found by division: 250000000 goes to slot 2.
 */
#include "battle/core/systems/serial_system.h"

#include <stdexcept>
#include <string>

namespace QARVO::Play::GSystem {

void SerialSystem::MarkUsed(int32_t serial) {
    const int32_t core = GetSerialOwnerCoreId(serial);
    // Division truncates toward zero, so -5 would pass as core 0 without the sign test.
    if (serial < 0 || core >= kCoreCount) throw std::out_of_range("serial " + std::to_string(serial) + " belongs to no core");
    _usedLastSerials[static_cast<size_t>(core)] = serial;
}

}  // namespace QARVO::Play::GSystem
