#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/view/result/character_result.h"
#include "data/static_data/map_group_type.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/anim/animator.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/template_ref.h"
#include "ui/popup/base_popup.h"
#include "ui/rewards/reward_container_element.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/visual/slam_effect.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Play::View::InGameResult {

// The popup that closes every battle: the victory or failure banner, the stars on record (or the score
// on challenge maps), one damage and kill row per character in damage order, the star rewards this
// battle earned and the battle's rewards; then Lobby, Replay and Next, or, in automatic repeat play,
// a 5 s countdown that goes on by itself. Every way out leads back to the lobby, which reads the
// automatic play type and the selected map to decide whether to start the next battle.
//
// Lifetime: made per battle end on the popup canvas, kept until the scene is left. Main thread only.
class GameResultPopup : public UI::BasePopup {
public:
    static constexpr const char* Path = "prUIGameResultPopup";
    static constexpr float kButtonFadeSeconds = 0.3f;
    static constexpr float kAutoNextWaitSeconds = 5;

    // How the popup leaves the battle; by default the battle context's way back to the lobby.
    static inline std::function<void()> LeaveBattle;

    static void Show(std::shared_ptr<EventDisp::GameResultParam> param);

    // With no player results the buttons are still set and shown, so there is always a way out.
    void SetData(std::shared_ptr<EventDisp::GameResultParam> param);
    // Finishes the presentation at once.
    void OnEnd();
    void RePlay();
    void OnClickLobby();
    void OnClickReplay();
    void OnClickNext();
    // Stops the automatic repetition and offers the buttons instead.
    void OnClickAutoNext();
    void OnClose() override;

    // The popup is created before it is given its result; until then it shows its template.
    bool HasResult() const { return _gameResult != nullptr; }
    bool IsPlaying() const { return _isPlaying; }
    const std::vector<platform::Ref<CharacterResult>>& Rows() const { return _characterResults; }
    const Common::UI::RewardElementHelper::Cells& RewardElements() const { return _rewardElements; }
    UI::QvButton* LobbyButton() const { return _lobbyBt.Get(); }
    UI::QvButton* ReplayButton() const { return _replayBt.Get(); }
    UI::QvButton* NextButton() const { return _nextBt.Get(); }
    platform::Button* AutoNextButton() const { return _autoNextBt.Get(); }
    platform::Button* SkipButton() const { return _skipResult.Get(); }
    platform::CanvasGroup* ButtonGroup() const { return _btGroup.Get(); }
    platform::CanvasGroup* AutoNextGroup() const { return _autoNextGroup.Get(); }
    QvText* ResultText() const { return _resultText.Get(); }
    QvText* RetryDesc() const { return _retryDesc.Get(); }
    platform::SceneObject* Star(size_t index) const { return index < _stars.size() ? _stars[index].Get() : nullptr; }
    Common::UI::BoxRewardItemElement* StarRewardCell(int32_t star) const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_animator", &GameResultPopup::_animator)
            .Reference("_resultBgImage", &GameResultPopup::_resultBgImage)
            .Reference("_resultText", &GameResultPopup::_resultText)
            .ReferenceList("_characterResults", &GameResultPopup::_characterResults)
            .Reference("_grStarReward", &GameResultPopup::_grStarReward)
            .Reference("_oneStarReward", &GameResultPopup::_oneStarReward)
            .Reference("_twoStarReward", &GameResultPopup::_twoStarReward)
            .Reference("_threeStarReward", &GameResultPopup::_threeStarReward)
            .Reference("_grScore", &GameResultPopup::_grScore)
            .Reference("_totalScoreText", &GameResultPopup::_totalScoreText)
            .Reference("_scoreText", &GameResultPopup::_scoreText)
            .Reference("_parent", &GameResultPopup::_parent)
            .Reference("_rewardGroup", &GameResultPopup::_rewardGroup)
            .NestedTemplate("_rewardElement", &GameResultPopup::_rewardElement)
            .Reference("_retryDesc", &GameResultPopup::_retryDesc)
            .Reference("_btGroup", &GameResultPopup::_btGroup)
            .Reference("_skipResult", &GameResultPopup::_skipResult)
            .Reference("_lobbyBt", &GameResultPopup::_lobbyBt)
            .Reference("_replayBt", &GameResultPopup::_replayBt)
            .Reference("_nextBt", &GameResultPopup::_nextBt)
            .Reference("_autoNextGroup", &GameResultPopup::_autoNextGroup)
            .Reference("_autoNextBt", &GameResultPopup::_autoNextBt)
            .ReferenceList("_starParticles", &GameResultPopup::_starParticles)
            .ReferenceList("_stars", &GameResultPopup::_stars)
            .ReferenceList("_starEffects", &GameResultPopup::_starEffects);
    }

protected:
    void Start() override;

private:
    static platform::Task<void> Open(std::shared_ptr<EventDisp::GameResultParam> param);
    void SetButton(int32_t rewardedStar);
    void AppendStarPart(int32_t rewardedStar);
    void AppendScorePart();
    void AppendCharacterPart();
    void AppendRewardPart(int32_t rewardedStar);
    void AppendEnding();
    platform::FrameRoutine AutoContinue();
    void GoToLobby();
    bool IsChallenge() const;
    bool IsFail() const;
    bool IsClearedStory() const;

    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Image> _resultBgImage;
    platform::Ref<QvText> _resultText;
    std::vector<platform::Ref<CharacterResult>> _characterResults;
    platform::Ref<platform::SceneObject> _grStarReward;
    platform::Ref<Common::UI::BoxRewardItemElement> _oneStarReward;
    platform::Ref<Common::UI::BoxRewardItemElement> _twoStarReward;
    platform::Ref<Common::UI::BoxRewardItemElement> _threeStarReward;
    platform::Ref<platform::CanvasGroup> _grScore;
    platform::Ref<QvText> _totalScoreText;
    platform::Ref<QvText> _scoreText;
    platform::Ref<platform::SceneObject> _parent;
    platform::Ref<platform::CanvasGroup> _rewardGroup;
    platform::TemplateRef _rewardElement;
    platform::Ref<QvText> _retryDesc;
    platform::Ref<platform::CanvasGroup> _btGroup;
    platform::Ref<platform::Button> _skipResult;
    platform::Ref<UI::QvButton> _lobbyBt;
    platform::Ref<UI::QvButton> _replayBt;
    platform::Ref<UI::QvButton> _nextBt;
    platform::Ref<platform::CanvasGroup> _autoNextGroup;
    platform::Ref<platform::Button> _autoNextBt;
    std::vector<platform::Ref<platform::SceneObject>> _starParticles;
    std::vector<platform::Ref<platform::SceneObject>> _stars;
    std::vector<platform::Ref<UI::SlamEffect>> _starEffects;

    std::shared_ptr<EventDisp::GameResultParam> _gameResult;
    platform::Sequence _sequence;
    Common::UI::RewardElementHelper::Cells _rewardElements;
    bool _isPlaying = false;
    float _resultTime = 0;
    ::MapGroupType _mainGroupType = ::MapGroupType::Undefined;
};

}  // namespace QARVO::Play::View::InGameResult
