#pragma once

#include <string>
#include <vector>

class StaticInfo;

// One fault of a battle data-set record: the container (or, for a stage that names a missing wave,
// the design table), the record's id and the rule it breaks.
struct BattleDataFault {
    // "data set" or "table".
    std::string Kind = "data set";
    std::string Container;
    std::string Id;
    std::string Rule;
};

// Checks the battle data sets of a loaded store against each other and against the stages: every id
// a record names (skills, events, buffs, areas, projectiles, generators, effects, monsters, patterns,
// maps) has its record, the lists the battle indexes by rank hold every rank, maps have their spawn
// positions and path, waves can be played, and each stage's wave exists. Records the store left out
// because their design object could not be built are faults too.
class BattleDataSetCheck {
public:
    static std::vector<BattleDataFault> Run(const StaticInfo& store);
};
