#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/records/int_key_data.h"
#include "data/records/record_hooks.h"
#include "data/records/string_int_key_data.h"
#include "data/static_data/grade_opt_info.h"
#include "data/vocabulary/money_type.h"

namespace QARVO::StaticData {

class FixedRewardInfo;

// One account level: the exp needed to rise to it from the level before and the reward for
// reaching it.
class AccountLevelUpInfo : public IntKeyData, public IPostProcessable {
public:
    static constexpr int32_t MinLevel = 1;

    int32_t NeedExp = 0;
    std::string FixedRewardId;
    const StaticData::FixedRewardInfo* FixedRewardInfo = nullptr;

    int32_t Level() const { return Key(); }
    void SetLevel(int32_t level) { SetKey(level); }

    // The level of the row loaded last; 0 before the table has rows.
    static int32_t MaxLevel();
    // The exp to rise from `level` to the next; 0 at the top level or above, and for a level whose
    // next row is missing.
    static int32_t GetNeedExp(int32_t level);

    void PostProcess() override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IntKeyData::JsonMembers(), std::tuple{KeyAlias("Level"), Member("NeedExp", &AccountLevelUpInfo::NeedExp),
                                                                   Member("FixedRewardId", &AccountLevelUpInfo::FixedRewardId)});
    }
};

// The gold of one character level-up step from Level to Level + 1.
class CharacterLevelUpInfo : public IntKeyData {
public:
    int32_t Value = 0;

    int32_t Level() const { return Key(); }
    void SetLevel(int32_t level) { SetKey(level); }
    MoneyType Type() const { return MoneyType::Gold; }

    // The gold already spent on levelling a character to `level`: the rows of every level below
    // it; 0 at level 1 or below.
    static int32_t CalcLevelInit(int32_t level);

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IntKeyData::JsonMembers(), std::tuple{KeyAlias("Level"), Member("Value", &CharacterLevelUpInfo::Value)});
    }
};

// The rank-up to Rank: Value souls of the character, the material MaterialId + character id.
class CharacterRankUpInfo : public IntKeyData {
public:
    int32_t Value = 0;
    std::string MaterialId;

    int32_t Rank() const { return Key(); }
    void SetRank(int32_t rank) { SetKey(rank); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IntKeyData::JsonMembers(), std::tuple{KeyAlias("Rank"), Member("Value", &CharacterRankUpInfo::Value),
                                                                   Member("MaterialId", &CharacterRankUpInfo::MaterialId)});
    }
};

// The character level cap at one rank.
class CharacterMaxLevelInfo : public IntKeyData {
public:
    uint16_t MaxLevel = 0;

    int32_t Rank() const { return Key(); }
    void SetRank(int32_t rank) { SetKey(rank); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IntKeyData::JsonMembers(), std::tuple{KeyAlias("Rank"), Member("MaxLevel", &CharacterMaxLevelInfo::MaxLevel)});
    }
};

// The collection book bonus a character gives once it has reached Rank and that rank's level cap.
class CharacterBookInfo : public StringIntKeyData {
public:
    StaticData::GradeOptInfo GradeOptInfo;

    const std::optional<std::string>& CharacterId() const { return Id; }
    int32_t Rank() const { return SubKey; }
    // The level cap of the row's rank, 10 when the rank has no cap row.
    uint16_t MaxLevel() const;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringIntKeyData::JsonMembers(),
                              std::tuple{Member("CharacterId", &StringIntKeyData::Id), Member("Rank", &StringIntKeyData::SubKey),
                                         Member("GradeOptInfo", &CharacterBookInfo::GradeOptInfo)});
    }
};

}  // namespace QARVO::StaticData
