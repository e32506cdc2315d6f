#pragma once

#include <functional>
#include <vector>

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/ai_component.h"
#include "battle/core/components/component_markers.h"

namespace QARVO::Play::GSystem {

class ManagerCacheSystem;

// Automatic skill use of the party: at most one request per pause of kSkillDelay seconds of play time
// across all characters, the character offered the first chance drawn anew each step. The pause starts
// with the battle, so nothing is asked for in its first seconds.
class AISystem : public ComponentSystem<AIComponent, Components::HasAIComponent> {
public:
    static constexpr float kSkillDelay = 2.0f;

    bool FixedUpdate() const override { return true; }
    void InitComponent(Entities::IEntity& entity) override;

    // Restarts the pause.
    void OnResetDelay() { _skillDelay = kSkillDelay; }
    // Seconds left of the pause.
    float SkillDelay() const { return _skillDelay; }
    // Whether the ultimate's cut-in can show now; the presentation answers, and without one it can.
    void SetCutSceneReady(std::function<bool()> isReady) { _isCutSceneReady = std::move(isReady); }
    bool IsCutSceneReady() const { return !_isCutSceneReady || _isCutSceneReady(); }

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    ManagerCacheSystem* _managerCacheSystem = nullptr;
    std::vector<AIComponent*> _updateCacheList;
    float _skillDelay = 0;
    std::function<bool()> _isCutSceneReady;
};

}  // namespace QARVO::Play::GSystem
