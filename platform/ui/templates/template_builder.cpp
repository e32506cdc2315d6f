/*
 * Turns a JSON template into live nodes in three steps. BuildNodes creates the nodes and
 * components but only queues their field values and active flags; BindFields then reads the queued
 * values, once the nodes that paths can name exist, and checks required fields; Activate applies
 * the flags last. Reused templates are built in place by the same recursion, and what the outer
 * template says about them is queued later, so it wins. Malformed input throws TemplateError.
 */
#include "platform/ui/templates/template_builder.h"

#include <algorithm>
#include <array>
#include <typeindex>

#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/template_error.h"
#include "platform/ui/ui_node.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 7> kNodeKeys{"name", "active", "rect", "components", "children", "template", "overrides"};
constexpr std::array<std::string_view, 5> kOverrideKeys{"path", "name", "active", "rect", "components"};

template <size_t N>
void CheckKeys(const json& object, const std::array<std::string_view, N>& allowed, const std::string& path) {
    if (!object.is_object()) throw TemplateError("node \"" + path + "\" is not a JSON object");
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            throw TemplateError("node \"" + path + "\" has an unknown entry \"" + key + "\"");
        }
    }
}

std::string StringEntry(const json& object, const char* key, const std::string& path) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get<std::string>().empty()) {
        throw TemplateError("node \"" + path + "\" needs a \"" + key + "\" that is a non-empty string");
    }
    return found->get<std::string>();
}

// An empty parent path adds no slash: "" and "Panel" give "Panel", then "Panel" and "Close" give
// "Panel/Close". These paths include the root's name and serve messages, unlike reference paths,
// which start below the root.
std::string ChildPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

Component* FirstOfType(const SceneObject& object, const ComponentType& type) {
    for (Component* component : object.GetComponents<Component>()) {
        if (std::type_index(typeid(*component)) == type.type) return component;
    }
    return nullptr;
}

}  // namespace

SceneObject& TemplateBuilder::BuildNodes(SceneObject* parent) {
    // The chain starts with the template's own key, so a template that reuses itself directly is
    // caught as well.
    reuseChain_.push_back(root_.Key());
    return BuildNode(root_.Root(), parent, nullptr, "");
}

// The path is the parent's, empty for the root. A null scope means that this node is the root of a
// template and becomes the scope in which that template's reference paths are looked up.
SceneObject& TemplateBuilder::BuildNode(const json& node, SceneObject* parent, SceneObject* scope, const std::string& path) {
    // Bounds the recursion. A reusing node takes two levels, since BuildReused enters BuildNode
    // again for the reused root.
    if (nesting_ >= kMaxNesting) {
        throw TemplateError("node \"" + path + "\" nests deeper than " + std::to_string(kMaxNesting) + " nodes");
    }
    ++nesting_;
    struct Leave {
        int& nesting;
        ~Leave() { --nesting; }
    } leave{nesting_};
    CheckKeys(node, kNodeKeys, path.empty() ? std::string("(root)") : path);
    // Checked before the name is read, since a reusing node may leave its name out and keep that
    // of the reused root.
    if (node.contains("template")) return BuildReused(node, parent, scope, path);
    const std::string name = StringEntry(node, "name", path.empty() ? std::string("(root)") : path);
    if (node.contains("overrides")) throw TemplateError("node \"" + ChildPath(path, name) + "\" has overrides but reuses no template");
    RectTransform& rect = CreateUiNode(name, parent);
    SceneObject& object = rect.Owner();
    // The first node created is the root of the whole result, even when it comes from a reused
    // template. It is switched off before the template's components are added, so they do not wake
    // with unset fields.
    if (!built_) {
        built_ = &object;
        object.SetActive(false);
    }
    SceneObject& ownScope = scope ? *scope : object;
    const std::string nodePath = ChildPath(path, name);
    // CreateUiNode made the RectTransform, so it is listed here for CheckRequired; AddComponents
    // lists the components it adds itself.
    created_.emplace_back(&rect, nodePath);
    ApplyNodeSettings(node, object, ownScope, nodePath, false);
    if (const auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) throw TemplateError("node \"" + nodePath + "\": \"children\" is not an array");
        for (const auto& child : *children) BuildNode(child, &object, &ownScope, nodePath);
    }
    return object;
}

