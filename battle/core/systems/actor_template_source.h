#pragma once

#include <memory>
#include <string>

#include "foundation/asset/label_type.h"
#include "platform/async/task.h"

namespace platform {
class SceneObject;
}

namespace QARVO::Play::GSystem {

// The scene-object template of one actor kind and id: each copy carries the actor's presentation
// controller, its model and its colliders.
class IActorTemplate {
public:
    virtual ~IActorTemplate() = default;
    // A new copy under `parent`.
    virtual platform::SceneObject& Instantiate(platform::SceneObject& parent) const = 0;
};

// Where the summon system gets its actor templates: label `character` or `monster`, key
// "{ActorType}_{id}". Completes with none for a key that names no template; a headless source
// completes in a fixed number of frames.
class IActorTemplateSource {
public:
    virtual ~IActorTemplateSource() = default;
    virtual platform::Task<std::shared_ptr<const IActorTemplate>> Load(QARVO::Asset::LabelType label, std::string key) = 0;
};

}  // namespace QARVO::Play::GSystem
