/*
 * Runs the prompt, the gauge and fever time as one small state machine driven by OnUpdate. Outside
 * fever time two timers run side by side: one closes an unanswered prompt, the other opens the
 * next. An answer or a booster raises the gauge and goes through AddGain, which may start fever
 * time; from then on just the fever countdown runs, until StopFeverTime draws a new interval.
 * Listeners follow through EventDispatcher messages, while skills, buffs and the wave countdown
 * are changed directly through their systems.
 */
#include "battle/core/systems/fever_system.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/entities/character_entity.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/skill_system.h"
#include "battle/core/systems/wave_system.h"
#include "battle/core/waves/iwave_condition.h"
#include "battle/core/world/manual_system_group.h"
#include "data/client_constants.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "platform/core/log.h"
#include "player/my_info/my_info.h"

namespace QARVO::Play::GSystem {
namespace {

using EventDisp::EventDpType;

// The player's progress record that keeps the gauge between battles.
constexpr std::string_view kFeverGaugeKey = "Fever_Gauge";

void Send(EventDpType type, const EventDisp::EventPacket& param = {}) {
    EventDisp::EventDispatcher::Instance().SendMessage(type, param);
}

// Rounds to exactly `digits` decimals: 4.567 with 2 gives "4.57".
std::string Fixed(float value, int digits) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(value));
    return text;
}

// The shortest text that reads back as the same float: 40 as "40", 33.5 as "33.5".
std::string Shortest(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

void LogExpiry() {
    platform::Log::Info("<color=red>[FeverSystem] 이전 피버 스킬을 누르지 못해 활성화가 초기화(만료)되었습니다!</color>");
}

// A player without the record starts with an empty gauge.
float StoredGauge() {
    const auto record = MyInfo::Progresses().Get(std::string(kFeverGaugeKey));
    return record == nullptr ? 0.0f : static_cast<float>(record->Value);
}

}  // namespace

FeverSystem::FeverSystem() = default;
FeverSystem::~FeverSystem() = default;

void FeverSystem::OnCreate() {
    _actorSystem = Group().FindSystem<ActorSystem>();
    _skillSystem = Group().FindSystem<SkillSystem>();
    _buffSystem = Group().FindSystem<BuffSystem>();
    _waveSystem = Group().FindSystem<WaveSystem>();
    Reset();
}

// Drawing the interval here makes the first prompt wait 4 to 6 s as well.
void FeverSystem::Reset() {
    _feverTimeTimer = 0;
    _currentFeverGauge = StoredGauge();
    _isFeverTimeActive = false;
    _isSkillActivated = false;
    _reactionTimer = 0;
    _activationTimer = NextInterval();
}

// Each call takes one number from the stream, so an extra call shifts the later intervals of the
// battle. A draw of 0.25 gives 4 + 0.25 * 2 = 4.5 s.
float FeverSystem::NextInterval() {
    const double unit = Group().RandomStream(BattleRandomStream::FeverPrompt).NextDouble();
    return kMinInterval + static_cast<float>(unit) * (kMaxInterval - kMinInterval);
}

void FeverSystem::OnUpdate(float dt) {
    // Fever time freezes both prompt timers: nothing below runs until it has ended.
    if (_isFeverTimeActive) {
        UpdateFeverTime(dt);
        return;
    }
    // Expiry comes before the next opening, so one long frame that passes both limits closes the
    // old prompt once and then opens a new one.
    if (_isSkillActivated) {
        _reactionTimer += dt;
        if (_reactionTimer >= kAnswerWindow) {
            _isSkillActivated = false;
            _reactionTimer = 0;
            ExpirePrompt();
        }
    }
    // Runs on while a prompt is open, so the interval counts from opening to opening: with 5 s
    // drawn, a prompt that expires at 1.5 s is followed by the next 3.5 s later.
    _activationTimer -= dt;
    if (_activationTimer <= 0) TriggerFeverSkillActivation();
}

void FeverSystem::ExpirePrompt() {
    LogExpiry();
    Send(EventDpType::FeverSkillReset);
}

