#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The small contracts that battle records share.

// A record that names status icons for the HUD and the skill screens.
class IHaveStatusIcon {
public:
    virtual ~IHaveStatusIcon() = default;
    virtual std::vector<int32_t> GetStatusIconIds() const = 0;
};

// A record that may play effects: every effect id it can start, so that a stage loads them before it
// begins. Ids are listed as stored, empty ones included, unless the record says otherwise.
class IHaveEffect {
public:
    virtual ~IHaveEffect() = default;
    virtual std::vector<std::string> EffectList() const = 0;
};
