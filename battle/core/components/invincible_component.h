#pragma once

#include <cstdint>

#include "battle/core/components/icomponent.h"

// An invincibility window counted in fixed-step turns (50 per second). A new component has an empty
// window, so its entity is not invincible.
class InvincibleComponent : public QARVO::Play::GSystem::IComponent {
public:
    static constexpr int32_t kTurnsPerSecond = 50;

    int32_t StartedTurn() const { return _startedTurn; }
    int32_t DurationTurn() const { return _durationTurn; }
    void SetStartedTurn(int32_t turn) { _startedTurn = turn; }
    void SetDurationTurn(int32_t turns) { _durationTurn = turns; }

    // A window of `seconds` from `currentTurn` on: seconds x 50 turns, truncated.
    void Start(int32_t currentTurn, float seconds);
    // True while the turn count is below the window's end.
    bool IsInvincible(int32_t currentTurn) const;

    void InitComponent() {}

private:
    int32_t _startedTurn = 0;
    int32_t _durationTurn = 0;
};
