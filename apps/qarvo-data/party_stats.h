#pragma once

#include <string>
#include <vector>

// The stats and battle power of each character of the cached party, as the stat builder gives them:
// one heading line per party slot in slot order, then one line per stat in stat-type order and the
// battle power. A party character without a design record gets a fault instead of its lines.
struct PartyStatsReport {
    std::vector<std::string> Lines;
    std::vector<std::string> Faults;

    static PartyStatsReport Build();
};
