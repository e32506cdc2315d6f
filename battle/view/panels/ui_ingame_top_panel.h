/*
 * Declares the panel as a scene component that is also a bus subscriber: Awake registers it,
 * Handlers maps each event type to a method, and OnDestroy takes it off the bus. Widgets are Refs
 * listed by name in DeclareFields, except the message panel, which is set from outside. The public
 * getters read the widgets themselves, so they give their current state and fall back to null,
 * empty, false or 0 when a widget is absent.
 */
#pragma once

#include <memory>
#include <string>

#include "battle/view/cutscene/in_game_message_panel.h"
#include "battle/view/panels/challenge_indicator.h"
#include "battle/view/panels/chapter_indicator.h"
#include "battle/view/panels/fever_panel.h"
#include "data/static_data/map_group_type.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

class UISoundInfo;

namespace QARVO::Play::GSystem {
class ManualSystemGroup;
}

namespace QARVO::Play::View {

// The top of the battle screen: the stage title, the chapter progress or the challenge score, the
// wave countdown (glowing near its end), the wave-clear and boss-warning animations and sounds, and
// the fever gauge, and the speech of event triggers over their monsters. It only shows what it hears on the bus and changes nothing in the battle.
class UIIngameTopPanel : public platform::Component, public EventDisp::EventSubscriber {
public:
    // FadeTimer tags its tween with this id and the kill calls find the tween by it, so both must
    // use the same text.
    static constexpr const char* kTimerFadeId = "InGameTimerFade";
    // Share of the wave's time that may glow; kGlowMostSeconds takes over for waves longer than
    // about 16.7 s.
    static constexpr float kGlowShare = 0.3f;
    static constexpr float kGlowMostSeconds = 5;
    // Used for the countdown's fades in and out; ResetTime passes 0 instead.
    static constexpr double kTimerFadeSeconds = 0.3;

    const EventDisp::EventHandlerList& Handlers() const override;

    // What the tutorial scripts point at.
    platform::SceneObject* GrChapter() const { return _chapterIndicator ? &_chapterIndicator->Owner() : nullptr; }
    platform::SceneObject* GrChallenge() const { return _challengeIndicator ? &_challengeIndicator->Owner() : nullptr; }
    platform::SceneObject* TimeCanvasGroup() const { return _timeCanvasGroup ? &_timeCanvasGroup->Owner() : nullptr; }
    platform::SceneObject* FeverPanelObject() const { return _feverPanel ? &_feverPanel->Owner() : nullptr; }

    // Has to run before the score events, because they check the map group it stores. The panel
    // itself keeps no pointer to either argument.
    void SetData(const WaveData& waveData, const StaticData::MapDetailInfo& mapDetailInfo);
    void ResetTime();
    // Fading to 0 also switches the timer's object off at the end; other values leave it on.
    void FadeTimer(float value, float duration);
    // Both times are in seconds; a remaining time of 0 or less counts as over, fades the timer out
    // and clears the text.
    void UpdateRemainTime(float time, float remainTime);
    // Expects the slider's maximum to be the wave's full time already, as the glow threshold comes
    // from it.
    void SetRemainText(float remainTime);

    ChapterIndicator* Chapter() const { return _chapterIndicator.Get(); }
    ChallengeIndicator* Challenge() const { return _challengeIndicator.Get(); }
    View::FeverPanel* Fever() const { return _feverPanel.Get(); }
    std::string TitleText() const { return _groupTypeText ? _groupTypeText->GetText() : std::string(); }
    std::string RemainText() const { return _remainTimeText ? _remainTimeText->GetText() : std::string(); }
    bool IsGlowShown() const { return _timerGlow && _timerGlow->ActiveSelf(); }
    float TimerAlpha() const { return _timeCanvasGroup ? _timeCanvasGroup->Alpha() : 0.0f; }

