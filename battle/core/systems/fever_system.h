#pragma once

#include <memory>
#include <utility>

#include "battle/core/fever/fever_gauge_store.h"
#include "battle/core/fever/fever_port.h"
#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

class ActorSystem;
class BuffSystem;
class SkillSystem;
class WaveSystem;

// Fever mode, a reflex game inside the battle. Every 4 to 6 s of play time a prompt opens on one
// skill; an answer within 1.5 s adds 20 to the gauge, and a full gauge starts 10 s of fever time:
// every skill charged, the fever buff on every character, 10 s more on the wave countdown and play
// at double speed. The gauge starts from the player's progress record and is saved after each gain.
//
// Ticked per frame with the play-time delta, so every timer stops with play time and runs faster
// with its scale. The prompt intervals come from a stream of their own, derived from the battle seed.
class FeverSystem : public BaseSystem, public Fever::IFeverPort {
public:
    static constexpr float kMaxGauge = 100;
    static constexpr float kFeverTime = 10;
    static constexpr float kMinInterval = 4;
    static constexpr float kMaxInterval = 6;
    static constexpr float kAnswerWindow = 1.5f;
    static constexpr float kGaugeGain = 20;
    static constexpr float kWaveCountDownExtension = 10;
    static constexpr float kFeverTimeScale = 2;

    FeverSystem();
    ~FeverSystem() override;

    void OnFeverButtonClick() override;
    void OnFeverBoosterClick() override;
    bool IsFeverTimeActive() const override { return _isFeverTimeActive; }
    float FeverTimeTimer() const override { return _feverTimeTimer; }

    // Seconds of fever time left: 10 when it starts, counting down, 0 outside fever time.
    float RemainFeverTime() const { return _isFeverTimeActive && _feverTimeTimer > 0 ? _feverTimeTimer : 0; }

    // Where the gauge is saved; without one, nothing is saved.
    void SetGaugeStore(std::shared_ptr<Fever::IFeverGaugeStore> store) { _gaugeStore = std::move(store); }
    bool HasGaugeStore() const { return _gaugeStore != nullptr; }

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    void Reset();
    float NextInterval();
    void ExpirePrompt();
    void TriggerFeverSkillActivation();
    // The gain of an answer or a booster: the gauge event, fever time when full, then the save.
    void AddGain();
    void StartFeverTime();
    void UpdateFeverTime(float dt);
    void StopFeverTime();

    ActorSystem* _actorSystem = nullptr;
    SkillSystem* _skillSystem = nullptr;
    BuffSystem* _buffSystem = nullptr;
    WaveSystem* _waveSystem = nullptr;
    std::shared_ptr<Fever::IFeverGaugeStore> _gaugeStore;

    float _activationTimer = 0;
    float _feverTimeTimer = 0;
    float _currentFeverGauge = 0;
    bool _isFeverTimeActive = false;
    bool _isSkillActivated = false;
    float _reactionTimer = 0;
};

}  // namespace QARVO::Play::GSystem
