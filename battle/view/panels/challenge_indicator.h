#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

class WaveData;
namespace QARVO::StaticData {
class MapDetailInfo;
}

namespace QARVO::Play::View {

// The score of an endless or raid battle against the player's best: the score counts up to each new
// value in `_updateDuration`, turns greener and pulses at every fifth of the best reached, and turns
// green with a toast once the best is broken.
class ChallengeIndicator : public platform::Component {
public:
    static constexpr float kStep = 0.2f;

    void SetData(const WaveData& waveData, const StaticData::MapDetailInfo& mapDetailInfo);
    void UpdateScore(uint64_t score);
    void ResetScore(uint64_t score);
    void OnActorRemove(int score) { UpdateScore(score > 0 ? static_cast<uint64_t>(score) : 0); }
    void OnUpdateRaidScore(uint64_t score) { UpdateScore(score); }

    float ScorePercent() const { return _scorePercent; }
    float CurrentScore() const { return _currentScore; }
    float MaxScore() const { return _maxScore; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_chllengeScore", &ChallengeIndicator::_chllengeScore, platform::Need::Required)
            .Reference("_chllengeBestScore", &ChallengeIndicator::_chllengeBestScore, platform::Need::Required)
            .Value("_updateDuration", &ChallengeIndicator::_updateDuration);
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Punch();

    platform::Ref<QvText> _chllengeScore;
    platform::Ref<QvText> _chllengeBestScore;
    float _updateDuration = 0.5f;
    float _maxScore = 1;
    float _targetScore = 0;
    float _currentScore = 0;
    float _scoreUpdateSpeed = 0;
    float _scorePercent = 0;
    platform::Tween _scaleTween;
};

}  // namespace QARVO::Play::View
