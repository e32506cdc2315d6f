#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/world/base_system.h"

class WaveData;

namespace QARVO::Play::Wave {
class IBattleTutorialSteps;
class IWaveChain;
class IWaveCondition;
}  // namespace QARVO::Play::Wave

namespace QARVO::Play::GSystem {

class ManagerCacheSystem;
class MapSystem;

// Turns the stage's wave table into running wave chains: it sets up the map, clears the field,
// builds the chains that fit the table (normal and fever, normal and endless boss lists, or the
// endless chain alone) and announces the table; then it runs every chain once per fixed step, with
// the step's play-time delta, until the waves are over.
//
// Lifetime: the table belongs to the design data store; the chains and their conditions belong to
// this system and go with the next table or the world.
class WaveSystem : public BaseSystem {
public:
    WaveSystem();
    ~WaveSystem() override;

    bool FixedUpdate() const override { return true; }

    // The current wave table, or nullptr.
    const ::WaveData* WaveData = nullptr;
    // The condition that decides whether the waves are over, or nullptr.
    Wave::IWaveCondition* WaveCondition() const { return _waveCondition; }

    // Loads the table of the id and starts its waves; an id or map record without a record leaves
    // the system with no chain to run.
    void SetData(const std::string& id);
    void SetWaveChain(ManagerCacheSystem* cache);
    void SetInfinityWaveChain(ManagerCacheSystem* cache);
    // The waves freeze: no chain runs any more and no condition is kept.
    void StopWave();
    bool IsWaveEnd() const;
    bool IsLastWave() const;
    // Lists started by an endless stage; 0 for every other stage.
    uint64_t WaveLoopCount() const;

    // The tutorials a wave start asks for; none by default.
    void SetTutorialSteps(std::shared_ptr<Wave::IBattleTutorialSteps> steps) { _tutorialSteps = std::move(steps); }
    Wave::IBattleTutorialSteps* TutorialSteps() const { return _tutorialSteps.get(); }

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    MapSystem* _mapSystem = nullptr;
    bool _isWaveChainInit = false;
    std::vector<std::unique_ptr<Wave::IWaveChain>> _waveChains;
    std::vector<std::unique_ptr<Wave::IWaveCondition>> _conditions;
    Wave::IWaveCondition* _waveCondition = nullptr;
    std::shared_ptr<Wave::IBattleTutorialSteps> _tutorialSteps;
};

}  // namespace QARVO::Play::GSystem
