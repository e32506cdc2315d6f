/*
 * Reads a consumable's grade and kind from the material table on each call, keeping nothing in the
 * model. The user log text depends on that lookup.
 */
#include "player/goods/consume_model.h"

#include "data/static_data/store_tables.h"

namespace {

const QARVO::StaticData::MaterialInfo* MaterialRow(const std::string& id) {
    return QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().MaterialInfo, id);
}

}  // namespace

::Grade ConsumeModel::GetGrade() const {
    const auto* material = MaterialRow(Id);
    return material == nullptr ? ::Grade::Common : material->Grade;
}

::MaterialType ConsumeModel::GetMaterialType() const {
    const auto* material = MaterialRow(Id);
    return material == nullptr ? ::MaterialType::Undefined : material->MaterialType;
}

std::string ConsumeModel::ToString() const { return "[" + Id + ":" + std::to_string(Count) + "]"; }

// An id without a material row counts as Common, so boxes leave no text here whatever their count.
std::string ConsumeModel::ToUserLog() const { return GetGrade() < ::Grade::Epic ? std::string() : ToString(); }