void FeverSystem::TriggerFeverSkillActivation() {
    // OnUpdate closes a prompt after 1.5 s and the shortest interval is 4 s, so this matters only
    // if those constants come to overlap.
    if (_isSkillActivated) ExpirePrompt();
    _isSkillActivated = true;
    _reactionTimer = 0;
    _activationTimer = NextInterval();
    platform::Log::Info("[FeverSystem] ⚡ 피버 스킬 활성화! 빠르게 누르세요! (다음 갱신까지 대기시간: " + Fixed(_activationTimer, 2) + "초)");
    Send(EventDpType::FeverSkillReady);
}

void FeverSystem::OnFeverButtonClick() {
    if (_isFeverTimeActive) return;
    if (!_isSkillActivated) {
        platform::Log::Info("[FeverSystem] 현재 활성화된 피버 스킬이 없습니다.");
        return;
    }
    // Capped: 90 + 20 gives 100, and the surplus is lost.
    _currentFeverGauge = std::min(_currentFeverGauge + kGaugeGain, kMaxGauge);
    platform::Log::Info("[FeverSystem] 입력 성공! 반응 속도: " + Fixed(_reactionTimer, 3) + "초 | 획득 게이지: " + Fixed(kGaugeGain, 1) +
                        " | 총 게이지: " + Shortest(_currentFeverGauge) + "/" + Shortest(kMaxGauge));
    _isSkillActivated = false;
    _reactionTimer = 0;
    AddGain();
}

// Needs no open prompt, and leaves an open one and its timer alone unless the gain starts fever
// time.
void FeverSystem::OnFeverBoosterClick() {
    if (_isFeverTimeActive) return;
    _currentFeverGauge = std::min(_currentFeverGauge + kGaugeGain, kMaxGauge);
    platform::Log::Info("[FeverSystem] 부스터 성공! 획득 게이지: " + Fixed(kGaugeGain, 1) + " | 총 게이지: " + Shortest(_currentFeverGauge) + "/" +
                        Shortest(kMaxGauge));
    AddGain();
}

void FeverSystem::AddGain() {
    Send(EventDpType::FeverGaugeChanged, _currentFeverGauge);
    // The event above still carries the full gauge; StartFeverTime then empties it, so a gain from
    // 80 announces 100 but saves 0.
    if (_currentFeverGauge >= kMaxGauge) StartFeverTime();
    if (_gaugeStore) _gaugeStore->SaveFeverGauge(_currentFeverGauge);
}

void FeverSystem::StartFeverTime() {
    _isFeverTimeActive = true;
    _isSkillActivated = false;
    _feverTimeTimer = kFeverTime;
    _currentFeverGauge = 0;
    platform::Log::Info("<color=yellow>[FeverSystem] ★★★ 피버 타임 시작! ★★★</color>");
    if (_skillSystem != nullptr) _skillSystem->ForceFullChargeAll();
    Send(EventDpType::FeverSkillAllCharge, true);
    if (_actorSystem != nullptr && _buffSystem != nullptr) {
        const std::string buffId(ClientConstant::FeverBuff_MoveSpeed);
        // A snapshot: attaching a buff may announce it, and a listener may change the party.
        std::vector<CharacterEntity*> characters;
        for (const auto& [serial, character] : _actorSystem->AllCharacters()) characters.push_back(character);
        for (CharacterEntity* character : characters) _buffSystem->TryAttachBuff(*character, *character, buffId);
    }
    if (_waveSystem != nullptr && _waveSystem->WaveCondition() != nullptr) {
        _waveSystem->WaveCondition()->ResetWaveCountDownByFever(kWaveCountDownExtension);
    }
    PlayTimeInfo::SetTimeSace(kFeverTimeScale);
    Send(EventDpType::FeverTimeStatusChanged, true);
}

void FeverSystem::UpdateFeverTime(float dt) {
    _feverTimeTimer -= dt;
    // Sent before the check, so the last value can be zero or slightly below.
    Send(EventDpType::FeverTimeCountDown, _feverTimeTimer);
    if (_feverTimeTimer <= 0) StopFeverTime();
}

void FeverSystem::StopFeverTime() {
    _isFeverTimeActive = false;
    _isSkillActivated = false;
    _reactionTimer = 0;
    _activationTimer = NextInterval();
    PlayTimeInfo::SetTimeSace(PlayTimeInfo::PrevTimeScale);
    Send(EventDpType::FeverSkillAllCharge, false);
    Send(EventDpType::FeverTimeStatusChanged, false);
}

}  // namespace QARVO::Play::GSystem
