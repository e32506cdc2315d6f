#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/templates/component_types.h"
#include "platform/ui/templates/ui_template.h"

namespace platform {

// One creation of a template (the steps UiTemplate describes). Throws TemplateError with the place
// and the reason; the caller logs it and destroys what was built.
class TemplateBuilder {
public:
    // The template must outlive the builder.
    explicit TemplateBuilder(const UiTemplate& root) : root_(root) {}

    // The root of the tree, built inactive under `parent` (nullptr: a new root object). On failure,
    // Built() is what must be destroyed.
    SceneObject& BuildNodes(SceneObject* parent);
    void BindFields();
    void Activate();
    SceneObject* Built() const { return built_.Get(); }

private:
    // A set of field values for one component, written in the template whose root is `scope`.
    struct PendingFields {
        Ref<Component> component;
        const ComponentType* type;
        const nlohmann::json* values;
        Ref<SceneObject> scope;
        std::string where;
    };
    struct PendingActive {
        Ref<SceneObject> node;
        bool active;
    };

    SceneObject& BuildNode(const nlohmann::json& node, SceneObject* parent, SceneObject* scope, const std::string& path);
    SceneObject& BuildReused(const nlohmann::json& node, SceneObject* parent, SceneObject* scope, const std::string& path);
    void ApplyNodeSettings(const nlohmann::json& node, SceneObject& object, SceneObject& scope, const std::string& path,
                           bool mergeIntoExisting);
    void AddComponents(const nlohmann::json& entries, SceneObject& object, SceneObject& scope, const std::string& path,
                       bool mergeIntoExisting);
    void AddPending(Component& component, const ComponentType& type, const nlohmann::json& values, SceneObject& scope,
                    const std::string& path);
    void ApplyOverrides(const nlohmann::json& overrides, SceneObject& reused, SceneObject& scope, const std::string& path);
    void BindOne(const PendingFields& pending) const;
    void CheckRequired() const;

    // Building follows the nesting of the nodes, reused templates included; a deeper tree is refused before
    // it exhausts the stack.
    static constexpr int kMaxNesting = 100;

    const UiTemplate& root_;
    int nesting_ = 0;
    // The templates being reused, innermost last, to catch one that reuses itself.
    std::vector<std::string> reuseChain_;
    // Every reused template, kept while the pending fields point into it.
    std::vector<std::shared_ptr<const UiTemplate>> reused_;
    std::vector<PendingFields> fields_;
    std::vector<PendingActive> actives_;
    std::vector<std::pair<Ref<Component>, std::string>> created_;
    Ref<SceneObject> built_;
};

}  // namespace platform
