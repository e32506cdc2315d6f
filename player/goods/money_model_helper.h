#pragma once

#include <cstdint>
#include <vector>

#include "data/static_data/money_model.h"

// The merge rule of money lists: one entry per kind, amounts summed into the first entry of the
// kind, new kinds appended, zero amounts dropped. Entries keep the order of their first arrival.
class MoneyModelHelper {
public:
    // The amount of the first entry of the kind; 0 when there is none.
    static int64_t GetValue(const std::vector<MoneyModel>& list, MoneyType type);

    static void Merge(std::vector<MoneyModel>& list, MoneyType type, int64_t value);
    static void Merge(std::vector<MoneyModel>& list, const MoneyModel& money) { Merge(list, money.Type, money.Value); }
    static void Merge(std::vector<MoneyModel>& list, const std::vector<MoneyModel>& list2);
};
