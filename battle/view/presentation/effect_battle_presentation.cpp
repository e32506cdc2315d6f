/*
 * Passes the battle's requests on to the view's objects. PrepareEffects lays the ground: it resets
 * the shared effect manager and builds the scene root, whose children include the router that
 * TryActorDead uses for hp bars. Camera, music and actor calls look their target up each time and
 * do nothing, or fall back to the base class, when it is absent. The map builder is kept as long
 * as the presentation, while the scene root is replaced at each preparation.
 */
#include "battle/view/presentation/effect_battle_presentation.h"

#include <utility>

#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/addressable_stage_asset_loader.h"
#include "battle/view/actor/view_actor_controllers.h"
#include "battle/view/actor/view_actor_templates.h"
#include "battle/view/camera/battle_camera.h"
#include "battle/view/camera/camera_shake.h"
#include "battle/view/hud_world/damage_font_panel.h"
#include "battle/view/manager/effect_controller_manager.h"
#include "battle/view/manager/effect_manager.h"
#include "battle/view/presentation/direction_controller_manager.h"
#include "battle/view/result/game_result_popup.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::View {

void EffectBattlePresentation::PrepareEffects() {
    Manager::EffectManager& effects = Manager::EffectManager::Instance();
    effects.Clear();
    effects.Prepare();
    PrepareScene();
}

void EffectBattlePresentation::BossShake(int idx, bool forceOn) {
    if (CameraShake* camera = BattleCamera::FindShake()) camera->BossShake(idx, forceOn);
}

// Destroying the earlier root first keeps a second call from leaving two routers and two hp bar
// pools behind.
void EffectBattlePresentation::PrepareScene() {
    if (_sceneObject) platform::Destroy(_sceneObject.Get());
    platform::SceneObject& root = platform::SceneObject::Create("BattlePresentation");
    _sceneObject = platform::Ref<platform::SceneObject>(&root);
    root.AddComponent<Manager::EffectControllerManager>();
    root.CreateChild("HpBarPool").AddComponent<Manager::DirectionControllerManager>();
    root.CreateChild("DamageFontPanel").AddComponent<DamageFontPanel>();
}

void EffectBattlePresentation::PlayBgm(const std::string& bgmKey) {
    if (auto* effects = Manager::EffectManager::Existing()) effects->PlayBgm(bgmKey);
}

std::shared_ptr<GSystem::IStageAssetLoader> EffectBattlePresentation::StageAssets() {
    return std::make_shared<GSystem::AddressableStageAssetLoader>();
}

void EffectBattlePresentation::StopBgm() {
    if (auto* effects = Manager::EffectManager::Existing()) effects->StopBgm();
}

void EffectBattlePresentation::BuildMap(const std::string& mapKey, const std::string& mapObjectKey, platform::Color mapColor,
                                        const std::string& effectKey) {
    _mapBuilder->Build(mapKey, mapObjectKey, mapColor, effectKey);
}

std::shared_ptr<GSystem::IActorTemplateSource> EffectBattlePresentation::ActorTemplates() {
    return std::make_shared<Actor::ViewActorTemplates>();
}

// The finished callback is moved into one of two paths, the base class or the actor's controller;
// it is not called here.
void EffectBattlePresentation::TryActorDead(ActorEntity& actor, FinishReasonType reason, std::function<void()> finished) {
    Actor::IViewActorController* controller = Manager::DirectionControllerManager::ControllerOf(&actor);
    if (controller == nullptr) {
        // The qualified name picks the base version; an unqualified call would be virtual and come
        // straight back here.
        IBattlePresentation::TryActorDead(actor, reason, std::move(finished));
        return;
    }
    Actor::ActorDirection& direction = controller->Direction();
    // The bar goes back to the pool and the pointer is cleared before the death starts, so the
    // dying actor cannot go on changing a bar that another actor may have taken.
    if (Manager::DirectionControllerManager* router = Manager::DirectionControllerManager::Instance()) router->ReturnHpBar(direction.HpBar);
    direction.HpBar = nullptr;
    direction.Dead(reason, std::move(finished));
}

void EffectBattlePresentation::ShowGameResult(std::shared_ptr<EventDisp::GameResultParam> param) {
    InGameResult::GameResultPopup::Show(std::move(param));
}

}  // namespace QARVO::Play::View
