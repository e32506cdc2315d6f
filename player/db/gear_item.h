#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "data/vocabulary/grade.h"
#include "player/db/cached_lookup.h"
#include "player/db/i_db_model.h"

namespace QARVO::Model::DB {

// What parts, runes and relics share: a serial unique per kind, the design id, the growth values and
// who wears the piece in which slot. Level, grade and amplification never change on a cached piece
// (the services cache a new copy), so the grade and weight it derives once stay right.
class GearItem : public IDBModel {
public:
    int64_t Serial = 0;
    std::string Id;
    int32_t Level = 0;
    // A Grade number.
    uint8_t GradeNo = 1;
    int32_t Amp = 0;
    std::string EquippedCharacterId;
    uint8_t EquippedSlot = 0;

    // The Grade member of GradeNo; Undefined for a number that is no member.
    ::Grade Grade() const;
    // The piece's worth for sorting and comparing: its option weights plus its level and grade,
    // scaled by its amplification.
    float WeightValue() const;

    bool IsEquipped() const { return !EquippedCharacterId.empty() && EquippedSlot != 0; }
    bool IsEmpty() const { return !IsEquipped(); }
    // Takes the piece off in memory; the caller queues the write.
    void SetEmpty();

    // The cap of the grade's row, or the kind's default when the grade has none.
    uint16_t MaxLevel() const;
    bool IsMaxLevel() const { return Level >= MaxLevel(); }

    std::string GetMainKey() const override { return std::to_string(Serial); }
    std::string MainKeyName() const override { return "Serial"; }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Serial", &GearItem::Serial), Member("Id", &GearItem::Id), Member("Level", &GearItem::Level),
                          Member("GradeNo", &GearItem::GradeNo), Member("Amp", &GearItem::Amp),
                          Member("EquippedCharacterId", &GearItem::EquippedCharacterId),
                          Member("EquippedSlot", &GearItem::EquippedSlot)};
    }

protected:
    GearItem(int32_t level, std::string id) : Id(std::move(id)), Level(level) {}
    GearItem(std::string id, int32_t level, uint8_t gradeNo) : Id(std::move(id)), Level(level), GradeNo(gradeNo) {}
    GearItem(const GearItem&) = default;

    virtual uint16_t DefaultMaxLevel() const = 0;
    // The summed weight of the first `optionLines` options of the piece.
    virtual float OptionsWeight(uint8_t optionLines) const = 0;
    virtual bool IsSRank() const = 0;
    // "<kind> => Serial : ..., Id : ..., Grade : ..., Level : ..., Equipped : ..."
    std::string TextForm(std::string_view kind) const;

private:
    CachedValue<::Grade> grade_;
    CachedValue<float> weight_;
};

}  // namespace QARVO::Model::DB
