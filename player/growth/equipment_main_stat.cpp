/*
 * Finds the main-stat row of a piece and works out the stat it gives. MainStatId turns the design
 * record into an id, GetMainStatInfo looks that id up by grade, and GetStatusDelta scales the row
 * by level and amplification.
 */
#include "data/static_data/equipment_info.h"
#include "data/store/static_info.h"
#include "platform/core/log.h"
#include "player/growth/equipment_helper.h"

using QARVO::StaticData::EquipmentInfo;
using QARVO::StaticData::MainStatInfo;

const MainStatInfo* EquipmentHelper::GetMainStatInfo(const std::string& id, ::Grade grade) {
    const auto* byGrade = StaticInfo::Instance().MainStatInfos().Find(id);
    if (byGrade == nullptr) return nullptr;
    const auto* row = byGrade->Find(grade);
    // The inner lookup returns the address of a stored pointer, hence the null check before the
    // dereference.
    return row != nullptr ? *row : nullptr;
}

const MainStatInfo* EquipmentHelper::GetMainStatInfo(const EquipmentInfo& equipmentInfo, int32_t level, ::Grade grade) {
    static_cast<void>(level);
    return GetMainStatInfo(MainStatId(equipmentInfo), grade);
}

StatusDelta EquipmentHelper::GetStatusDelta(const EquipmentInfo* equipmentInfo, int32_t level, ::Grade grade, int32_t amp) {
    const MainStatInfo* row = equipmentInfo != nullptr ? GetMainStatInfo(*equipmentInfo, level, grade) : nullptr;
    if (row == nullptr) {
        platform::Log::Error("MainStatInfo has no row for " + (equipmentInfo != nullptr ? MainStatId(*equipmentInfo) : "unknown gear") +
                             " at grade " + platform::EnumToString(grade) + "; the main stat adds nothing");
        return StatusDelta{};
    }
    // Working on a copy keeps the shared design row unchanged and carries over the stat's other
    // fields.
    StatusDelta delta = row->Stat;
    const float levelGain = row->LevelValue * static_cast<float>(level);
    // The factor scales base and level gain together: base 10, LevelValue 2, level 5 and step 10
    // give 1.05 x (10 + 10), about 21.
    delta.Value = GetAmpValue(amp) * (levelGain + row->Stat.Value);
    return delta;
}

std::string EquipmentHelper::MainStatId(const EquipmentInfo& equipmentInfo) {
    if (const auto* rune = dynamic_cast<const QARVO::StaticData::RuneInfo*>(&equipmentInfo)) return rune->MainStatId;
    if (const auto* relic = dynamic_cast<const QARVO::StaticData::RelicInfo*>(&equipmentInfo)) return relic->MainStatId;
    if (equipmentInfo.ItemType() == ItemType::Parts) return platform::EnumToString(equipmentInfo.SlotType());
    return std::string();
}
