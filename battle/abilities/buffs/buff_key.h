#pragma once

#include <cstdint>
#include <string>

class BuffInfo;

namespace QARVO::Play::Entities {
class IEntity;
}

// The stack a buff belongs to: the same buff put on by two casters makes two stacks that count,
// reset and go apart.
struct BuffKey {
    std::string BuffId;
    // 0 when the buff has no caster.
    int32_t CasterSerial = 0;

    friend bool operator==(const BuffKey&, const BuffKey&) = default;

    static BuffKey Create(const BuffInfo& buffInfo, const QARVO::Play::Entities::IEntity* caster);
};
