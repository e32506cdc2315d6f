#pragma once

#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

// How code outside the battle world (the HUD, tutorial steps, the result popup) reaches the running
// world. The battle context sets it right after building a world and clears it when leaving.
//
// Lifetime: what Get hands out is valid while the battle runs; ask again rather than keeping it
// across frames, since the world can be gone by then.
class SystemCache {
public:
    static void SetInstance(ManualSystemGroup* group) { _group = group; }
    static bool Available() { return _group != nullptr; }
    // The running world's system of exactly T; nullptr when no battle runs. A running world without
    // one throws std::out_of_range.
    template <class T>
    static T* Get() {
        return _group ? &_group->GetSystem<T>() : nullptr;
    }
    // The running world, or nullptr.
    static ManualSystemGroup* Group() { return _group; }

private:
    inline static ManualSystemGroup* _group = nullptr;
};

}  // namespace QARVO::Play::GSystem
