/*
 * Turns bus events into changes of the top bar's widgets. A wave start goes through SetData, which
 * stores the main map group, picks the chapter or challenge display, builds the title and resets
 * the timer; the stored group later decides which score events count. Countdown events go through
 * UpdateRemainTime to the slider, the glow and the fades, and FadeTimer is the one place that
 * starts a timer fade. The world pointer arrives with its own event and is used only for the kill
 * score. Widgets are tested before use, so a panel lacking some of them still runs the rest.
 */
#include "battle/view/panels/ui_ingame_top_panel.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <optional>

#include "battle/abilities/events/event_context.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/play_result_system.h"
#include "battle/core/world/manual_system_group.h"
#include "battle/core/world/system_cache.h"
#include "battle/view/cutscene/in_game_message_panel.h"
#include "battle/view/manager/effect_manager.h"
#include "data/battle_records/maps/wave_data.h"
#include "data/resources/ui_sound_info.h"
#include "data/static_data/map_detail_info.h"
#include "data/store/static_info.h"
#include "foundation/locale/locale_manager.h"
#include "platform/format/format.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/helpers/map_type_helper.h"
#include "services/ingame/game_result.h"
#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Play::View {
namespace {

// A key with no text comes back as it is, so the title shows the key instead of going blank.
std::string LocalisedText(const std::string& key) {
    std::optional<std::string> text;
    if (LocaleManager::Instance().TryGet(key, text, {}) && text) return *text;
    return key;
}

bool IsChapterLike(::MapGroupType main) { return main == ::MapGroupType::Chapter || MapGroupTypeHelper::IsMainBossType(main); }

bool IsChallenge(::MapGroupType main) { return main == ::MapGroupType::Infinity || main == ::MapGroupType::Raid; }

}  // namespace

void UIIngameTopPanel::Awake() {
    // The wave animator stays off until PlayWaveState turns it on, so it plays nothing before the
    // first clear or warning.
    if (_grWaveAni) _grWaveAni->SetEnabled(false);
    EventDisp::EventDispatcher::Instance().Register(*this);
    _registered = true;
    if (_feverAnimator) {
        _feverAnimator->Owner().SetActive(false);
        _feverAnimator->SetEnabled(false);
    }
}

void UIIngameTopPanel::OnDestroy() {
    if (_registered) EventDisp::EventDispatcher::Instance().Unregister(*this);
    _registered = false;
    // The fade is found by its id, so one still running ends with the panel.
    platform::KillTweens(kTimerFadeId);
}

const EventDisp::EventHandlerList& UIIngameTopPanel::Handlers() const {
    using EventDisp::EventDpType;
    // Built on the first call and shared by all panels, since the entries are member function
    // pointers and hold no object.
    static const EventDisp::EventHandlerList handlers =
        EventDisp::EventHandlerList()
            .On(EventDpType::WorldInitialize, &UIIngameTopPanel::OnWorldInitialize)
            .On(EventDpType::WaveInitialized, &UIIngameTopPanel::OnWaveInitialized)
            .On(EventDpType::NextBigWave, &UIIngameTopPanel::OnNextBigWave)
            .On(EventDpType::ActorRemove, &UIIngameTopPanel::OnActorRemove)
            .On(EventDpType::UpdateWaveCountDown, &UIIngameTopPanel::OnUpdateWaveCountDown)
            .On(EventDpType::JumpCountDown, &UIIngameTopPanel::OnJumpCountDown)
            .On(EventDpType::StartWarning, &UIIngameTopPanel::OnStartWarning)
            .On(EventDpType::UpdateRaidScore, &UIIngameTopPanel::OnUpdateRaidScore)
            .On(EventDpType::GameResult, &UIIngameTopPanel::OnGameResult)
            .On(EventDpType::FeverGaugeChanged, &UIIngameTopPanel::OnFeverGaugeChanged)
            .On(EventDpType::FeverTimeStatusChanged, &UIIngameTopPanel::OnFeverTimeStatusChanged)
            .On(EventDpType::FeverTimeCountDown, &UIIngameTopPanel::OnFeverTimeCountDown)
            .On(EventDpType::ShowTriggerMessage, &UIIngameTopPanel::OnShowTriggerMessage);
    return handlers;
}

void UIIngameTopPanel::PlaySound(std::string UISoundInfo::*sound) {
    const auto& sounds = StaticInfo::Instance().UISoundInfo;
    ::UI::UISoundHelper::PlayAndForget(sounds ? (*sounds).*sound : std::string());
}

void UIIngameTopPanel::PlayTimerState(const char* state) {
    platform::Animator* animator = _timeAni.Get();
    // A request made while the animator's object is inactive is dropped, not kept for when it is
    // shown.
    if (animator && animator->Controller() && animator->Owner().ActiveInHierarchy()) animator->Play(state);
}

void UIIngameTopPanel::PlayWaveState(const char* state) {
    platform::Animator* animator = _grWaveAni.Get();
    if (!animator) return;
    animator->SetEnabled(true);
    if (animator->Controller()) animator->Play(state);
}

