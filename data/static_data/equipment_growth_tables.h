#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "data/json/json_member.h"
#include "data/records/i_key_value_data.h"
#include "data/records/int_key_data.h"
#include "data/records/record_hooks.h"
#include "data/vocabulary/grade.h"

namespace QARVO::StaticData {

// The cost of one gear level-up step from Level to Level + 1.
class EquipmentLevelUpInfo : public IntKeyData {
public:
    int32_t Gold = 0;
    int32_t ScrollCount = 0;

    int32_t Level() const { return Key(); }
    void SetLevel(int32_t level) { SetKey(level); }

    // The gold and scrolls already spent on gear of this level: the rows of every level below it,
    // (0, 0) at level 1 or below.
    static std::pair<int32_t, int32_t> CalcLevelInit(int32_t level);

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IntKeyData::JsonMembers(), std::tuple{KeyAlias("Level"), Member("Gold", &EquipmentLevelUpInfo::Gold),
                                                                   Member("ScrollCount", &EquipmentLevelUpInfo::ScrollCount)});
    }
};

// One amplification attempt from step Amp: the scrolls it spends and its chance of success.
class EquipmentAmplifyingInfo : public IntKeyData {
public:
    int32_t ScrollCount = 0;
    double Probability = 0;

    int32_t Amp() const { return Key(); }
    void SetAmp(int32_t amp) { SetKey(amp); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IntKeyData::JsonMembers(),
                              std::tuple{KeyAlias("Amp"), Member("ScrollCount", &EquipmentAmplifyingInfo::ScrollCount),
                                         Member("Probability", &EquipmentAmplifyingInfo::Probability)});
    }
};

// The level cap of gear of one grade. Verification asks for the level-up rows below the cap and the
// amplify rows of every step.
class EquipmentMaxLevelInfo : public IKeyValueData<::Grade>, public IVerifiable {
public:
    ::Grade Grade = ::Grade::Undefined;
    uint16_t MaxLevel = 0;

    ::Grade Key() const override { return Grade; }
    bool Verify(std::string& log) const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Grade", &EquipmentMaxLevelInfo::Grade), Member("MaxLevel", &EquipmentMaxLevelInfo::MaxLevel)};
    }
};

}  // namespace QARVO::StaticData
