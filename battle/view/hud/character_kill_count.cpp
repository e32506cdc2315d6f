/*
 * Counts kills and shows them as a number that swells and fades. AddKillCount raises two counters:
 * the visible streak, kept alive by each kill, and a burst count within a short window. Update
 * runs both timers down on play time and resets each counter when its own timer is spent.
 */
#include "battle/view/hud/character_kill_count.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "battle/core/play_time/play_time_info.h"
#include "battle/view/camera/camera_shake.h"
#include "data/resources/ui_sound_info.h"
#include "data/store/static_info.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "ui/helpers/ui_extension_method.h"
#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Play::View::GamePlayCharacter {

namespace {

// Gives an empty name when the sound table is not loaded.
std::string UiSound(std::string UISoundInfo::*field) {
    const auto& sounds = StaticInfo::Instance().UISoundInfo;
    return sounds ? (*sounds).*field : std::string();
}

}  // namespace

void CharacterKillCount::Awake() {
    SetAlpha(0);
    if (QvText* text = _killCountText.Get()) text->SetText("");
    // Turns elapsed time into a 0 to 1 share: 0.8 seconds gives 1.25. A base time of zero gives 0
    // instead of dividing by zero.
    factorDelta = _baseRemainTime > 0 ? 1 / _baseRemainTime : 0;
}

float CharacterKillCount::Alpha() const { return _alpha; }

void CharacterKillCount::SetShakeCamera(CameraShake* camera) { _camera = camera; }

void CharacterKillCount::SetAlpha(float alpha) {
    // Kept apart from the group so that Alpha() answers even without one.
    _alpha = alpha;
    if (platform::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

void CharacterKillCount::CompletePuch() {
    if (QvText* text = _killCountText.Get()) text->Owner().GetTransform().SetLocalScale({1, 1, 1});
}

// A single out-and-back swell of the number (one vibration, no elasticity, linear).
void CharacterKillCount::Punch(float scale, float duration) {
    QvText* text = _killCountText.Get();
    if (text == nullptr) return;
    platform::Ref<QvText> target(text);
    platform::TweenFloat(0, 1, duration,
                         [target, scale](float t) {
                             if (QvText* live = target.Get()) {
                                 // The sine is 0 at both ends and 1 halfway, so a scale of 3 grows
                                 // the number to 4 times its size and back to 1.
                                 const float grow = 1 + scale * std::sin(std::numbers::pi_v<float> * t);
                                 live->Owner().GetTransform().SetLocalScale({grow, grow, grow});
                             }
                         })
        .SetId(kPunchId)
        .SetTarget(*text)
        .OnComplete([this, target] {
            if (target) CompletePuch();
        });
}

void CharacterKillCount::AddKillCount() {
    // The burst window opens at its first kill, and later kills don't extend it.
    if (!_checkSuperKill) {
        _checkSuperKill = true;
        _superKillRemainTime = _baseSuperKillRemainTime;
    }
    ++_superKillCount;
    ++_killCount;
    QvText* text = _killCountText.Get();
    if (text != nullptr) text->SetText(std::to_string(_killCount));
    // The old swell is ended and the size reset before a new one starts, so two never scale the
    // number together.
    platform::KillTweens(kPunchId, true);
    CompletePuch();

    // From the tenth kill in the window on, each further one repeats the whole reaction.
    if (_superKillCount >= kStreakCall) {
        if (CameraShake* camera = _camera.Get()) camera->Shake(-1);
        UI::UISoundHelper::PlayAndForget(UiSound(&UISoundInfo::SuperKill));
        if (text != nullptr) UIExtensionMethod::RollingNum(*text, 0, _killCount, 0.3f);
        Punch(3, _baseRemainTime);
    } else {
        // The streak can reach ten over several windows; then just the sound plays, with the small
        // swell.
        if (_killCount >= kStreakCall) UI::UISoundHelper::PlayAndForget(UiSound(&UISoundInfo::Kill_10));
        Punch(1, 0.2f);
    }
    SetAlpha(1);
    _remainTime = _baseRemainTime;
}

void CharacterKillCount::Update() {
    const float dt = PlayTimeInfo::DeltaTime();
    if (_superKillRemainTime <= 0) {
        _checkSuperKill = false;
        _superKillRemainTime = 0;
        _superKillCount = 0;
    } else {
        _superKillRemainTime -= dt;
    }
    if (_remainTime > 0) {
        _remainTime -= dt;
        float t = (_baseRemainTime - _remainTime) * factorDelta;
        // The number stays opaque for the first 80% of its time, then drops straight to the rest
        // of the fade: with 0.1 of 0.8 seconds left, t is 0.875 and alpha 0.125.
        if (t <= 0.8f) t = 0;
        SetAlpha(1 - std::clamp(t, 0.0f, 1.0f));
    }
    if (_remainTime <= 0) {
        SetAlpha(0);
        _killCount = 0;
    }
}

}  // namespace QARVO::Play::View::GamePlayCharacter
