/*
 * Connects the tutorial to the battle screen through a component placed on the same scene object
 * as the play panel. Awake registers it with TutorialManager and HudTutorial, and OnDestroy
 * withdraws it. Requests for elements look the panels up at each call and give null when one is
 * missing, while StartStep and ClearStep carry step names the other way, into TutorialManager.
 */
#include "lobby/shell/tutorial/play_main_panel_tutorial_hud.h"

#include "battle/core/systems/summon_system.h"
#include "battle/core/world/system_cache.h"
#include "battle/view/hud/ui_play_main_panel.h"
#include "battle/view/panels/ui_ingame_top_panel.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/core/enum_reflection.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_manager.h"

namespace QARVO::Lobby {
namespace {

using Play::View::GamePlayCharacter::HudTutorial;
using Play::View::GamePlayCharacter::UIPlayMainPanel;

// Checks first because Owner() cannot be called through a null component; a missing element thus
// becomes a null object.
platform::SceneObject* OwnerOf(platform::Component* component) { return component != nullptr ? &component->Owner() : nullptr; }

Play::View::UIIngameTopPanel* TopPanel() {
    return platform::GameLoop::Current().GetSceneManager().FindFirst<Play::View::UIIngameTopPanel>();
}

}  // namespace

// Can be called repeatedly: the first call adds the component, later ones return the one already
// attached. The result is null while no play panel is in the scene.
PlayMainPanelTutorialHud* PlayMainPanelTutorialHud::AttachToBattleScreen() {
    UIPlayMainPanel* panel = platform::GameLoop::Current().GetSceneManager().FindFirst<UIPlayMainPanel>();
    if (panel == nullptr) return nullptr;
    if (auto* attached = panel->Owner().GetComponent<PlayMainPanelTutorialHud>()) return attached;
    return &panel->Owner().AddComponent<PlayMainPanelTutorialHud>();
}

void PlayMainPanelTutorialHud::Awake() {
    TutorialManager::SetBattleHud(this);
    HudTutorial::SetCurrent(this);
}

// Each registration is cleared only if it still points here. If a second HUD has woken before this
// one is destroyed, the second stays registered.
void PlayMainPanelTutorialHud::OnDestroy() {
    if (TutorialManager::BattleHud() == this) TutorialManager::SetBattleHud(nullptr);
    if (HudTutorial::Current() == this) HudTutorial::SetCurrent(nullptr);
}

// Relies on AttachToBattleScreen having put this component on the panel's own object.
UIPlayMainPanel* PlayMainPanelTutorialHud::Panel() const { return Owner().GetComponent<UIPlayMainPanel>(); }

platform::SceneObject* PlayMainPanelTutorialHud::GetSkillElement(SkillType type) {
    UIPlayMainPanel* panel = Panel();
    return panel != nullptr ? OwnerOf(panel->GetSkillElement(type)) : nullptr;
}

platform::SceneObject* PlayMainPanelTutorialHud::GetBoosterCharacterElement() {
    UIPlayMainPanel* panel = Panel();
    return panel != nullptr ? OwnerOf(panel->GetBoosterCharacterElement()) : nullptr;
}

platform::SceneObject* PlayMainPanelTutorialHud::AutoPlaySkillBt() {
    UIPlayMainPanel* panel = Panel();
    return panel != nullptr ? OwnerOf(panel->AutoPlaySkillBt()) : nullptr;
}

// The timer belongs to the top panel, which is searched for in the scene, and it already comes as
// a scene object, so OwnerOf is not needed.
platform::SceneObject* PlayMainPanelTutorialHud::TimeCanvasGroup() {
    Play::View::UIIngameTopPanel* top = TopPanel();
    return top != nullptr ? top->TimeCanvasGroup() : nullptr;
}

platform::SceneObject* PlayMainPanelTutorialHud::FeverPanel() {
    Play::View::UIIngameTopPanel* top = TopPanel();
    return top != nullptr ? top->FeverPanelObject() : nullptr;
}

void PlayMainPanelTutorialHud::ActiveSkill(SkillType type, bool value) {
    if (UIPlayMainPanel* panel = Panel()) panel->ActiveSkill(type, value);
}

platform::SceneObject* PlayMainPanelTutorialHud::ActivateFeverSkill() {
    UIPlayMainPanel* panel = Panel();
    return panel != nullptr ? OwnerOf(panel->ActivateFeverSkill()) : nullptr;
}

void PlayMainPanelTutorialHud::OnClick_AutoNext() {
    if (UIPlayMainPanel* panel = Panel()) panel->OnClick_AutoNext();
}

void PlayMainPanelTutorialHud::ReserveTrialSpawn(const std::string& characterId, uint8_t rank, int32_t level) {
    auto* summon = Play::GSystem::SystemCache::Get<Play::GSystem::SummonSystem>();
    if (summon == nullptr) return;
    // The spawn is started without waiting for it, so returning from here does not mean the
    // character is present.
    platform::FireAndForget(summon->ReserveSpawn(characterId, TeamType::Gorix, SpawnPosType::Zero, SummonReasonType::Simulation, rank,
                                                 level, -1),
                            "the trial character's spawn");
}

// Expects the name of a whole script, such as InGameDesc, whereas ClearStep takes a single step,
// such as InGameDesc_End. Text that does not parse is ignored.
void PlayMainPanelTutorialHud::StartStep(std::string_view step) {
    if (const auto type = platform::EnumParse<TutorialType>(step)) TutorialManager::StartStep(*type);
}

void PlayMainPanelTutorialHud::ClearStep(std::string_view step, bool playNext) {
    if (const auto type = platform::EnumParse<TutorialStepType>(step)) TutorialManager::ClearStep(*type, playNext);
}

}  // namespace QARVO::Lobby