    void OnWorldInitialize(const std::shared_ptr<EventDisp::WorldInitializeParam>& param);
    void OnWaveInitialized(const std::shared_ptr<EventDisp::OnWaveInitializedParam>& param);
    void OnNextBigWave(const std::shared_ptr<EventDisp::EventParamType>& param);
    // Every removed actor brings a fresh count of kills in Infinity maps; the event's own data is
    // not used.
    void OnActorRemove(const std::shared_ptr<EventDisp::OnActorParam>& param);
    void OnUpdateWaveCountDown(const std::shared_ptr<EventDisp::OnUpdateWaveCountDownParam>& param);
    void OnJumpCountDown(const std::shared_ptr<EventDisp::EventParamType>& param);
    void OnStartWarning(const std::shared_ptr<EventDisp::EventParamType>& param);
    void OnUpdateRaidScore(const std::shared_ptr<EventDisp::UpdateChallengeScoreParma>& param);
    void OnGameResult(const std::shared_ptr<EventDisp::GameResultParam>& param);
    void OnFeverGaugeChanged(float gauge);
    void OnFeverTimeStatusChanged(bool active);
    void OnFeverTimeCountDown(float remaining);
    void OnShowTriggerMessage(const std::shared_ptr<EventDisp::OnShowTriggerMessageParam>& param);

    // The speech panel, made from its own template beside this one.
    void SetMessagePanel(InGameMessagePanel* panel) { _messagePanel = platform::Ref<InGameMessagePanel>(panel); }
    InGameMessagePanel* MessagePanel() const { return _messagePanel.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // Fields without Need::Required may be absent, so the glow and the three animators are
        // tested before use.
        fields.Reference("_chapterIndicator", &UIIngameTopPanel::_chapterIndicator, platform::Need::Required)
            .Reference("_challengeIndicator", &UIIngameTopPanel::_challengeIndicator, platform::Need::Required)
            .Reference("_groupTypeText", &UIIngameTopPanel::_groupTypeText, platform::Need::Required)
            .Reference("_timeCanvasGroup", &UIIngameTopPanel::_timeCanvasGroup, platform::Need::Required)
            .Reference("_timerGlow", &UIIngameTopPanel::_timerGlow)
            .Reference("_timeSlider", &UIIngameTopPanel::_timeSlider, platform::Need::Required)
            .Reference("_timeAni", &UIIngameTopPanel::_timeAni)
            .Reference("_remainTimeText", &UIIngameTopPanel::_remainTimeText, platform::Need::Required)
            .Reference("_feverAnimator", &UIIngameTopPanel::_feverAnimator)
            .Reference("_grWaveAni", &UIIngameTopPanel::_grWaveAni)
            .Reference("_feverPanel", &UIIngameTopPanel::_feverPanel, platform::Need::Required);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayTimerState(const char* state);
    void PlayWaveState(const char* state);
    void ResetTimerView();
    // True only while a tween is still on its way to this alpha, not once it has arrived.
    bool IsFadingTo(float value) const;
    static void PlaySound(std::string UISoundInfo::*sound);

    platform::Ref<ChapterIndicator> _chapterIndicator;
    platform::Ref<ChallengeIndicator> _challengeIndicator;
    platform::Ref<QvText> _groupTypeText;
    platform::Ref<platform::CanvasGroup> _timeCanvasGroup;
    platform::Ref<platform::SceneObject> _timerGlow;
    platform::Ref<platform::Slider> _timeSlider;
    platform::Ref<platform::Animator> _timeAni;
    platform::Ref<QvText> _remainTimeText;
    platform::Ref<platform::Animator> _feverAnimator;
    platform::Ref<platform::Animator> _grWaveAni;
    platform::Ref<View::FeverPanel> _feverPanel;
    platform::Ref<InGameMessagePanel> _messagePanel;

    platform::Tween _fade;
    // Target of the last fade; -1 matches neither 0 nor 1, so no fade counts as running before the
    // first.
    float _fadingTo = -1;
    // Borrowed, not owned; OnActorRemove compares it with the current world before reading it.
    GSystem::ManualSystemGroup* _world = nullptr;
    ::MapGroupType _mainGroupType = ::MapGroupType::Undefined;
    // Makes OnDestroy skip the unregister when Awake never ran.
    bool _registered = false;
};

}  // namespace QARVO::Play::View
