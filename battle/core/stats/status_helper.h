#pragma once

#include <cstdint>
#include <string>

class CharacterData;
class StatusComponent;

// The one rule that turns a character's progression into numbers, for the battle and the lobby
// alike: its design stats at its level and rank, then the main stats and open options of the parts,
// runes and relics it wears, the monthly pass bonuses and the collection book bonuses; and its battle
// power from the same items' weights. It reads the player cache and the design data store as they
// stand at the call and keeps no state. Main thread only.
class StatusHelper {
public:
    StatusHelper() = delete;

    // Fills the empty table and returns the battle power. A table that already holds one of the design
    // stats makes the insertion throw std::invalid_argument; each call needs a new table. A gear bonus
    // the design data cannot give (a missing main-stat row, say) adds nothing.
    static float InitStatusComponent(StatusComponent& component, const std::string& characterId, int32_t level, uint8_t rank,
                                     const CharacterData& info);

    // (rank + 1) x 1.5, then x (level x 10 + 100), then x the weight, in single precision, the two
    // bracketed terms as whole numbers.
    static float GetBattlePower(int32_t level, uint8_t rank, float weightValue);
};
