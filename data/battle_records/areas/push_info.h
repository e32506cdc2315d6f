/*
 * Describes a push as plain data: an enum for its kind and a record of settings, with a
 * hand-written table tying each field to its JSON key.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "data/json/json_member.h"
#include "platform/core/enum_reflection.h"

// Values are explicit, so reordering the names leaves the numbers unchanged.
QARVO_ENUM(PushType, int32_t, Undefined = 0, PathPull = 1, ManualDirection = 2, TargetDirection = 3, InvokerDirection = 4,
           InvokerDirectionPull = 5, Teleport = 6)

// The push an area or projectile applies to what it hits; the battle core carries it out.
class PushInfo {
public:
    PushType Type = PushType::Undefined;
    int32_t AddTile = 0;
    // Eight bits wide, so it holds 0 to 255.
    uint8_t MaxPushWayPoint = 0;
    float Speed = 0;
    bool BlockMove = false;
    // Degrees.
    int32_t ManualDirection = 0;
    bool IsLocal = false;
    float Distance = 0;
    float Duration = 0;

    // Lists all nine fields by hand; a new field needs its own entry here.
    static constexpr auto JsonMembers() {
        return std::tuple{Member("Type", &PushInfo::Type),         Member("AddTile", &PushInfo::AddTile),
                          Member("MaxPushWayPoint", &PushInfo::MaxPushWayPoint), Member("Speed", &PushInfo::Speed),
                          Member("BlockMove", &PushInfo::BlockMove), Member("ManualDirection", &PushInfo::ManualDirection),
                          Member("IsLocal", &PushInfo::IsLocal),   Member("Distance", &PushInfo::Distance),
                          Member("Duration", &PushInfo::Duration)};
    }
};
