#include "battle/view/camera/camera_shake.h"

#include <cmath>

#include "data/battle_records/tuning/game_logic_info.h"
#include "data/store/static_info.h"
#include "foundation/random/thread_local_random.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/transform.h"

namespace QARVO::Play::View {
namespace {

// Euler angles are kept in 0..360.
float Degrees360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

void CameraShake::Awake() {
    _gameLogicInfo = StaticInfo::Instance().GameLogicInfo;
    // The device's own random numbers: a battle never draws from them, so its replay is untouched.
    _shakeController.emplace(*this, Utill::RandomLib::FixedSeedRandom(Utill::RandomLib::ThreadLocalRandom::Rand()));
    platform::Transform& camera = GetTransform();
    _shakeController->SetTarget(&camera, camera.LocalPosition(), {0, 0, Degrees360(camera.LocalRotation())});
}

void CameraShake::Update() { _shakeController->Update(platform::GameLoop::Current().GetClock().DeltaTime()); }

void CameraShake::Shake(int idx) {
    if (_gameLogicInfo) Play(_gameLogicInfo->CurveShakeInfos, idx);
}
void CameraShake::SkillShake(int idx) {
    if (_gameLogicInfo) Play(_gameLogicInfo->SkillShakeInfos, idx);
}
void CameraShake::UltSkillShake(int idx) {
    if (_gameLogicInfo) Play(_gameLogicInfo->UltSkillShakeInfos, idx);
}
void CameraShake::BossShake(int idx, bool forceOn) {
    if (idx == -1 && !forceOn) return;
    if (_gameLogicInfo) Play(_gameLogicInfo->BossCurveShakeInfos, idx);
}

void CameraShake::Play(const std::vector<CurveShakeInfo>& list, int idx) {
    if (list.empty() || !_shakeController) return;
    if (idx == -1) idx = Utill::RandomLib::ThreadLocalRandom::Range(0, static_cast<int32_t>(list.size()));
    // An index past the list is a design fault: nothing shakes rather than reading out of bounds.
    if (idx < 0 || idx >= static_cast<int>(list.size())) return;
    const CurveShakeInfo& entry = list[static_cast<size_t>(idx)];
    _shakeController->StopAll();
    _shakeController->StartShake(entry.PosXCurve, entry.PosYCurve, entry.RotZCurve);
}

}  // namespace QARVO::Play::View
