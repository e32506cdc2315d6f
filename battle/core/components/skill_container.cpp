/*
 * Wraps a cool time calculator as one skill slot, which starts charged because its passed time is
 * set to the full cool time.
 */
#include "battle/core/components/skill_container.h"

SkillContainer::SkillContainer(float coolTime, SkillComponentContext context) : _coolTime(coolTime), _context(context) {
    _coolTimeCalculator.SetSpeed(1);
    _coolTimeCalculator.SetCoolTime(coolTime);
    _coolTimeCalculator.SetPassedTime(coolTime);
}

void SkillContainer::ChangeCoolTime(float rate) {
    _coolTimeCalculator.ChangeCoolTime(rate);
    _coolTime = _coolTimeCalculator.CoolTime();
}

void SkillContainer::ChangePassedTime(SkillModifyType type, float value) {
    const float coolTime = _coolTimeCalculator.CoolTime();
    const float passed = _coolTimeCalculator.PassedTime();
    switch (type) {
        case SkillModifyType::Percent: _coolTimeCalculator.AddPassedTime(coolTime * value); break;
        case SkillModifyType::Fixed:
            // Sets the time left to `value`, but never lengthens it: with a cool time of 10 and a
            // value of 3, a passed time of 4 becomes 7, while 8 stays.
            if (passed <= coolTime - value) _coolTimeCalculator.AddPassedTime(coolTime - value - passed);
            break;
        // A negative value speeds up charging: -2 adds 2 seconds.
        case SkillModifyType::PlusMinus: _coolTimeCalculator.AddPassedTime(-value); break;
        default: break;
    }
}
