#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/templates/field_need.h"
#include "platform/ui/templates/template_error.h"
#include "platform/ui/templates/template_ref.h"

namespace platform {

// What a field being read from a template can reach: the nodes of the template it was written in,
// by path from that template's root ("" is the root itself, "Panel/Close" a child's child), and
// other templates by key. Valid for one creation.
class BindingContext {
public:
    BindingContext(SceneObject& scopeRoot, std::string location) : scopeRoot_(scopeRoot), location_(std::move(location)) {}

    // nullptr when no node has that path.
    SceneObject* FindNode(std::string_view path) const;
    // Where the field is, for messages.
    const std::string& Location() const { return location_; }

    // A node path, or null for none. Throws TemplateError when a required reference is missing or
    // leads nowhere; logs and gives none for an optional one that leads nowhere.
    template <class R>
    Ref<R> ResolveReference(const nlohmann::json& value, Need need) const {
        if (value.is_null()) {
            if (need == Need::Required) throw TemplateError("the required reference is null");
            return {};
        }
        if (!value.is_string()) throw TemplateError("a reference is a node path (a string) or null");
        const std::string path = value.get<std::string>();
        SceneObject* node = FindNode(path);
        R* target = nullptr;
        if (node) {
            if constexpr (std::is_same_v<R, SceneObject>) {
                target = node;
            } else {
                target = node->GetComponent<R>();
            }
        }
        if (target) return Ref<R>(target);
        const std::string problem = node ? "node \"" + path + "\" has no component of the referenced type"
                                         : "no node \"" + path + "\"";
        if (need == Need::Required) throw TemplateError(problem);
        Log::Error(location_ + ": " + problem + "; the reference is left empty");
        return {};
    }

    template <class R>
    std::vector<Ref<R>> ResolveReferenceList(const nlohmann::json& value, Need need) const {
        if (!value.is_array()) throw TemplateError("a reference list is an array of node paths");
        std::vector<Ref<R>> references;
        for (const auto& entry : value) references.push_back(ResolveReference<R>(entry, need));
        return references;
    }

    // A template key, or null for none. Throws TemplateError when a required one is missing or
    // cannot be read.
    TemplateRef ResolveTemplate(const nlohmann::json& value, Need need) const;

private:
    SceneObject& scopeRoot_;
    std::string location_;
};

}  // namespace platform
