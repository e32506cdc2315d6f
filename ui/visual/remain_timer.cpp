/*
 * Drives a countdown text from the server clock. SetData stores the target and refreshes at once,
 * then Update repeats Refresh while _refreshable is set. Refresh tells apart a target that has
 * passed, one that lies ahead and one without end; the first and the last clear the flag, so the
 * timer rests until the next SetData.
 */
#include "ui/visual/remain_timer.h"

#include <utility>

#include "foundation/extensions/time_text.h"
#include "foundation/locale/code_locale_manager.h"
#include "foundation/time/game_server_clock.h"

namespace UI {

const std::string& RemainTimer::_localeRemain_Default() { return CodeLocaleManager::GetKey(CodeLocale::UI_RemainTimer_Remain); }
const std::string& RemainTimer::_localeEnd_Default() { return CodeLocaleManager::GetKey(CodeLocale::UI_RemainTimer_End); }

void RemainTimer::SetData(platform::DateTime targetTime, std::string localeRemain, std::string localeEnd, bool enableAnimator,
                          std::function<void()> onEnd) {
    _targetTime = targetTime;
    _localeRemain = localeRemain.empty() ? _localeRemain_Default() : std::move(localeRemain);
    _localeEnd = localeEnd.empty() ? _localeEnd_Default() : std::move(localeEnd);
    _refreshable = true;
    _enableAnimator = enableAnimator;
    _onEnd = std::move(onEnd);
    // A target already in the past ends here, so onEnd can run before SetData returns.
    Refresh();
}

void RemainTimer::Awake() {
    if (!_remainTime) _remainTime = platform::Ref<QvText>(GetComponent<QvText>());
}

void RemainTimer::Update() {
    if (_refreshable) Refresh();
}

void RemainTimer::SetAnimator(bool enabled) {
    if (platform::Animator* animator = _animator.Get()) animator->SetEnabled(enabled);
}

void RemainTimer::Refresh() {
    const platform::DateTime now = GameServerClock::Current().Utc;
    QvText* text = _remainTime.Get();
    // Strictly earlier: at the exact target time the text still shows a remaining time of zero,
    // and the end follows on a later refresh.
    if (_targetTime < now) {
        if (text) text->SetLocale(_localeEnd);
        SetAnimator(false);
        // Cleared before the end action runs, so that a SetData call inside the action can set it
        // again and keep it set.
        _refreshable = false;
        if (_onEnd) {
            // The action may set a new target; it must not be the one that runs again.
            const std::function<void()> onEnd = std::move(_onEnd);
            _onEnd = nullptr;
            onEnd();
        }
        return;
    }
    if (_targetTime < platform::DateTime::MaxValue) {
        if (text) text->SetLocale(_localeRemain, {Extensions::ToLocaleString(_targetTime - now, _localeDepth)});
        SetAnimator(_enableAnimator);
        return;
    }
    _refreshable = false;
}

}  // namespace UI
