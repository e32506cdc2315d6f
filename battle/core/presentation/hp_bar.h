#pragma once

#include <cstdint>

#include "battle/core/presentation/damage_font_type.h"

// What the battle asks of an actor's hp bar; the presentation implements it.
class HpBar {
public:
    virtual ~HpBar() = default;
    // Shows a super-armour heal number and sets the super-armour bar to the ratio.
    virtual void SetSuperArmorHeal(int32_t amount, float superArmorRatio, DamageFontType type) = 0;
};
