/*
 * Builds a battle map as a chain of template loads, each awaited before the next: map, object
 * layer, ambient effect. Build starts the chain and drops the result, while BuildAsync returns it.
 * As scene objects can vanish during a wait, they are held through Ref and tested again after it.
 */
#include "battle/view/map/map_scene_builder.h"

#include "battle/view/map/map_env_controller.h"
#include "foundation/asset/label_type.h"
#include "platform/async/fire_and_forget.h"
#include "platform/core/log.h"
#include "platform/ui/templates/ui_template.h"

namespace QARVO::Play::View {

MapSceneBuilder::MapSceneBuilder(std::shared_ptr<Manager::IEffectTemplateSource> templates) : _templates(std::move(templates)) {}

void MapSceneBuilder::Build(std::string mapKey, std::string mapObjectKey, platform::Color mapColor, std::string effectKey) {
    platform::FireAndForget(BuildAsync(std::move(mapKey), std::move(mapObjectKey), mapColor, std::move(effectKey)), "map build");
}

platform::SceneObject& MapSceneBuilder::FreshMapRoot() {
    platform::SceneObject* root = _mapRoot.Get();
    // A root already marked for destruction counts as gone; a map built under it would disappear
    // with it.
    if (root == nullptr || root->IsDestroyRequested()) {
        root = &platform::SceneObject::Create("Map Root");
        _mapRoot = root;
    }
    root->GetTransform().SetPosition({});
    for (auto* child : root->Children()) platform::Destroy(child);
    return *root;
}

platform::Task<bool> MapSceneBuilder::BuildAsync(std::string mapKey, std::string mapObjectKey, platform::Color mapColor,
                                                 std::string effectKey) {
    // Keeps _templates valid across the waits. It throws if no shared_ptr owns the builder.
    auto self = shared_from_this();
    platform::SceneObject& mapRoot = FreshMapRoot();
    // From the first wait on, only this Ref may be used, because the plain reference would dangle
    // if the root were destroyed.
    const platform::Ref<platform::SceneObject> root = &mapRoot;

    auto mapLoad = _templates->Load(QARVO::Asset::LabelType::map, mapKey);
    const std::shared_ptr<const platform::UiTemplate> mapTemplate = co_await mapLoad;
    if (!mapTemplate || !root) {
        platform::Log::Warning("the battle map \"" + mapKey + "\" has no template");
        co_return false;
    }
    platform::SceneObject* map = mapTemplate->Instantiate(root.Get());
    if (map == nullptr) co_return false;
    const platform::Ref<platform::SceneObject> mapInstance = map;

    // An empty key means a map without an object layer and is no failure. "Tree" would load
    // "Map_Object/Tree".
    if (!mapObjectKey.empty()) {
        auto objectLoad = _templates->Load(QARVO::Asset::LabelType::map, "Map_Object/" + mapObjectKey);
        const std::shared_ptr<const platform::UiTemplate> objectTemplate = co_await objectLoad;
        if (!objectTemplate || !mapInstance) {
            platform::Log::Warning("the battle map's object layer \"" + mapObjectKey + "\" has no template");
            co_return false;
        }
        objectTemplate->Instantiate(mapInstance.Get());
    }

    auto* environment = mapInstance ? mapInstance->GetComponent<MapEnvController>() : nullptr;
    if (environment == nullptr) {
        platform::Log::Warning("the battle map \"" + mapKey + "\" carries no MapEnvController");
        co_return false;
    }
    const platform::Ref<MapEnvController> controller = environment;
    auto effectLoad = _templates->Load(QARVO::Asset::LabelType::mapeffect, effectKey);
    const std::shared_ptr<const platform::UiTemplate> effect = co_await effectLoad;
    if (!controller) co_return false;
    // The effect may be null here: the background is still tinted and the build counts as
    // complete.
    controller->SetData(mapColor, effect);
    co_return true;
}

}  // namespace QARVO::Play::View