SceneObject& TemplateBuilder::BuildReused(const json& node, SceneObject* parent, SceneObject* scope, const std::string& path) {
    const std::string where = path.empty() ? std::string("(root)") : path;
    const std::string key = StringEntry(node, "template", where);
    // The chain holds the keys being built at this moment, outermost first. If A reuses B and B
    // reuses A, it is A, B when A comes up again, and the build fails instead of looping. The key
    // is popped once its nodes are built, so two siblings may reuse the same template.
    if (std::find(reuseChain_.begin(), reuseChain_.end(), key) != reuseChain_.end()) {
        throw TemplateError("node \"" + where + "\" reuses the template \"" + key + "\", which reuses itself");
    }
    auto reused = UiTemplates::Find(key);
    if (!reused) throw TemplateError("node \"" + where + "\" reuses the template \"" + key + "\", which cannot be read");
    // The queued field values point into this template's JSON, so it has to stay alive until
    // BindFields has read them.
    reused_.push_back(reused);
    reuseChain_.push_back(key);
    SceneObject& object = BuildNode(reused->Root(), parent, nullptr, path);
    reuseChain_.pop_back();

    if (node.contains("name")) object.SetName(StringEntry(node, "name", where));
    // Settings written on the reusing node belong to the outer template, so their paths start at
    // the outer root; if this node is itself that root, it is its own scope.
    SceneObject& outerScope = scope ? *scope : object;
    const std::string nodePath = ChildPath(path, object.Name());
    ApplyNodeSettings(node, object, outerScope, nodePath, true);
    if (const auto overrides = node.find("overrides"); overrides != node.end()) {
        ApplyOverrides(*overrides, object, outerScope, nodePath);
    }
    if (const auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) throw TemplateError("node \"" + nodePath + "\": \"children\" is not an array");
        for (const auto& child : *children) BuildNode(child, &object, &outerScope, nodePath);
    }
    return object;
}

void TemplateBuilder::ApplyNodeSettings(const json& node, SceneObject& object, SceneObject& scope, const std::string& path,
                                        bool mergeIntoExisting) {
    if (const auto rect = node.find("rect"); rect != node.end()) {
        AddPending(*object.GetComponent<RectTransform>(), *ComponentTypes::Find(std::type_index(typeid(RectTransform))), *rect,
                   scope, path);
    }
    if (const auto active = node.find("active"); active != node.end()) {
        if (!active->is_boolean()) throw TemplateError("node \"" + path + "\": \"active\" is not true or false");
        actives_.push_back({&object, active->get<bool>()});
    }
    if (const auto components = node.find("components"); components != node.end()) {
        AddComponents(*components, object, scope, path, mergeIntoExisting);
    }
}

void TemplateBuilder::AddComponents(const json& entries, SceneObject& object, SceneObject& scope, const std::string& path,
                                    bool mergeIntoExisting) {
    if (!entries.is_array()) throw TemplateError("node \"" + path + "\": \"components\" is not an array");
    for (const auto& entry : entries) {
        if (!entry.is_object() || !entry.contains("type") || !entry.at("type").is_string()) {
            throw TemplateError("node \"" + path + "\" has a component without a \"type\" name");
        }
        const std::string typeName = entry.at("type").get<std::string>();
        const ComponentType* type = ComponentTypes::Find(typeName);
        if (!type) throw TemplateError("node \"" + path + "\" names the unknown component type \"" + typeName + "\"");
        const bool isRect = type->type == std::type_index(typeid(RectTransform));
        // A node already has its RectTransform, so an entry for it fills that one. When merging,
        // other entries also go to the first component of their class: an Image entry on a reusing
        // node changes the reused Image, while in a plain node two Image entries make two
        // components.
        Component* component = (mergeIntoExisting || isRect) ? FirstOfType(object, *type) : nullptr;
        if (!component) {
            component = &type->add(object);
            created_.emplace_back(component, path);
        }
        AddPending(*component, *type, entry, scope, path);
    }
}

