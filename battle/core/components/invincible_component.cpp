#include "battle/core/components/invincible_component.h"

#include <algorithm>
#include <cmath>
#include <limits>

void InvincibleComponent::Start(int32_t currentTurn, float seconds) {
    _startedTurn = currentTurn;
    // Clamped, so that a window longer than the turn range lasts to its end instead of wrapping.
    const double turns = std::isnan(seconds) ? 0.0 : std::trunc(static_cast<double>(seconds) * kTurnsPerSecond);
    _durationTurn = static_cast<int32_t>(std::clamp(turns, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

bool InvincibleComponent::IsInvincible(int32_t currentTurn) const {
    return static_cast<int64_t>(currentTurn) < static_cast<int64_t>(_startedTurn) + _durationTurn;
}
