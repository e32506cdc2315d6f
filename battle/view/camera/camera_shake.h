#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/view/camera/shake_controller.h"
#include "data/battle_records/effects/curve_shake_info.h"
#include "platform/scene/component.h"

class GameLogicInfo;

namespace QARVO::Play::View {

// The battle camera's shakes from the four lists of the battle tuning: kills, skills, ultimates and boss
// moments. Every frame its controller puts the camera at its rest pose plus the running shakes; a new
// shake replaces the running ones.
class CameraShake : public platform::Component {
public:
    // Entry `idx` of the kill, skill or ultimate list; -1 picks one at random.
    void Shake(int idx);
    void SkillShake(int idx);
    void UltSkillShake(int idx);
    // Entry `idx` of the boss list; -1 picks one only when `forceOn` is set.
    void BossShake(int idx, bool forceOn);

    ShakeController& Controller() { return *_shakeController; }
    size_t Running() const { return _shakeController ? _shakeController->RunningCount() : 0; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Play(const std::vector<CurveShakeInfo>& list, int idx);

    std::shared_ptr<const ::GameLogicInfo> _gameLogicInfo;
    std::optional<ShakeController> _shakeController;
};

}  // namespace QARVO::Play::View