void TemplateBuilder::AddPending(Component& component, const ComponentType& type, const json& values, SceneObject& scope,
                                 const std::string& path) {
    if (!values.is_object()) throw TemplateError("node \"" + path + "\": the " + type.name + " values are not a JSON object");
    fields_.push_back({&component, &type, &values, &scope, "node \"" + path + "\", " + type.name});
}

void TemplateBuilder::ApplyOverrides(const json& overrides, SceneObject& reused, SceneObject& scope, const std::string& path) {
    if (!overrides.is_array()) throw TemplateError("node \"" + path + "\": \"overrides\" is not an array");
    for (const auto& entry : overrides) {
        CheckKeys(entry, kOverrideKeys, path + " (override)");
        const auto target = entry.find("path");
        if (target == entry.end() || !target->is_string()) {
            throw TemplateError("node \"" + path + "\" has an override without a \"path\"");
        }
        SceneObject* node = FindNode(reused, target->get<std::string>());
        if (!node) {
            throw TemplateError("node \"" + path + "\" overrides \"" + target->get<std::string>() + "\", which it does not hold");
        }
        if (entry.contains("name")) node->SetName(StringEntry(entry, "name", path));
        // The outer scope is passed on, so a reference in an override is a path in the overriding
        // template, not in the reused one.
        ApplyNodeSettings(entry, *node, scope, ChildPath(path, target->get<std::string>()), true);
    }
}

void TemplateBuilder::BindFields() {
    // Queue order matters: a reused template's values are set first, and the outer template's
    // values for the same fields then replace them.
    for (const PendingFields& pending : fields_) BindOne(pending);
    CheckRequired();
}

void TemplateBuilder::BindOne(const PendingFields& pending) const {
    Component* component = pending.component.Get();
    SceneObject* scope = pending.scope.Get();
    if (!component || !scope) return;
    // The keys are all checked before the first field is set. "type" is let through because
    // component entries carry it beside their fields.
    for (const auto& [key, value] : pending.values->items()) {
        if (key != "type" && !pending.type->FindField(key)) {
            throw TemplateError(pending.where + " has no field \"" + key + "\"");
        }
    }
    for (const FieldBinding& field : pending.type->fields) {
        const auto value = pending.values->find(field.name);
        // A field that is not mentioned keeps what it has, be it the class's default or a value
        // from an earlier entry.
        if (value == pending.values->end()) continue;
        const std::string location = pending.where + " field \"" + field.name + "\"";
        try {
            field.read(*component, *value, BindingContext(*scope, "UI template \"" + root_.Key() + "\", " + location));
        } catch (const TemplateError& error) {
            throw TemplateError(location + ": " + error.what());
        } catch (const nlohmann::json::exception& error) {
            throw TemplateError(location + ": " + error.what());
        }
    }
}

void TemplateBuilder::CheckRequired() const {
    // Runs after the queued values are set, so a required reference that a reused template leaves
    // out may still be supplied by the outer template.
    for (const auto& [reference, path] : created_) {
        const Component* component = reference.Get();
        if (!component) continue;
        const ComponentType* type = ComponentTypes::Find(std::type_index(typeid(*component)));
        if (!type) continue;
        for (const FieldBinding& field : type->fields) {
            if (field.need == Need::Required && field.isBound && !field.isBound(*component)) {
                throw TemplateError("node \"" + path + "\", " + type->name + " field \"" + field.name +
                                    "\": the required reference is not bound");
            }
        }
    }
}

void TemplateBuilder::Activate() {
    bool rootActive = true;
    for (const PendingActive& pending : actives_) {
        SceneObject* node = pending.node.Get();
        if (!node) continue;
        // The root's flag is only remembered here. Entries are replayed in order, so with false
        // from a reused template and true from the node reusing it, true stays.
        if (node == built_.Get()) {
            rootActive = pending.active;
        } else {
            node->SetActive(pending.active);
        }
    }
    // Until this line the root is off, so nodes switched on above do not wake early. Without an
    // "active" entry the root ends up active.
    if (SceneObject* root = built_.Get()) root->SetActive(rootActive);
}

}  // namespace platform
