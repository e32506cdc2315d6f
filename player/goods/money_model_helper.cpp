/*
 * Looks up and sums money by a linear search for its kind. The list overload passes each entry to
 * the single merge, so zero amounts in the added list vanish there as well.
 */
#include "player/goods/money_model_helper.h"

#include <algorithm>

#include "foundation/math/wrapping_sum.h"

namespace {

template <class List>
auto FindType(List& list, MoneyType type) {
    return std::find_if(list.begin(), list.end(), [type](const MoneyModel& entry) { return entry.Type == type; });
}

}  // namespace

int64_t MoneyModelHelper::GetValue(const std::vector<MoneyModel>& list, MoneyType type) {
    const auto found = FindType(list, type);
    return found == list.end() ? 0 : found->Value;
}

void MoneyModelHelper::Merge(std::vector<MoneyModel>& list, MoneyType type, int64_t value) {
    // Only an added zero is dropped. Adding -5 to an entry of 5 leaves that entry in the list with
    // a value of 0.
    if (value == 0) return;
    const auto found = FindType(list, type);
    // A negative amount of a new kind is appended as it stands.
    if (found == list.end()) {
        list.emplace_back(type, value);
        return;
    }
    *found = MoneyModel(type, WrappingSum(found->Value, value));
}

void MoneyModelHelper::Merge(std::vector<MoneyModel>& list, const std::vector<MoneyModel>& list2) {
    // Merging a list into itself reads a copy, so it doubles instead of reading what it writes.
    if (&list == &list2) {
        const std::vector<MoneyModel> added = list2;
        Merge(list, added);
        return;
    }
    for (const MoneyModel& money : list2) Merge(list, money);
}
