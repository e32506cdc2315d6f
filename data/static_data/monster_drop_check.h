#pragma once

#include <string>
#include <vector>

#include "data/static_data/map_drop_info.h"

// The design-data check of drop entries, for the stage drop table's verification: the drop rolls
// run inside a battle, where bad data must not stop the game, so the gaps they step around at run
// time are reported here with the record.
class MonsterDropCheck {
public:
    // A MoneyCount naming a money type must carry a decimal amount, and a MaxCount of 3 or more (a
    // drawn number of repeats) must not be below Count. Appends what is wrong to `log`.
    static bool Verify(const QARVO::StaticData::MonsterDropInfo& dropInfo, std::string& log);
    // Every entry of the list, each fault prefixed with the list's name and the entry's index.
    static bool Verify(const std::vector<QARVO::StaticData::MonsterDropInfo>& dropInfos, const std::string& listName,
                       std::string& log);

    // Whether the entry's number of repeats is drawn (MaxCount 3 or more) from a range that is empty.
    static bool HasReversedCountRange(const QARVO::StaticData::MonsterDropInfo& dropInfo);
};
