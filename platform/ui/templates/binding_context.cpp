/*
 * Resolves what a template's bindings refer to: node paths from the scope's root, and template
 * keys from JSON values.
 */
#include "platform/ui/templates/binding_context.h"

#include "platform/ui/templates/ui_template.h"
#include "platform/ui/ui_node.h"

namespace platform {

// The qualifier selects the free function; an unqualified name would find this method.
SceneObject* BindingContext::FindNode(std::string_view path) const { return platform::FindNode(scopeRoot_, path); }

TemplateRef BindingContext::ResolveTemplate(const nlohmann::json& value, Need need) const {
    if (value.is_null()) {
        if (need == Need::Required) throw TemplateError("the required template is null");
        return {};
    }
    if (!value.is_string()) throw TemplateError("a template is given by its key (a string) or null");
    const std::string key = value.get<std::string>();
    auto found = UiTemplates::Find(key);
    // An unreadable key fails only where the template is required; otherwise the reference is
    // built from the empty result.
    if (!found && need == Need::Required) throw TemplateError("the template \"" + key + "\" cannot be read");
    return TemplateRef(std::move(found));
}

}  // namespace platform
