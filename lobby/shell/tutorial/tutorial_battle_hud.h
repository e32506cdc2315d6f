#pragma once

#include <string>

#include "data/battle_records/actors/actor_types.h"

namespace platform {
class SceneObject;
}

namespace QARVO::Lobby {

// What the battle tutorials need of the battle's HUD and world. The HUD registers one with
// TutorialManager::SetBattleHud while a battle runs. Lookups answer none when the control is absent.
class ITutorialBattleHud {
public:
    virtual ~ITutorialBattleHud() = default;

    // The last button of the normal or ultimate skill row.
    virtual platform::SceneObject* GetSkillElement(SkillType type) = 0;
    // The party card whose booster is on.
    virtual platform::SceneObject* GetBoosterCharacterElement() = 0;
    virtual platform::SceneObject* AutoPlaySkillBt() = 0;
    // The top panel's wave timer and fever gauge.
    virtual platform::SceneObject* TimeCanvasGroup() = 0;
    virtual platform::SceneObject* FeverPanel() = 0;
    // Shows or hides the normal or ultimate skill row.
    virtual void ActiveSkill(SkillType type, bool value) = 0;
    // Gives one random usable skill button its fever prompt; that button, or none.
    virtual platform::SceneObject* ActivateFeverSkill() = 0;
    // Turns automatic next-stage play off when it is on.
    virtual void OnClick_AutoNext() = 0;
    // Reserves a trial character on the player's side, not awaited; nothing when no battle world runs.
    virtual void ReserveTrialSpawn(const std::string& characterId, uint8_t rank, int32_t level) = 0;
};

}  // namespace QARVO::Lobby
