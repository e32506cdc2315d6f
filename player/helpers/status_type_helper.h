#pragma once

#include <map>
#include <string>

#include "data/static_data/status_type.h"

// The display rules of stats: their number formats, display caps and locale keys.
class StatusTypeHelper {
public:
    // The number format of each stat that the stat widgets format ("N0", "N2", "P0").
    static const std::map<StatusType, std::string>& StatusTypeFormats();
    static float GetMaxStatusValue(StatusType type);
    // "Code.Types_StatusType_" and the member name, for every stat but Undefined.
    static const std::map<StatusType, std::string>& Keys();
    // The stat's key; empty for Undefined.
    static std::string GetKey(StatusType type);
};
