#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/vocabulary/grade.h"
#include "data/static_data/status_delta.h"

namespace QARVO::StaticData {
class EquipmentInfo;
class MainStatInfo;
}  // namespace QARVO::StaticData

namespace QARVO::Model::DB {
class Equipment;
class Rune;
class Relic;
}  // namespace QARVO::Model::DB

// The values of gear growth: the amplification factor, the main stat of a piece at its level, grade
// and amplification, and the copy of a piece raised to the next grade that a combine yields. Pure
// functions of their arguments and the design data.
class EquipmentHelper {
public:
    // The factor by which amplification step `amp` scales a piece's values; 1.0 outside steps 1 to 50.
    static float GetAmpValue(int32_t amp);

    // The main-stat row of the id and grade; none when either is missing.
    static const QARVO::StaticData::MainStatInfo* GetMainStatInfo(const std::string& id, ::Grade grade);
    // By the piece's main-stat id: MainStatId for runes and relics, the slot name for parts. The
    // level does not choose the row.
    static const QARVO::StaticData::MainStatInfo* GetMainStatInfo(const QARVO::StaticData::EquipmentInfo& equipmentInfo,
                                                                  int32_t level, ::Grade grade);
    // The row's stat with Value = amplification factor x (base value + LevelValue x level), in single
    // precision. Without a row the delta is invalid (it adds nothing) and the gap is logged.
    static StatusDelta GetStatusDelta(const QARVO::StaticData::EquipmentInfo* equipmentInfo, int32_t level, ::Grade grade,
                                      int32_t amp);
    // The main-stat id of a piece; empty for a kind that has none.
    static std::string MainStatId(const QARVO::StaticData::EquipmentInfo& equipmentInfo);

    // A copy of the piece (serial, level, amplification and wearer included) one grade up; Legend_5
    // stays Legend_5. The piece passed in is unchanged.
    static std::shared_ptr<QARVO::Model::DB::Equipment> GetNextRankEquipment(const QARVO::Model::DB::Equipment& equipment);
    static std::shared_ptr<QARVO::Model::DB::Rune> GetNextRankEquipment(const QARVO::Model::DB::Rune& rune);
    static std::shared_ptr<QARVO::Model::DB::Relic> GetNextRankEquipment(const QARVO::Model::DB::Relic& relic);
};
