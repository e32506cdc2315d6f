#pragma once

namespace QARVO::Play::GSystem {

// Paces ultimates where no cut-in is shown: the gate closes when an ultimate's cut-in would start and
// opens again once a short wait of play time has passed (shorter during fever time), as the window's
// cut-in panel does.
class CutInGate {
public:
    static constexpr float kWaitSeconds = 0.3f;
    static constexpr float kFeverWaitSeconds = 0.1f;

    bool IsReady() const { return ready_; }
    void OnCutIn();
    void OnFeverTime(bool active);
    // Play time has passed.
    void Tick(float playDeltaSeconds);

private:
    bool ready_ = true;
    float waitSeconds_ = kWaitSeconds;
    float originWaitSeconds_ = kWaitSeconds;
    float waited_ = 0;
};

}  // namespace QARVO::Play::GSystem
