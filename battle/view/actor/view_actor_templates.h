#pragma once

#include <memory>
#include <string>

#include "battle/core/systems/actor_template_source.h"

namespace QARVO::Play::Actor {

// The actor templates of the window: each copy has a physics body, a model child drawn with the
// actor's sprite from the actor atlas (none when the atlas lacks it), its colliders and the view
// controller of its kind. Every key has a template and each load completes at once.
class ViewActorTemplates : public GSystem::IActorTemplateSource {
public:
    platform::Task<std::shared_ptr<const GSystem::IActorTemplate>> Load(Asset::LabelType label, std::string key) override;
};

}  // namespace QARVO::Play::Actor
