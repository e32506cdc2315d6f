/*
 * Creates trees from an optional template: an unset one gives nullptr without a log line, and a
 * root lacking the requested component is logged, then destroyed.
 */
#include "platform/ui/templates/template_ref.h"

#include "platform/core/log.h"
#include "platform/ui/templates/ui_template.h"
#include "platform/ui/ui_node.h"

namespace platform {

SceneObject* TemplateRef::Instantiate(SceneObject* parent) const {
    return template_ ? template_->Instantiate(parent) : nullptr;
}

void TemplateRef::ReportMissingComponent(SceneObject& root) {
    Log::Error("The UI node \"" + NodePath(root) + "\" lacks the component its creator asked for; it is removed");
    Destroy(root);
}

}  // namespace platform
