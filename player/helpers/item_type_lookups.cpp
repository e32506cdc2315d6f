/*
 * Resolves an item id to its design record by first deriving the item type from the id and then
 * searching the one table of that type. GetGrade builds on that lookup.
 */
#include "data/battle_records/actors/character_data.h"
#include "data/static_data/store_tables.h"
#include "data/store/static_info.h"
#include "data/vocabulary/item_type_helper.h"

const IKeyValueData<std::string>* ItemTypeHelper::GetItemInfo(std::string_view id) {
    const std::string key(id);
    const auto& tables = QARVO::StaticData::StoreTables();
    switch (GetItemType(id)) {
        case ItemType::Character: {
            // Characters come from the StaticInfo index, which stores pointers, so a hit is
            // dereferenced once more than in the other cases.
            const auto* found = StaticInfo::Instance().Characters().Find(key);
            return found == nullptr ? nullptr : *found;
        }
        case ItemType::Parts: return QARVO::StaticData::FindRow(tables.PartsInfo, key);
        case ItemType::Rune: return QARVO::StaticData::FindRow(tables.RuneInfo, key);
        case ItemType::Relic: return QARVO::StaticData::FindRow(tables.RelicInfo, key);
        case ItemType::Material: return QARVO::StaticData::FindRow(tables.MaterialInfo, key);
        case ItemType::Box: return QARVO::StaticData::FindRow(tables.BoxInfo, key);
        default: return nullptr;
    }
}

Grade ItemTypeHelper::GetGrade(std::string_view id) {
    // A dynamic_cast of null is null, so an unknown id and a record without a grade both end as
    // Undefined.
    const auto* graded = dynamic_cast<const IGrade*>(GetItemInfo(id));
    return graded == nullptr ? Grade::Undefined : graded->GetGrade();
}

bool ItemTypeHelper::CheckVerify(std::string_view key) { return QARVO::StaticData::IsItemKey(std::string(key)); }