void UIIngameTopPanel::SetData(const WaveData& waveData, const StaticData::MapDetailInfo& mapDetailInfo) {
    const ::MapGroupType group = mapDetailInfo.GroupType;
    // Stored for the later score events: OnActorRemove needs Infinity and OnUpdateRaidScore needs
    // Raid, so both stay idle until a wave has set it.
    _mainGroupType = MapGroupTypeHelper::GetMainGroupType(group);
    const bool chapterLike = IsChapterLike(_mainGroupType);
    if (ChapterIndicator* chapter = _chapterIndicator.Get()) {
        chapter->Owner().SetActive(chapterLike);
        if (chapterLike) chapter->SetData(waveData);
    }
    if (ChallengeIndicator* challenge = _challengeIndicator.Get()) {
        const bool shown = IsChallenge(_mainGroupType);
        if (shown) challenge->SetData(waveData, mapDetailInfo);
        challenge->Owner().SetActive(shown);
    }
    std::string title = LocalisedText(MapGroupTypeHelper::GetLocale(group));
    // Only chapter-like maps get a number: a localised name Stage with number 7 becomes Stage.7,
    // or Stage.7 BOSS on a boss map.
    if (chapterLike) {
        const char* format = MapTypeHelper::IsBoss(mapDetailInfo.MapUI.MapType) ? ".{0} BOSS" : ".{0}";
        title += platform::Format(format, mapDetailInfo.MapUI.Number);
    }
    if (_groupTypeText) {
        _groupTypeText->Owner().SetActive(true);
        _groupTypeText->SetText(title);
    }
    ResetTime();
    if (_feverPanel) _feverPanel->InitView();
}

// Puts the range back to 0 to 1, so the slider holds no maximum from the last wave until
// UpdateRemainTime sets the new one.
void UIIngameTopPanel::ResetTimerView() {
    if (platform::Slider* slider = _timeSlider.Get()) {
        slider->SetMinValue(0);
        slider->SetMaxValue(1);
        slider->SetValue(0);
    }
    PlayTimerState("InGameTimer_Start");
    if (_timerGlow) _timerGlow->SetActive(false);
}

void UIIngameTopPanel::ResetTime() {
    ResetTimerView();
    FadeTimer(0, 0);
}

void UIIngameTopPanel::FadeTimer(float value, float duration) {
    platform::CanvasGroup* group = _timeCanvasGroup.Get();
    if (!group) return;
    group->Owner().SetActive(true);
    // The running fade goes first, or two tweens would pull the same alpha to different values and
    // the old completion could hide a timer that is being shown.
    platform::KillTweens(kTimerFadeId);
    platform::Ref<UIIngameTopPanel> self(this);
    _fade = platform::FadeTo(*group, value, duration).SetId(kTimerFadeId);
    _fadingTo = value;
    if (value == 0) {
        // A fade to 0 ends by switching the object off, which is what UpdateRemainTime tests, so
        // later zero countdowns start no new fade. The Ref covers a panel that is gone by then.
        _fade.OnComplete([self] {
            UIIngameTopPanel* panel = self.Get();
            if (!panel || !panel->_timeCanvasGroup) return;
            panel->_timeCanvasGroup->Owner().SetActive(false);
            panel->ResetTimerView();
        });
    }
}

void UIIngameTopPanel::UpdateRemainTime(float time, float remainTime) {
    // The countdown comes every frame: a fade already on its way to the same alpha runs on, so it
    // ends in its 0.3 s instead of starting over from where it stands.
    if (remainTime <= FLT_MIN) {
        const bool shown = _timeCanvasGroup && _timeCanvasGroup->Owner().ActiveSelf();
        if (shown && !IsFadingTo(0)) FadeTimer(0, static_cast<float>(kTimerFadeSeconds));
        if (_remainTimeText) _remainTimeText->SetText("");
        return;
    }
    if (_timeCanvasGroup && _timeCanvasGroup->Alpha() != 1 && !IsFadingTo(1)) FadeTimer(1, static_cast<float>(kTimerFadeSeconds));
    // The maximum is set before SetRemainText, which reads it back from the slider to find the
    // glow threshold.
    if (_timeSlider) _timeSlider->SetMaxValue(time);
    if (_remainTimeText) _remainTimeText->SetText(platform::Format("{0:F1}s", remainTime));
    SetRemainText(remainTime);
}

// The target alone is not enough, because _fadingTo keeps its value after the tween ends. Exact
// float comparison works here because UpdateRemainTime asks with the same literals 0 and 1 that it
// fades to.
bool UIIngameTopPanel::IsFadingTo(float value) const { return _fadingTo == value && _fade.IsActive() && !_fade.IsComplete(); }

void UIIngameTopPanel::SetRemainText(float remainTime) {
    const float maximum = _timeSlider ? _timeSlider->MaxValue() : 0.0f;
    // The glow starts at 30 percent of the wave's time but at most 5 s before the end: a 10 s wave
    // glows from 3 s, a 30 s wave from 5 s instead of 9 s.
    const float threshold = std::min(maximum * kGlowShare, kGlowMostSeconds);
    const bool glowing = remainTime <= threshold;
    if (glowing) PlayTimerState("InGameTimer_State2");
    if (_timerGlow) _timerGlow->SetActive(glowing);
    if (_timeSlider) _timeSlider->SetValue(remainTime);
}

