/*
 * Computes the floor, the reductions and the displayed values of a slot's cool time.
 */
#include "battle/abilities/actions/cool_time_calculator.h"

#include <algorithm>
#include <limits>

namespace QARVO::Play::Action::Property {

namespace {

// The limit is the smallest positive normal float, so zero and negative times count as none and
// Ratio never divides by them.
bool WithoutCoolTime(float coolTime) { return coolTime <= std::numeric_limits<float>::min(); }

}  // namespace

void CoolTimeCalculator::SetCoolTime(float time) {
    _coolTime = time;
    _originCoolTime = time;
    // A designed 10 s gives a floor of 3 s, 2 s gives 1 s, and 0.5 s stays at 0.5 s.
    const float reduced = 0.3f * time;
    const float bound = reduced < 1 ? 1.0f : std::min(reduced, time);
    _minCoolTime = std::min(bound, time);
}

void CoolTimeCalculator::SetPassedTime(float value) {
    if (value >= _passedTime) _passedTime = value;
}

void CoolTimeCalculator::ChangeCoolTime(float value) {
    // The step is taken from the designed time: at 10 s, two reductions of 0.2 give 8 s, then 6 s.
    float coolTime = _coolTime - _originCoolTime * value;
    if (coolTime > _originCoolTime) coolTime = _originCoolTime;
    if (coolTime < _minCoolTime) coolTime = _minCoolTime;
    _coolTime = coolTime;
}

float CoolTimeCalculator::Ratio() const { return WithoutCoolTime(_coolTime) ? 0 : _passedTime / _coolTime; }

float CoolTimeCalculator::RemainTime() const { return WithoutCoolTime(_coolTime) ? 0 : _coolTime - _passedTime; }

}  // namespace QARVO::Play::Action::Property
