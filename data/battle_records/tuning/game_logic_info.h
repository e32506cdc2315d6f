#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/battle_records/effects/curve_shake_info.h"
#include "data/json/json_member.h"

// The battle's tuning values, one data asset loaded from the packed resources ("GameLogicInfo").
// Only EventActionSummonMonsterInvincibleSeconds has a value of its own; the others come from the
// asset. The store holds it for the battle.
class GameLogicInfo {
public:
    struct DamageFontInfo {
        static constexpr std::string_view kJsonTypeName = "GameLogicInfo+DamageFontInfo";

        // The most damage numbers shown at once.
        int32_t MaxCount = 0;
        // Seconds one number stays on screen.
        float FontEndTime = 0;

        static constexpr auto JsonMembers() {
            return std::tuple{Member("MaxCount", &DamageFontInfo::MaxCount), Member("FontEndTime", &DamageFontInfo::FontEndTime)};
        }
    };

    float WaveStartCountDownTime = 0;
    DamageFontInfo DamageFont;
    float EventActionSummonMonsterInvincibleSeconds = 0.2f;
    float HitEffectDuplicateTime = 0;
    std::optional<std::string> BaseHealEffectId;
    std::optional<std::string> BaseSuicideEffectId;
    std::optional<std::string> BaseSuicideSoundEffectId;
    std::optional<std::string> BossSuicideEffectId;
    // Camera shakes, chosen by index (-1: a random one).
    std::vector<CurveShakeInfo> CurveShakeInfos;
    std::vector<CurveShakeInfo> BossCurveShakeInfos;
    std::vector<CurveShakeInfo> SkillShakeInfos;
    std::vector<CurveShakeInfo> UltSkillShakeInfos;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("WaveStartCountDownTime", &GameLogicInfo::WaveStartCountDownTime),
                          Member("DamageFont", &GameLogicInfo::DamageFont),
                          Member("EventActionSummonMonsterInvincibleSeconds", &GameLogicInfo::EventActionSummonMonsterInvincibleSeconds),
                          Member("HitEffectDuplicateTime", &GameLogicInfo::HitEffectDuplicateTime),
                          Member("BaseHealEffectId", &GameLogicInfo::BaseHealEffectId),
                          Member("BaseSuicideEffectId", &GameLogicInfo::BaseSuicideEffectId),
                          Member("BaseSuicideSoundEffectId", &GameLogicInfo::BaseSuicideSoundEffectId),
                          Member("BossSuicideEffectId", &GameLogicInfo::BossSuicideEffectId),
                          Member("CurveShakeInfos", &GameLogicInfo::CurveShakeInfos),
                          Member("BossCurveShakeInfos", &GameLogicInfo::BossCurveShakeInfos),
                          Member("SkillShakeInfos", &GameLogicInfo::SkillShakeInfos),
                          Member("UltSkillShakeInfos", &GameLogicInfo::UltSkillShakeInfos)};
    }
};
