#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/static_data/item_model.h"

// The merge rule of item lists: a stackable item (a material, a box, an id of no known kind) joins
// the first entry of the same id and grade by raising that entry's count in place; characters and
// gear are individual pieces and always append a new entry. Entries keep the order of their first
// arrival.
class ItemModelHelper {
public:
    static void Merge(std::vector<std::shared_ptr<ItemModel>>& list, const std::string& id, int32_t count, int32_t level,
                      ::Grade grade, int32_t amp, int64_t serial);
    static void Merge(std::vector<std::shared_ptr<ItemModel>>& list, const ItemModel& model);
    static void Merge(std::vector<std::shared_ptr<ItemModel>>& list, const std::vector<std::shared_ptr<ItemModel>>& list2);
};
