/*
 * Looks up and sums consumables by a linear search for the id. The list overload feeds its entries
 * one by one through the single merge, so repeated ids within the added list are joined too.
 */
#include "player/goods/consume_model_helper.h"

#include <algorithm>

#include "foundation/math/wrapping_sum.h"

namespace {

// The list type is a parameter so that one search serves both read-only and writable lists.
template <class List>
auto FindId(List& list, const std::string& id) {
    return std::find_if(list.begin(), list.end(), [&id](const ConsumeModel& entry) { return entry.Id == id; });
}

}  // namespace

int32_t ConsumeModelHelper::GetValue(const std::vector<ConsumeModel>& list, const std::string& id) {
    const auto found = FindId(list, id);
    return found == list.end() ? 0 : found->Count;
}

void ConsumeModelHelper::Merge(std::vector<ConsumeModel>& list, const std::string& id, int32_t count) {
    // Only the first match changes: adding a:3 to a:1, a:2 gives a:4, a:2.
    const auto found = FindId(list, id);
    if (found == list.end()) {
        list.emplace_back(id, count);
        return;
    }
    *found = ConsumeModel(id, WrappingSum(found->Count, count));
}

void ConsumeModelHelper::Merge(std::vector<ConsumeModel>& list, const std::vector<ConsumeModel>& list2) {
    // Merging a list into itself reads a copy, so it doubles instead of reading what it writes.
    if (&list == &list2) {
        const std::vector<ConsumeModel> added = list2;
        Merge(list, added);
        return;
    }
    for (const ConsumeModel& model : list2) Merge(list, model);
}
