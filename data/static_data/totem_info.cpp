/*
 * Builds the totem's key from slot and point: slot 2 with point 3 reads "Totem_2_3".
 */
#include "data/static_data/totem_info.h"

#include "data/static_data/store_tables.h"

const TotemInfo* TotemInfo::GetTotemInfo(int32_t slot, int32_t point) {
    return QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().TotemInfo,
                                      "Totem_" + std::to_string(slot) + "_" + std::to_string(point));
}