void UIIngameTopPanel::OnShowTriggerMessage(const std::shared_ptr<EventDisp::OnShowTriggerMessageParam>& param) {
    InGameMessagePanel* panel = _messagePanel.Get();
    const EventAction::EventContext* context = param ? param->EventContext : nullptr;
    if (panel == nullptr || context == nullptr || context->Entity == nullptr || context->Cache == nullptr) return;
    const GSystem::ActorSystem* actors = context->Cache->ActorSystem();
    if (actors != nullptr) panel->ShowActorMessage(actors->Get(context->Entity->Serial()), param->Message);
}

void UIIngameTopPanel::OnWorldInitialize(const std::shared_ptr<EventDisp::WorldInitializeParam>& param) {
    // An event without data clears the pointer, which turns the kill score off.
    _world = param ? param->Group : nullptr;
}

void UIIngameTopPanel::OnWaveInitialized(const std::shared_ptr<EventDisp::OnWaveInitializedParam>& param) {
    if (param && param->WaveData && param->MapDetailInfo) SetData(*param->WaveData, *param->MapDetailInfo);
}

void UIIngameTopPanel::OnNextBigWave(const std::shared_ptr<EventDisp::EventParamType>& /*param*/) {
    if (_chapterIndicator) _chapterIndicator->NextWave();
}

void UIIngameTopPanel::OnActorRemove(const std::shared_ptr<EventDisp::OnActorParam>& /*param*/) {
    if (_mainGroupType != ::MapGroupType::Infinity || !_challengeIndicator) return;
    // The play-result system is borrowed from the world heard on WorldInitialize while it is current.
    if (!_world || GSystem::SystemCache::Group() != _world) return;
    const auto* results = _world->FindSystem<GSystem::PlayResultSystem>();
    if (!results) return;
    // The score is summed anew over all players on each removal, so a missed event does not leave
    // it short for long, and the total is held at 0 or more before it turns unsigned.
    int64_t kills = 0;
    for (const auto& [id, result] : results->PlayerResults()) kills += result.PlayerStatisticsInfo.Kill;
    _challengeIndicator->UpdateScore(kills > 0 ? static_cast<uint64_t>(kills) : 0);
}

void UIIngameTopPanel::OnUpdateWaveCountDown(const std::shared_ptr<EventDisp::OnUpdateWaveCountDownParam>& param) {
    if (param) UpdateRemainTime(param->Time, param->RemainTime);
}

void UIIngameTopPanel::OnJumpCountDown(const std::shared_ptr<EventDisp::EventParamType>& /*param*/) {
    PlayWaveState("Clear");
    // The timer goes with a fade of no length here, unlike the 0.3 s fade at the end of a
    // countdown.
    ResetTime();
    PlaySound(&UISoundInfo::WaveClear);
}

void UIIngameTopPanel::OnStartWarning(const std::shared_ptr<EventDisp::EventParamType>& /*param*/) {
    PlayWaveState("Warning");
    PlaySound(&UISoundInfo::BossWarning);
    if (auto* effects = QARVO::Play::Manager::EffectManager::Existing()) {
        const auto& sounds = StaticInfo::Instance().UISoundInfo;
        // The music changes only when both the effect manager and the sound table exist; the
        // warning animation depends on neither.
        if (sounds) effects->PlayBgm(sounds->BossBGM);
    }
}

void UIIngameTopPanel::OnUpdateRaidScore(const std::shared_ptr<EventDisp::UpdateChallengeScoreParma>& param) {
    if (_mainGroupType == ::MapGroupType::Raid && param && _challengeIndicator) _challengeIndicator->UpdateScore(param->Score);
}

void UIIngameTopPanel::OnGameResult(const std::shared_ptr<EventDisp::GameResultParam>& /*param*/) {
    // Only the title and the two progress displays go; the next SetData shows the title and the
    // fitting display again.
    if (_groupTypeText) _groupTypeText->Owner().SetActive(false);
    if (_chapterIndicator) _chapterIndicator->Owner().SetActive(false);
    if (_challengeIndicator) _challengeIndicator->Owner().SetActive(false);
}

void UIIngameTopPanel::OnFeverGaugeChanged(float gauge) {
    if (_feverPanel) _feverPanel->OnFeverGaugeChanged(gauge);
}

void UIIngameTopPanel::OnFeverTimeStatusChanged(bool active) {
    if (_feverPanel) _feverPanel->OnFeverTimeStatusChanged(active);
    // The end of fever concerns only the fever panel; the success animation and sound belong to
    // its start.
    if (!active) return;
    if (platform::Animator* animator = _feverAnimator.Get()) {
        animator->Owner().SetActive(true);
        animator->SetEnabled(true);
        if (animator->Controller()) animator->Play("Success");
    }
    PlaySound(&UISoundInfo::WaveClear);
}

void UIIngameTopPanel::OnFeverTimeCountDown(float remaining) {
    if (_feverPanel) _feverPanel->OnFeverTimeCountDown(remaining);
}

}  // namespace QARVO::Play::View
