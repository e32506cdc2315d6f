/*
 * Finds the design row behind a stack, choosing the material or box table by the item type of its
 * id, and takes items out of the count held in memory.
 */
#include "player/db/consume.h"

#include "data/static_data/store_tables.h"
#include "data/vocabulary/item_type_helper.h"

namespace QARVO::Model::DB {

const StaticData::ConsumeInfo* Consume::Info() const {
    return info_.Get([this]() -> const StaticData::ConsumeInfo* {
        switch (ItemTypeHelper::GetItemType(Id)) {
            case ItemType::Material: return StaticData::FindRow(StaticData::StoreTables().MaterialInfo, Id);
            case ItemType::Box: return StaticData::FindRow(StaticData::StoreTables().BoxInfo, Id);
            default: return nullptr;
        }
    });
}

bool Consume::Use(int32_t count, Server::InternalService::LogAndProgress*) {
    // The check precedes the subtraction, so a stack of 5 asked for 6 stays at 5.
    if (Count < count) return false;
    Count -= count;
    return true;
}

std::string Consume::GetToString() const { return "Consume => Id : " + Id + ", Count : " + std::to_string(Count); }

}  // namespace QARVO::Model::DB
