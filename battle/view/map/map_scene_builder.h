#pragma once

#include <memory>
#include <string>

#include "battle/view/manager/effect_template_source.h"
#include "platform/async/task.h"
#include "platform/render/color.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::View {

// Builds the battle map's scene objects under "Map Root": the map template (label `map`), its
// optional object layer ("Map_Object/<key>", same label) and the ambient effect (label
// `mapeffect`) handed to the template's MapEnvController with the background colour. Each build
// replaces the last one's objects. A step that fails ends the build; what was made so far stays.
//
// Lifetime: owned by a std::shared_ptr; a build in progress keeps the builder alive.
class MapSceneBuilder : public std::enable_shared_from_this<MapSceneBuilder> {
public:
    explicit MapSceneBuilder(std::shared_ptr<Manager::IEffectTemplateSource> templates);

    // Starts the build and returns at once; it goes on over later frames and nothing waits for it.
    void Build(std::string mapKey, std::string mapObjectKey, platform::Color mapColor, std::string effectKey);
    // The same build, for callers that want to know when it ends (true when every step was made).
    platform::Task<bool> BuildAsync(std::string mapKey, std::string mapObjectKey, platform::Color mapColor,
                                    std::string effectKey);

    // nullptr before the first build or once the scene holding it is gone.
    platform::SceneObject* MapRoot() const { return _mapRoot.Get(); }

private:
    platform::SceneObject& FreshMapRoot();

    std::shared_ptr<Manager::IEffectTemplateSource> _templates;
    platform::Ref<platform::SceneObject> _mapRoot;
};

}  // namespace QARVO::Play::View
