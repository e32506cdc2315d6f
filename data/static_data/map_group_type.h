#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The mode and group of a stage. Each family (chapters, dungeons, rifts, raids, endless challenges,
// sanctuaries) has a base member, numbered groups and an _End marker that belongs to no family. The
// numbers in sanctuary names are not their values (Sanctuary_9 is 8007). Stored as these numbers in
// table files, player documents and preferences, so the values never change.
QARVO_ENUM(MapGroupType, int32_t,
           Undefined = 0,
           Chapter = 1, Chapter_1 = 2, Chapter_2 = 3, Chapter_3 = 4, Chapter_4 = 5, Chapter_End = 1000,
           Dungeon = 2000, Dungeon_1 = 2001, Dungeon_2 = 2002, Dungeon_3 = 2003, Dungeon_4 = 2004, Dungeon_5 = 2005,
           Dungeon_End = 3000,
           Rift = 3001, Rift_1 = 3002, Rift_2 = 3003, Rift_3 = 3004, Rift_End = 3010,
           Raid = 4000, Raid_1 = 4001, Raid_2 = 4002, Raid_3 = 4003, Raid_4 = 4004, Raid_End = 5000,
           Infinity = 6000, Infinity_1 = 6001, Infinity_2 = 6002, Infinity_3 = 6003, Infinity_4 = 6004,
           Infinity_End = 7000,
           Sanctuary = 8000, Sanctuary_1 = 8001, Sanctuary_2 = 8002, Sanctuary_3 = 8003, Sanctuary_4 = 8004,
           Sanctuary_5 = 8005, Sanctuary_6 = 8006, Sanctuary_9 = 8007, Sanctuary_10 = 8008, Sanctuary_11 = 8009,
           Sanctuary_12 = 8010, Sanctuary_16 = 8011, Sanctuary_17 = 8012, Sanctuary_18 = 8013, Sanctuary_19 = 8014,
           Sanctuary_24 = 8015, Sanctuary_25 = 8016, Sanctuary_27 = 8017, Sanctuary_28 = 8018, Sanctuary_29 = 8019,
           Sanctuary_30 = 8020, Sanctuary_End = 9000)
