/*
 * Shakes the camera by adding curve offsets to the rest pose stored in Awake. The public shake
 * methods choose a list, Play settles the index and clears what runs, and StartShake adds an
 * instance that Update advances until it ends. Awake has to come first, because Update and StopAll
 * write the stored pose back and the lists come from the tuning it fetches.
 */
#include "battle/view/camera/curve_shake.h"

#include <algorithm>

#include "battle/abilities/records/tuning/game_logic_info.h"
#include "data/store/static_info.h"
#include "foundation/random/thread_local_random.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/transform.h"

namespace QARVO::Play::View {

CurveShakeInstance::CurveShakeInstance(platform::AnimationCurve posCurveX, platform::AnimationCurve posCurveY,
                                       platform::AnimationCurve rotCurveZ)
    : _posCurveX(std::move(posCurveX)), _posCurveY(std::move(posCurveY)), _rotCurveZ(std::move(rotCurveZ)) {
    // The longest curve decides: ends at 0.2, 0.5 and 0.3 seconds give 0.5.
    _endTime = std::max({GetEndTime(_posCurveX), GetEndTime(_posCurveY), GetEndTime(_rotCurveZ)});
}

float CurveShakeInstance::GetEndTime(const platform::AnimationCurve& curve) {
    // A curve with fewer than two keys has no course over time and so adds no length. The last key
    // counts as the end, which needs keys sorted by time.
    return curve.keys.size() < 2 ? 0.0f : curve.keys.back().time;
}

std::pair<platform::Vector3, platform::Vector3> CurveShakeInstance::UpdateShake(float dt) {
    _currentTime += dt;
    // With an end of 0.5, a step from 0.48 by 0.03 reaches 0.51, is set back to 0.5 and marks the
    // instance inactive. Landing exactly on 0.5 keeps it active for one more update.
    if (_currentTime > _endTime) {
        _currentTime = _endTime;
        _inactive = true;
    }
    return {EvaluatePosition(_currentTime), EvaluateRotation(_currentTime)};
}

platform::Vector3 CurveShakeInstance::EvaluatePosition(float time) const {
    return {_posCurveX.Evaluate(time), _posCurveY.Evaluate(time), 0};
}

platform::Vector3 CurveShakeInstance::EvaluateRotation(float time) const { return {0, 0, _rotCurveZ.Evaluate(time)}; }

void CameraShake::Awake() {
    _gameLogicInfo = StaticInfo::Instance().GameLogicInfo;
    _originPosition = GetTransform().LocalPosition();
    _originRotation = {0, 0, GetTransform().LocalRotation()};
}

void CameraShake::Update() {
    // The sum starts from the rest pose, not from the current one, so offsets never pile up from
    // frame to frame. It also means that a position set on this transform from elsewhere is
    // overwritten on the next update.
    platform::Vector3 position = _originPosition;
    platform::Vector3 rotation = _originRotation;
    const float dt = platform::GameLoop::Current().GetClock().DeltaTime();
    // An instance that ended on the previous update goes now, so its end values showed for one frame.
    std::erase_if(_shakeInstances, [](const CurveShakeInstance& shake) { return shake.Inactive(); });
    for (CurveShakeInstance& shake : _shakeInstances) {
        const auto [offset, turn] = shake.UpdateShake(dt);
        position = {position.x + offset.x, position.y + offset.y, position.z + offset.z};
        rotation = {rotation.x + turn.x, rotation.y + turn.y, rotation.z + turn.z};
    }
    GetTransform().SetLocalPosition(position);
    GetTransform().SetLocalRotation(rotation.z);
}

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
    // For the boss list, -1 means no shake unless forced; the other lists treat it as a random
    // pick.
    if (idx == -1 && !forceOn) return;
    if (_gameLogicInfo) Play(_gameLogicInfo->BossCurveShakeInfos, idx);
}

void CameraShake::Play(const std::vector<CurveShakeInfo>& list, int idx) {
    if (list.empty()) return;
    if (idx == -1) idx = QARVO::Utill::RandomLib::ThreadLocalRandom::Range(0, static_cast<int32_t>(list.size()));
    // Rejected before StopAll, so a bad index leaves the running shake alone.
    if (idx < 0 || idx >= static_cast<int>(list.size())) return;
    StopAll();
    StartShake(list[static_cast<size_t>(idx)]);
}

// The instance owns copies of the curves. Nothing is stopped here, so direct calls stack their
// offsets, unlike calls through Play.
void CameraShake::StartShake(const CurveShakeInfo& info) { _shakeInstances.emplace_back(info.PosXCurve, info.PosYCurve, info.RotZCurve); }

void CameraShake::StopAll() {
    _shakeInstances.clear();
    // The pose is restored at once, so no offset lingers until the next update.
    GetTransform().SetLocalPosition(_originPosition);
    GetTransform().SetLocalRotation(_originRotation.z);
}

}  // namespace QARVO::Play::View
