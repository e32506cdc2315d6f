#pragma once

#include <memory>
#include <string>

#include "foundation/asset/label_type.h"
#include "platform/async/task.h"
#include "platform/ui/templates/ui_template.h"

namespace QARVO::Play::Manager {

// Where the effect manager gets its effect templates (label `effect`) and sound templates (label
// `audio`): a template tree whose root carries the controller. Completes with none for a key that
// names no template or one that does not parse.
class IEffectTemplateSource {
public:
    virtual ~IEffectTemplateSource() = default;
    virtual platform::Task<std::shared_ptr<const platform::UiTemplate>> Load(QARVO::Asset::LabelType label, std::string key) = 0;
};

// The shipped templates, read through the asset service's cache (or straight from the content when no
// service is installed). Reads complete at once, so a stage's preloading takes the same number of
// frames every run.
class ContentEffectTemplateSource : public IEffectTemplateSource {
public:
    platform::Task<std::shared_ptr<const platform::UiTemplate>> Load(QARVO::Asset::LabelType label, std::string key) override;
};

}  // namespace QARVO::Play::Manager
