#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The text arguments of a character's rank abilities, per rank; kept for the skill screens, the battle
// does not read it.
class RankAbilityData {
public:
    int32_t Id = 0;
    std::vector<std::string> Rank_1;
    std::vector<std::string> Rank_2;
    std::vector<std::string> Rank_3;
    std::optional<std::map<int32_t, std::vector<std::string>>> AbilityArgs = std::map<int32_t, std::vector<std::string>>{};

    // Ranks 1 to 3 take their arguments from Rank_1 to Rank_3.
    void SetData();
    // The localised name; the rank does not change it.
    std::string Name(int32_t rank) const;
    // The localised description formatted with the rank's arguments; throws std::out_of_range for a rank
    // without arguments.
    std::string Desc(int32_t rank) const;
};
