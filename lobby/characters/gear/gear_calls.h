#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/static_data/status_type.h"
#include "foundation/locale/code_locale.h"
#include "lobby/characters/gear/gear_kinds.h"

namespace QARVO::Lobby::Gear {

// The growth-service operations a gear screen asks for, one set per kind. They start with the
// registry's services (fire-and-forget: the screens redraw from the services' events); tests put
// recorders in their place. Main thread only.
template <class Kind>
struct GearCalls {
    using Item = std::shared_ptr<typename Kind::Item>;

    // Parts ignore the slot and go into their slot type's slot.
    std::function<void(uint8_t slot, CharacterRef character, Item item)> Equip;
    std::function<void(CharacterRef character, Item item)> Unequip;
    std::function<void(CharacterRef character)> UnequipAll;
    // Parts ignore the stat filter.
    std::function<void(CharacterRef character, ::StatusType filter)> AutoEquip;
    // `done` runs after the level-up has committed; never when it was refused.
    std::function<void(Item item, std::function<void()> done)> LevelUp;
    // Combines the first three materials into one piece of the next grade.
    std::function<void(std::vector<Item> materials)> Combine;
    // Combines every ready group; relics ignore the S-rank choice.
    std::function<void(bool includeSRank)> CombineAll;
    std::function<void(Item item)> Amplify;
    // Runes only: draws the sub-stats anew.
    std::function<void(Item item)> Carve;
    // An immediate toast of a code text.
    std::function<void(CodeLocale code, std::vector<std::string> args)> PushToast;

    // The registry's services.
    static GearCalls OfServices();
    // The calls in force; assign to replace them.
    static GearCalls& Installed() {
        static GearCalls installed = OfServices();
        return installed;
    }
};

template <>
GearCalls<PartsKind> GearCalls<PartsKind>::OfServices();
template <>
GearCalls<RuneKind> GearCalls<RuneKind>::OfServices();
template <>
GearCalls<RelicKind> GearCalls<RelicKind>::OfServices();

}  // namespace QARVO::Lobby::Gear
