/*
 * Adds items to a list, either raising the count of a matching entry or appending a new object.
 * Both other overloads end in the first one, so the stacking rule lives there alone.
 */
#include "player/goods/item_model_helper.h"

#include <algorithm>

#include "data/vocabulary/item_type_helper.h"
#include "foundation/math/wrapping_sum.h"

void ItemModelHelper::Merge(std::vector<std::shared_ptr<ItemModel>>& list, const std::string& id, int32_t count,
                            int32_t level, ::Grade grade, int32_t amp, int64_t serial) {
    if (ItemTypeHelper::IsStackableItem(id)) {
        const auto found = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<ItemModel>& entry) {
            // Level, amp and serial are not compared. A joined item takes on those of the entry
            // already there, and the ones passed in are dropped.
            return entry && entry->Id == id && entry->Grade == grade;
        });
        // The entry is shared, so every holder of this pointer sees the raised count.
        if (found != list.end()) {
            (*found)->Count = WrappingSum((*found)->Count, count);
            return;
        }
    }
    list.push_back(std::make_shared<ItemModel>(id, count, level, grade, amp, serial));
}

void ItemModelHelper::Merge(std::vector<std::shared_ptr<ItemModel>>& list, const ItemModel& model) {
    Merge(list, model.Id, model.Count, model.Level, model.Grade, model.Amp, model.Serial);
}

void ItemModelHelper::Merge(std::vector<std::shared_ptr<ItemModel>>& list, const std::vector<std::shared_ptr<ItemModel>>& list2) {
    // The entries' fields are read before any is changed, so merging a list into itself is safe too.
    std::vector<ItemModel> added;
    added.reserve(list2.size());
    for (const auto& entry : list2) {
        // Copying the model, not the pointer, is what keeps these values fixed during the merge.
        // Null entries are left out.
        if (entry) added.push_back(*entry);
    }
    for (const ItemModel& model : added) Merge(list, model);
}
