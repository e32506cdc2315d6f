/*
 * Runs a battle score against the player's stored best. SetData loads the best and resets the
 * count, UpdateScore sets a new target and decides on a celebration, and Update walks the
 * displayed number towards that target frame by frame. Colour and pulse react to the target at
 * once, while the digits lag behind it. The scale animations share one tween handle, so each new
 * one kills the one before it.
 */
#include "battle/view/panels/challenge_indicator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/static_data/map_detail_info.h"
#include "foundation/extensions/number_text.h"
#include "foundation/locale/code_locale.h"
#include "foundation/locale/locale_arg.h"
#include "platform/scene/game_loop.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/my_info/my_info.h"
#include "services/internal/progress_key.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Play::View {
namespace {

platform::Color Blend(platform::Color from, platform::Color to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

}  // namespace

void ChallengeIndicator::SetData(const WaveData& /*waveData*/, const StaticData::MapDetailInfo& mapDetailInfo) {
    const std::string key = Server::ProgressKey::GetBestRankScoreKeys(MapGroupTypeHelper::GetRankingType(mapDetailInfo.GroupType));
    const auto best = MyInfo::Progresses().Get(key);
    if (best) {
        _chllengeBestScore->SetText(Extensions::ToCommaString(best->Value));
        _maxScore = static_cast<float>(best->Value);
    } else {
        _chllengeBestScore->SetText("-");
        // With no stored best the limit is 1, so a first score of 1 or more already counts as
        // breaking it.
        _maxScore = 1;
    }
    _chllengeBestScore->SetColor(platform::Color::White());
    ResetScore(0);
}

// The argument is ignored: target and count both go to 0, which leaves Update idle, and clearing
// `_scorePercent` arms the celebrations again. The tween is killed before the scale is set, or it
// could write over the reset.
void ChallengeIndicator::ResetScore(uint64_t /*score*/) {
    _targetScore = 0;
    _currentScore = 0;
    _scorePercent = 0;
    _scaleTween.Kill();
    if (!_chllengeScore) return;
    _chllengeScore->SetText("-");
    _chllengeScore->SetColor(platform::Color::White());
    _chllengeScore->Owner().GetTransform().SetLocalScale({1, 1, 1});
}

void ChallengeIndicator::UpdateScore(uint64_t score) {
    _targetScore = static_cast<float>(score);
    // The speed is fixed here so that the gap closes in `_updateDuration`: from 1000 to 3000 in
    // 0.5 s is 4000 points a second.
    _scoreUpdateSpeed = _updateDuration > 0 ? std::abs(_targetScore - _currentScore) / _updateDuration : 0.0f;
    // Once the best is broken, later scores only move the target and speed, so the toast is not
    // repeated until a reset.
    if (_scorePercent >= 1) return;
    const float ratio = _maxScore > 0 ? _targetScore / _maxScore : 1.0f;
    if (ratio >= 1) {
        _scorePercent = 1;
        _scaleTween.Kill();
        if (_chllengeScore) {
            _chllengeScore->SetColor(UI::ColorConstant::PlusValueColor());
            _scaleTween = platform::ScaleTo(_chllengeScore->Owner(), 1.4f, 0.1).SetEase(platform::Ease::OutQuad);
        }
        if (_chllengeBestScore) _chllengeBestScore->SetColor(UI::ColorConstant::PlusValueColor());
        if (auto* messages = Lobby::Common::SystemMessagePanel::Instance()) {
            const std::vector<LocaleArg> args{LocaleArg(Extensions::ToCommaString(score))};
            messages->PushMessage(CodeLocale::Service_UI_Challenge_BrokeBestScore_Message, args);
        }
        return;
    }
    // A call climbs at most one step. With `_scorePercent` at 0.2 and a ratio of 0.7, only i = 1
    // matches, so it goes to 0.4 and the next call can reach 0.6. Ratio 1 belongs to the branch
    // above.
    for (int i = 0; i < 5; ++i) {
        // The celebrated fraction moves in steps of exactly 0.2 from 0, so it is compared with a margin.
        if (std::abs(_scorePercent - i * kStep) > 1e-4f || ratio < (i + 1) * kStep) continue;
        _scorePercent += kStep;
        if (_chllengeScore) _chllengeScore->SetColor(Blend(platform::Color::White(), UI::ColorConstant::PlusValueColor(), _scorePercent));
        Punch();
        break;
    }
}

// A scale punch of +1 that swings once and settles back at 1 over 0.5 s.
void ChallengeIndicator::Punch() {
    if (!_chllengeScore) return;
    _scaleTween.Kill();
    platform::Ref<platform::SceneObject> text(&_chllengeScore->Owner());
    _scaleTween = platform::TweenFloat(0, 1, 0.5, [text](float t) {
                      platform::SceneObject* object = text.Get();
                      if (!object) return;
                      // An eased t of 0.5 gives 1 + 1 * 0.5 = 1.5, and both ends give 1.
                      const float scale = 1 + std::sin(t * 3.14159265f) * (1 - t);
                      object->GetTransform().SetLocalScale({scale, scale, scale});
                  })
                      .SetEase(platform::Ease::OutQuad)
                      .OnComplete([text] {
                          if (platform::SceneObject* object = text.Get()) object->GetTransform().SetLocalScale({1, 1, 1});
                      });
}

void ChallengeIndicator::Update() {
    if (_currentScore >= _targetScore) return;
    const float dt = platform::GameLoop::Current().GetClock().DeltaTime();
    _currentScore = std::min(_currentScore + _scoreUpdateSpeed * dt, _targetScore);
    const uint64_t shown = static_cast<uint64_t>(_currentScore);
    if (_chllengeScore) _chllengeScore->SetText(Extensions::ToCommaString(shown));
    // Past the old best, the best score text counts up together with the score.
    if (_currentScore > _maxScore && _chllengeBestScore) _chllengeBestScore->SetText(Extensions::ToCommaString(shown));
}

void ChallengeIndicator::OnDestroy() { _scaleTween.Kill(); }

}  // namespace QARVO::Play::View
