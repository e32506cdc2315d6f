#pragma once

#include <string>
#include <vector>

namespace QARVO::Assembly {

// One hook or neighbour slot of the game: where a lower part calls a higher one.
struct HookSlot {
    std::string name;
    bool filled = false;
    // Why the slot may stay empty in the shipped game; empty when it must be filled.
    std::string emptyOnPurpose;
};

// Every slot of the game, as it stands now, in one list. The slots of the battle world are listed
// while a battle world is live, and the battle context's while the game manager exists. Main thread only.
std::vector<HookSlot> HookSlots();

// The names of the slots that are empty without a reason.
std::vector<std::string> EmptySlots();

}  // namespace QARVO::Assembly
