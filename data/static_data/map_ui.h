#pragma once

#include <cstdint>
#include <tuple>

#include "data/json/json_member.h"
#include "data/static_data/map_type.h"
#include "platform/core/enum_reflection.h"

// The vertical slot of a stage node in its world-map column.
QARVO_ENUM(MapNodePosType, int32_t, Undefined = 0, Top = 1, Mid = 2, Bottom = 3)

// Which path pieces leave a stage node; they combine.
QARVO_ENUM(MapPathType, int32_t, Undefined = 0, Top = 2, Right = 4, Bottom = 8)
QARVO_ENUM_FLAGS(MapPathType)

namespace QARVO::StaticData {

// Where a stage sits on the world map, and its number within its group (patrol counts the highest
// cleared number).
struct MapUI {
    ::MapType MapType = ::MapType::Undefined;
    ::MapNodePosType MapNodePosType = ::MapNodePosType::Undefined;
    ::MapPathType MapPathType = ::MapPathType::Undefined;
    int32_t Column = 0;
    int32_t Number = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("MapType", &MapUI::MapType), Member("MapNodePosType", &MapUI::MapNodePosType),
                          Member("MapPathType", &MapUI::MapPathType), Member("Column", &MapUI::Column),
                          Member("Number", &MapUI::Number)};
    }
};

}  // namespace QARVO::StaticData
