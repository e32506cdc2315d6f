/*
 * Adds up play time against the current wait and stays open once the wait is exceeded, until the
 * next cut-in closes it.
 */
#include "battle/core/auto_play/cut_in_gate.h"

namespace QARVO::Play::GSystem {

void CutInGate::OnCutIn() {
    ready_ = false;
    waited_ = 0;
}

void CutInGate::OnFeverTime(bool active) {
    if (active) {
        originWaitSeconds_ = waitSeconds_;
        waitSeconds_ = kFeverWaitSeconds;
    } else {
        waitSeconds_ = originWaitSeconds_;
    }
}

void CutInGate::Tick(float playDeltaSeconds) {
    if (ready_) return;
    waited_ += playDeltaSeconds;
    // A total exactly equal to the wait still keeps the gate closed.
    if (waited_ <= waitSeconds_) return;
    waited_ = 0;
    ready_ = true;
}

}  // namespace QARVO::Play::GSystem
