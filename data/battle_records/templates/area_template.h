#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/moves/move_info.h"
#include "data/battle_records/templates/template_types.h"
#include "data/json/json_member.h"

namespace QARVO::Play::Action::Property {

// What a spawned area is and how it behaves: which area record, its movement, damage and heal, its
// trigger rules and the buffs it gives. Records own their templates; a user that keeps or changes one
// takes a Clone, which shares the move and the three buff lists with its source (nothing changes them).
class AreaTemplate {
public:
    std::string AreaId;
    std::shared_ptr<::MoveInfo> MoveInfo = std::make_shared<NullMoveInfo>();
    float DamageRate = 1;
    // A heal restores this fraction of the healed actor's maximum hit points.
    float HealValue = 1;
    AreaTriggerRuleType TriggerRule = AreaTriggerRuleType::OncePerEntity;
    // Seconds between triggers under PerCoolTime.
    float TriggerCoolTime = 0;
    AreaTriggerIgnoreType TriggerIgnoreType = AreaTriggerIgnoreType::Character;
    AreaTriggerActionType TriggerActionType = AreaTriggerActionType::Damage;
    std::shared_ptr<std::vector<std::string>> BuffsToTargetWhenHit = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> GiveBuffsWhenInside = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> GiveBuffsToTarget = std::make_shared<std::vector<std::string>>();
    float ScaleMultiplier = 1;
    bool InversePushDirection = false;
    // Hits by the area fire the owner's attack triggers as the owner's own attacks.
    bool AttackTriggerCheckOnwer = false;

    std::shared_ptr<AreaTemplate> Clone() const { return std::make_shared<AreaTemplate>(*this); }
    // Whether the template names an area at all; a default template makes nothing.
    bool IsSet() const { return !AreaId.empty(); }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("AreaId", &AreaTemplate::AreaId),
                          Member("MoveInfo", &AreaTemplate::MoveInfo),
                          Member("DamageRate", &AreaTemplate::DamageRate),
                          Member("HealValue", &AreaTemplate::HealValue),
                          Member("TriggerRule", &AreaTemplate::TriggerRule),
                          Member("TriggerCoolTime", &AreaTemplate::TriggerCoolTime),
                          Member("TriggerIgnoreType", &AreaTemplate::TriggerIgnoreType),
                          Member("TriggerActionType", &AreaTemplate::TriggerActionType),
                          Member("BuffsToTargetWhenHit", &AreaTemplate::BuffsToTargetWhenHit),
                          Member("GiveBuffsWhenInside", &AreaTemplate::GiveBuffsWhenInside),
                          Member("GiveBuffsToTarget", &AreaTemplate::GiveBuffsToTarget),
                          Member("ScaleMultiplier", &AreaTemplate::ScaleMultiplier),
                          Member("InversePushDirection", &AreaTemplate::InversePushDirection),
                          Member("AttackTriggerCheckOnwer", &AreaTemplate::AttackTriggerCheckOnwer)};
    }
};

}  // namespace QARVO::Play::Action::Property
