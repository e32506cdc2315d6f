#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/goods/consume_model.h"

// The merge rule of consumable lists: one entry per id (exact, case-sensitive), counts summed into
// the first entry of the id, new ids appended even with a count of 0. Entries keep the order of
// their first arrival.
class ConsumeModelHelper {
public:
    // The count of the first entry of the id; 0 when there is none.
    static int32_t GetValue(const std::vector<ConsumeModel>& list, const std::string& id);

    static void Merge(std::vector<ConsumeModel>& list, const std::string& id, int32_t count);
    static void Merge(std::vector<ConsumeModel>& list, const ConsumeModel& model) { Merge(list, model.Id, model.Count); }
    static void Merge(std::vector<ConsumeModel>& list, const std::vector<ConsumeModel>& list2);
};
