/*
 * Derives a piece's grade, weight and level cap from its stored fields. The parts that differ by
 * kind come from the virtual OptionsWeight, IsSRank and DefaultMaxLevel, and WeightValue uses
 * Grade to learn how many option lines count.
 */
#include "player/db/gear_item.h"

#include "data/static_data/store_tables.h"
#include "data/vocabulary/item_type_helper.h"
#include "player/growth/equipment_helper.h"

namespace QARVO::Model::DB {

namespace {

constexpr float kSRankFactor = 1.0f;
constexpr float kOtherRankFactor = 0.1f;
constexpr float kLevelWeight = 0.05f;
constexpr float kGradeWeight = 0.1f;

}  // namespace

::Grade GearItem::Grade() const {
    return grade_.Get([this] {
        const auto grade = static_cast<::Grade>(GradeNo);
        // The cast accepts any number; an empty member name is what reveals one outside the enum.
        return platform::EnumName(grade).empty() ? ::Grade::Undefined : grade;
    });
}

float GearItem::WeightValue() const {
    return weight_.Get([this] {
        const float options = OptionsWeight(ItemTypeHelper::OpenSubStat(Grade()));
        const float rank = IsSRank() ? kSRankFactor : kOtherRankFactor;
        const float grade = static_cast<float>(GradeNo);
        // The grade counts squared and amplification leaves the options alone. At level 10 and
        // grade 3 the bracket is 0.5 + 0.9 = 1.4 for S rank and 0.5 + 0.09 = 0.59 otherwise.
        return options + EquipmentHelper::GetAmpValue(Amp) * (static_cast<float>(Level) * kLevelWeight + rank * (grade * kGradeWeight * grade));
    });
}

void GearItem::SetEmpty() {
    EquippedSlot = 0;
    EquippedCharacterId.clear();
}

uint16_t GearItem::MaxLevel() const {
    const auto* row = StaticData::FindRow(StaticData::StoreTables().EquipmentMaxLevelInfos, Grade());
    return row == nullptr ? DefaultMaxLevel() : row->MaxLevel;
}

std::string GearItem::TextForm(std::string_view kind) const {
    return std::string(kind) + " => Serial : " + std::to_string(Serial) + ", Id : " + Id + ", Grade : " +
           platform::EnumToString(Grade()) + ", Level : " + std::to_string(Level) + ", Equipped : " + EquippedCharacterId;
}

}  // namespace QARVO::Model::DB
