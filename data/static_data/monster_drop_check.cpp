/*
 * Collects the faults of drop entries as text: the list overload runs the single-entry overload on
 * each entry and prefixes what it wrote, and both append to the caller's log and return false once
 * a fault is found.
 */
#include "data/static_data/monster_drop_check.h"

#include "data/static_data/money_count.h"

using QARVO::StaticData::MonsterDropInfo;

bool MonsterDropCheck::HasReversedCountRange(const MonsterDropInfo& dropInfo) {
    // Count 5 with MaxCount 3 is reversed; Count 5 with MaxCount 2 is not, because a MaxCount
    // below 3 is not held against Count.
    return dropInfo.MaxCount >= 3 && dropInfo.MaxCount < dropInfo.Count;
}

bool MonsterDropCheck::Verify(const MonsterDropInfo& dropInfo, std::string& log) {
    bool sound = true;
    const std::string moneyError = MoneyCount::Read(dropInfo.MoneyCount).Error;
    if (!moneyError.empty()) {
        log += moneyError;
        sound = false;
    }
    if (HasReversedCountRange(dropInfo)) {
        if (!sound) log += "; ";
        log += "MaxCount is below Count. Count: " + std::to_string(dropInfo.Count) +
               ", MaxCount: " + std::to_string(dropInfo.MaxCount);
        sound = false;
    }
    return sound;
}

bool MonsterDropCheck::Verify(const std::vector<MonsterDropInfo>& dropInfos, const std::string& listName, std::string& log) {
    bool sound = true;
    for (size_t index = 0; index < dropInfos.size(); ++index) {
        // A log of its own per entry lets the name and index go in front of the entry's text, and
        // only when it failed.
        std::string entryLog;
        if (Verify(dropInfos[index], entryLog)) continue;
        if (!sound) log += "; ";
        log += listName + "[" + std::to_string(index) + "]: " + entryLog;
        sound = false;
    }
    return sound;
}
