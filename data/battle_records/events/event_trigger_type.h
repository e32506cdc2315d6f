#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The type by which the event system offers a battle moment to the triggers of one entity.
QARVO_ENUM(EventTriggerType, int32_t,
           NullEventTrigger = 0,
           IntervalEventTrigger = 1,
           MonsterIntervalEventTrigger = 2,
           MonsterGotHitEventTrigger = 3,
           DeathrattleEventTrigger = 4,
           HpBelowPercentEventTrigger = 5,
           HpAbovePercentEventTrigger = 6,
           HpBelowPercentIntervalEventTrigger = 7,
           HpAbovePercentIntervalEventTrigger = 8,
           AttackEventTrigger = 9,
           AttackBuffEventTrigger = 10,
           AttackHpRatioEventTrigger = 11,
           AttackBossEventTrigger = 12,
           CriticalAttackEventTrigger = 13,
           KillEventTrigger = 14,
           GotHealEventTrigger = 15,
           GiveHealEventTrigger = 16,
           CreateAfterNSecondsEventTrigger = 17,
           BuffEventTrigger = 18,
           InvokeActionEventTrigger = 19,
           InvokeStatusActionEventTrigger = 20,
           GotHitEventTrigger = 21)
