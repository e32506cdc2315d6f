#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The collision layer of a shape.
QARVO_ENUM(ColliderType, int32_t, Undefined = 0, Default = 2, Player = 4, PlayerWater = 8, PlayerWall = 16, PlayerAll = 32,
           Monster = 64, MonsterWater = 128, MonsterWall = 256, MonsterAll = 512, Barrier = 1024, None = 2048)

QARVO_ENUM(ColliderShapeType, int32_t, Undefined = 0, Circle = 1, Box = 2)
