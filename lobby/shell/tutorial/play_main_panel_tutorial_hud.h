#pragma once

#include <string>
#include <string_view>

#include "battle/view/hud/hud_tutorial.h"
#include "lobby/shell/tutorial/tutorial_battle_hud.h"
#include "platform/scene/component.h"

namespace QARVO::Play::View::GamePlayCharacter {
class UIPlayMainPanel;
}

namespace QARVO::Lobby {

// The battle screen as the tutorials see it: the main panel's controls, and the panel's tutorial
// steps handed to the director. It sits on the panel's own object, so it is registered while the
// battle screen exists and unregistered when the screen goes with its scene.
class PlayMainPanelTutorialHud final : public platform::Component,
                                       public ITutorialBattleHud,
                                       public Play::View::GamePlayCharacter::HudTutorial {
public:
    // Registers the battle screen's panel (added once); none when no battle screen exists.
    static PlayMainPanelTutorialHud* AttachToBattleScreen();

    platform::SceneObject* GetSkillElement(SkillType type) override;
    platform::SceneObject* GetBoosterCharacterElement() override;
    platform::SceneObject* AutoPlaySkillBt() override;
    // The wave timer and the fever pips of the battle screen's top panel; none without one.
    platform::SceneObject* TimeCanvasGroup() override;
    platform::SceneObject* FeverPanel() override;
    void ActiveSkill(SkillType type, bool value) override;
    platform::SceneObject* ActivateFeverSkill() override;
    void OnClick_AutoNext() override;
    void ReserveTrialSpawn(const std::string& characterId, uint8_t rank, int32_t level) override;

    void StartStep(std::string_view step) override;
    void ClearStep(std::string_view step, bool playNext) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Play::View::GamePlayCharacter::UIPlayMainPanel* Panel() const;
};

}  // namespace QARVO::Lobby
