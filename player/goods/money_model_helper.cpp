#include "player/goods/money_model_helper.h"

#include <algorithm>

#include "player/goods/wrapping_sum.h"

int64_t MoneyModelHelper::GetValue(const std::vector<MoneyModel>& list, MoneyType type) {
    const auto found = std::find_if(list.begin(), list.end(), [type](const MoneyModel& entry) { return entry.Type == type; });
    return found == list.end() ? 0 : found->Value;
}

void MoneyModelHelper::Merge(std::vector<MoneyModel>& list, MoneyType type, int64_t value) {
    if (value == 0) return;
    const auto found = std::find_if(list.begin(), list.end(), [type](const MoneyModel& entry) { return entry.Type == type; });
    if (found == list.end()) {
        list.emplace_back(type, value);
        return;
    }
    *found = MoneyModel(type, WrappingSum(found->Value, value));
}

void MoneyModelHelper::Merge(std::vector<MoneyModel>& list, const std::vector<MoneyModel>& list2) {
    // A copy first, so that merging a list into itself doubles it instead of reading what it writes.
    const std::vector<MoneyModel> added = list2;
    for (const MoneyModel& money : added) Merge(list, money);
}
