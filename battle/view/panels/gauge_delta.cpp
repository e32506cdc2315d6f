/*
 * Keeps two fill ratios, the one shown and the one to reach; hits move them apart and Update
 * closes the gap frame by frame. CheckTarget belongs before SetDelta, since a change of target
 * resets both ratios.
 */
#include "battle/view/panels/gauge_delta.h"

#include <algorithm>

#include "platform/scene/game_loop.h"

namespace QARVO::Play::View::BossMonster {

void GaugeDelta::CheckTarget(const ActorEntity* target) {
    if (target == _currentTarget) return;
    Clear();
    _currentTarget = target;
}

void GaugeDelta::SetDelta(float beforeRatio, float targetRatio) {
    _processingRatio = std::min(_processingRatio, beforeRatio);
    _targetRatio = targetRatio;
}

void GaugeDelta::Set(float ratio) {
    _processingRatio = ratio;
    _targetRatio = ratio;
}

void GaugeDelta::Clear() {
    _processingRatio = 1;
    _targetRatio = 1;
}

void GaugeDelta::Update() {
    platform::Image* image = _deltaImage.Get();
    if (!image) return;
    const bool trailing = _processingRatio > _targetRatio;
    if (platform::SceneObject* tail = _tailObject.Get()) tail->SetActive(trailing);
    if (!trailing) {
        image->SetFillAmount(0);
        return;
    }
    const float dt = platform::GameLoop::Current().GetClock().DeltaTime();
    // At a 0.02 s frame, a gap of 0.5 drains 0.01, while a gap of 0.05 uses the 0.1 floor and
    // drains 0.002. Without the floor the trail would only creep toward its target.
    const float step = std::max(_processingRatio - _targetRatio, kLeastDrainPerSecond) * dt;
    _processingRatio = std::max(_processingRatio - step, _targetRatio);
    image->SetFillAmount(_processingRatio);
}

}  // namespace QARVO::Play::View::BossMonster
