#pragma once

namespace QARVO::Play::Action::Property {

// A slot's charge as the skill buttons show it: whether it is charged, the charged fraction (may
// exceed 1) and the seconds still to go (negative once overcharged); ratio and remaining are 0 for a
// slot without cool time.
struct ChargeRatio {
    bool charged = false;
    float ratio = 0;
    float remaining = 0;
};

// The cool-time arithmetic of one skill slot: seconds charged against the seconds needed, which cool-time
// reductions shorten down to a floor.
class CoolTimeCalculator {
public:
    virtual ~CoolTimeCalculator() = default;

    // The designed cool time, also the current one. Reductions may bring it down to 30 % of the
    // designed time, never below 1 second, and never above the designed time: a designed time under
    // 1 second is its own floor, so no reduction makes a skill slower than designed.
    void SetCoolTime(float time);
    // Raises the charge to `value`; a lower value leaves it.
    void SetPassedTime(float value);
    // Shortens the cool time by `value` times the designed time, within the floor and the designed
    // time; reductions add up.
    void ChangeCoolTime(float value);
    void AddPassedTime(float delta) { _passedTime += delta; }
    void Simulation(float dt) { _passedTime += _originSpeed * dt; }
    void SetSpeed(float speed) { _originSpeed = speed; }
    void Initialize() {}

    float Speed() const { return _originSpeed; }
    float PassedTime() const { return _passedTime; }
    float CoolTime() const { return _coolTime; }
    float MinCoolTime() const { return _minCoolTime; }
    float OriginCoolTime() const { return _originCoolTime; }

    virtual bool Charged() const { return _passedTime >= _coolTime; }
    // Starts a new charge.
    virtual void Clear() { _passedTime = 0; }
    float Ratio() const;
    float RemainTime() const;
    ChargeRatio ChargeRatioPair() const { return {Charged(), Ratio(), RemainTime()}; }

private:
    float _passedTime = 0;
    float _coolTime = 0;
    float _minCoolTime = 0;
    float _originCoolTime = 0;
    float _originSpeed = 1;
};

}  // namespace QARVO::Play::Action::Property
