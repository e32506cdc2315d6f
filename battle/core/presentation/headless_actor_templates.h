#pragma once

#include <memory>
#include <string>

#include "battle/core/systems/actor_template_source.h"

namespace QARVO::Play {

// Actor templates for a battle that nobody watches: each copy has a physics body, a model child and a
// body collider of radius 0.3, and the presentation controller of its kind. Every key has a
// template, and each load completes at once.
class HeadlessActorTemplates : public GSystem::IActorTemplateSource {
public:
    platform::Task<std::shared_ptr<const GSystem::IActorTemplate>> Load(Asset::LabelType label, std::string key) override;
};

}  // namespace QARVO::Play
