#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "platform/core/enum_reflection.h"

// The lobby screens a navigation button can open.
QARVO_ENUM(ShortcutType, int32_t,
           Undefined = 0, Lobby = 1, Shop = 2, Character = 3, Parts = 4, Rune = 5, Map = 6, Dungeon = 7, Challenge = 8,
           Event = 9, Rift = 10, Sanctuary = 11, Relic = 12, Summon = 13, Party = 14, Quest = 15, Patrol = 16,
           RankUp = 17, Amplify = 18)

// A navigation target carried by quest rows, consumables and event pages: a screen and a screen-
// specific parameter (a stage id, a shop tab).
struct ShortcutInfo {
    ShortcutType Type = ShortcutType::Undefined;
    std::string Param;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Type", &ShortcutInfo::Type), Member("Param", &ShortcutInfo::Param)};
    }
};
