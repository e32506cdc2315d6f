/*
 * Compares a target's hit-point ratio, looked up by serial in the alive system, with a fixed
 * bound, and fails the condition when no ratio can be had.
 */
#include "battle/abilities/records/events/target_hp_ratio_condition.h"

#include <cmath>

#include "battle/abilities/events/event_context.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/manager_cache_system.h"

bool TargetHpRatioEventActionConditionInfo::IsConditionMatch(const QARVO::Play::Entities::IEntity& target,
                                                             const QARVO::Play::EventAction::EventContext& context) const {
    if (context.Cache == nullptr || context.Cache->AliveSystem() == nullptr) return false;
    const AliveComponent* life = context.Cache->AliveSystem()->GetComponent(target.Serial());
    if (life == nullptr) return false;
    const float ratio = life->HpRatio();
    if (std::isnan(ratio)) return false;
    // With HpRatio 0.5 and isBigger set, 0.25 and 0.5 match and 0.75 does not; without isBigger,
    // 0.5 and 0.75 match.
    return isBigger ? ratio <= HpRatio : ratio >= HpRatio;
}
