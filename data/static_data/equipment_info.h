#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/json/json_member.h"
#include "data/records/record_hooks.h"
#include "data/records/string_key_data.h"
#include "data/static_data/equipment_slot_type.h"
#include "data/static_data/grade_opt_info.h"
#include "data/static_data/status_type.h"
#include "data/vocabulary/grade.h"
#include "data/vocabulary/item_type.h"
#include "data/vocabulary/money_type.h"
#include "data/vocabulary/row_contracts.h"

namespace QARVO::StaticData {

// Gear a character wears: parts (one per slot), runes and relics. The grades of one item share a
// name through CommonId; an S-rank item has none and is named by its own id. Verification asks for a
// main-stat row of every grade the gear can reach.
class EquipmentInfo : public StringKeyData, public IHasNameDesc, public IVerifiable {
public:
    static constexpr int32_t MAX_AMP = 50;

    std::string CommonId;

    virtual bool Is_SRankItem() const { return CommonId.empty(); }
    virtual ::ItemType ItemType() const = 0;
    virtual ::EquipmentSlotType SlotType() const { return ::EquipmentSlotType::_Undefined; }
    // The level-up scroll this gear spends.
    virtual std::string ScrollId() const = 0;

    // The id the gear's texts and pictures are named by: its own id for S-rank gear, else CommonId.
    std::string GetCommonId() const { return Is_SRankItem() ? Key() : CommonId; }
    std::string Name() const { return "Data_EquipmentInfo_" + GetCommonId() + "_Name"; }
    std::string Desc() const { return "Data_EquipmentInfo_" + GetCommonId() + "_Desc"; }
    Locale GetName() const override { return Locale(Name()); }
    Locale GetDesc() const override { return Locale(Desc()); }
    // "mat_sc_amply_Parts", "mat_sc_amply_Rune", "mat_sc_amply_Relic".
    std::string AmpScrollId() const;

    bool Verify(std::string& log) const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(), std::tuple{Member("CommonId", &EquipmentInfo::CommonId)});
    }
};

// A part: worn in its slot, named by its slot for its main stat and level-up scroll.
class PartsInfo : public EquipmentInfo {
public:
    ::EquipmentSlotType EquipmentSlotType = ::EquipmentSlotType::_Undefined;
    std::vector<GradeOptInfo> OptionInfo;

    ::ItemType ItemType() const override { return ::ItemType::Parts; }
    ::EquipmentSlotType SlotType() const override { return EquipmentSlotType; }
    std::string ScrollId() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EquipmentInfo::JsonMembers(),
                              std::tuple{Member("EquipmentSlotType", &PartsInfo::EquipmentSlotType),
                                         Member("OptionInfo", &PartsInfo::OptionInfo)});
    }
};

// A rune: raises one stat kind; MainStatId names its main-stat rows.
class RuneInfo : public EquipmentInfo {
public:
    ::StatusType StatusType = ::StatusType::Undefined;
    std::string MainStatId;

    ::ItemType ItemType() const override { return ::ItemType::Rune; }
    std::string ScrollId() const override { return "mat_sc_Rune"; }

    // The price of one carving: 20000 gold, whatever the grade.
    static std::pair<MoneyType, int32_t> GetCarvingInfo(::Grade grade);

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EquipmentInfo::JsonMembers(), std::tuple{Member("StatusType", &RuneInfo::StatusType),
                                                                      Member("MainStatId", &RuneInfo::MainStatId)});
    }
};

// A relic: always S-rank, one picture and name for all its grades.
class RelicInfo : public EquipmentInfo {
public:
    std::vector<GradeOptInfo> OptionInfo;
    ::StatusType StatusType = ::StatusType::Undefined;
    std::string MainStatId;

    bool Is_SRankItem() const override { return true; }
    ::ItemType ItemType() const override { return ::ItemType::Relic; }
    std::string ScrollId() const override { return "mat_sc_Relic"; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EquipmentInfo::JsonMembers(),
                              std::tuple{Member("OptionInfo", &RelicInfo::OptionInfo), Member("StatusType", &RelicInfo::StatusType),
                                         Member("MainStatId", &RelicInfo::MainStatId)});
    }
};

}  // namespace QARVO::StaticData
