/*
 * Starts and stops an endless scaling tween. Play can be repeated without restarting a running
 * pulse; Rewind drops the tween, restores normal scale and hides the object.
 */
#include "lobby/screens/pass/attention_pulse.h"

#include "platform/tween/transform_tweens.h"

namespace QARVO::Lobby::Pass {

void AttentionPulse::Play() {
    Owner().SetActive(true);
    if (_pulse.IsActive()) return;
    // With the defaults it grows from 1 to 1.08 in 0.6 seconds and shrinks back in the next 0.6.
    _pulse = platform::ScaleTo(Owner(), _scale, _seconds).SetLoops(-1, platform::LoopType::Yoyo).SetTarget(*this);
}

void AttentionPulse::Rewind() {
    _pulse.Kill();
    _pulse = {};
    Owner().GetTransform().SetLocalScale({1, 1, 1});
    Owner().SetActive(false);
}

}  // namespace QARVO::Lobby::Pass
