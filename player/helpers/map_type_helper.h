/*
 * Tests a map type against exactly one value, Normal or Boss.
 */
#pragma once

#include "data/static_data/map_type.h"

class MapTypeHelper {
public:
    static bool IsNormal(MapType type) { return type == MapType::Normal; }
    static bool IsBoss(MapType type) { return type == MapType::Boss; }
};
