#pragma once

#include "battle/core/components/icomponent.h"

// The remaining life of a short-lived entity (area, projectile, trap) in seconds; it counts down to 0
// and stays there.
class LifeTimeComponent : public QARVO::Play::GSystem::IComponent {
public:
    // Both set the remaining and the starting time.
    void Init(float remainTime) { SetRemainTime(remainTime); }
    void SetRemainTime(float value) {
        _remainTime = value;
        _originTime = value;
    }
    void Update(float delta) { _remainTime = _remainTime - delta > 0 ? _remainTime - delta : 0; }
    // Starts the life again from the starting time.
    void Reset() { _remainTime = _originTime; }
    float RemainTime() const { return _remainTime; }
    float OriginTime() const { return _originTime; }

    void InitComponent() {}

private:
    float _remainTime = 0;
    float _originTime = 0;
};
