#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/binding_context.h"
#include "platform/ui/templates/clone_map.h"
#include "platform/ui/templates/field_need.h"
#include "platform/ui/templates/field_values.h"
#include "platform/ui/templates/template_ref.h"

namespace platform {

// One named field of a component class, type-erased: how a template sets it, how a copy of the
// component gets it, and (for required references) whether it is bound.
struct FieldBinding {
    std::string name;
    Need need = Need::Optional;
    std::function<void(Component&, const nlohmann::json&, const BindingContext&)> read;
    std::function<void(const Component&, Component&, const CloneMap&)> copy;
    // Set for required fields only.
    std::function<bool(const Component&)> isBound;
};

// The list a component class builds, once, of the fields that templates set and that copies carry
// (see field_need.h for how a class declares it). Four kinds:
//   Value:          a tuned value held in a data member (any type of field_values.h);
//   Property:       a tuned value set through the class's setter and read through its getter;
//   Reference:      a Ref<R> to a node (R = SceneObject) or to a component of a node of the same
//                   template, given as a node path;
//   ReferenceList:  a list of those, given as an array of paths;
//   NestedTemplate: another template by key, held in a TemplateRef.
// Fields are set in declaration order, whatever the order in the template's JSON.
template <class T>
class FieldDeclarations {
public:
    template <class V, class Owner>
        requires std::derived_from<T, Owner>
    FieldDeclarations& Value(std::string name, V Owner::*member) {
        return Add({std::move(name), Need::Optional,
                    [member](Component& component, const nlohmann::json& value, const BindingContext& context) {
                        Self(component).*member = FieldValue<V>::Read(value, context);
                    },
                    [member](const Component& from, Component& to, const CloneMap&) { Self(to).*member = Self(from).*member; },
                    nullptr});
    }

    template <class Getter, class Setter>
    FieldDeclarations& Property(std::string name, Getter getter, Setter setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        return Add({std::move(name), Need::Optional,
                    [setter](Component& component, const nlohmann::json& value, const BindingContext& context) {
                        std::invoke(setter, Self(component), FieldValue<V>::Read(value, context));
                    },
                    [getter, setter](const Component& from, Component& to, const CloneMap&) {
                        std::invoke(setter, Self(to), V(std::invoke(getter, Self(from))));
                    },
                    nullptr});
    }

    template <class R, class Owner>
        requires std::derived_from<T, Owner>
    FieldDeclarations& Reference(std::string name, Ref<R> Owner::*member, Need need = Need::Optional) {
        return Add({std::move(name), need,
                    [member, need](Component& component, const nlohmann::json& value, const BindingContext& context) {
                        Self(component).*member = context.ResolveReference<R>(value, need);
                    },
                    [member](const Component& from, Component& to, const CloneMap& map) {
                        Self(to).*member = map.Remap(Self(from).*member);
                    },
                    BoundCheck(need, [member](const T& component) { return static_cast<bool>(component.*member); })});
    }

    // A required list must name at least one node, and every node it names must be there.
    template <class R, class Owner>
        requires std::derived_from<T, Owner>
    FieldDeclarations& ReferenceList(std::string name, std::vector<Ref<R>> Owner::*member, Need need = Need::Optional) {
        return Add({std::move(name), need,
                    [member, need](Component& component, const nlohmann::json& value, const BindingContext& context) {
                        Self(component).*member = context.ResolveReferenceList<R>(value, need);
                    },
                    [member](const Component& from, Component& to, const CloneMap& map) {
                        std::vector<Ref<R>> copies;
                        for (const auto& reference : Self(from).*member) copies.push_back(map.Remap(reference));
                        Self(to).*member = std::move(copies);
                    },
                    BoundCheck(need, [member](const T& component) { return !(component.*member).empty(); })});
    }

    template <class Owner>
        requires std::derived_from<T, Owner>
    FieldDeclarations& NestedTemplate(std::string name, TemplateRef Owner::*member, Need need = Need::Optional) {
        return Add({std::move(name), need,
                    [member, need](Component& component, const nlohmann::json& value, const BindingContext& context) {
                        Self(component).*member = context.ResolveTemplate(value, need);
                    },
                    [member](const Component& from, Component& to, const CloneMap&) { Self(to).*member = Self(from).*member; },
                    BoundCheck(need, [member](const T& component) { return (component.*member).IsSet(); })});
    }

    std::vector<FieldBinding> Take() { return std::move(fields_); }

private:
    static T& Self(Component& component) { return static_cast<T&>(component); }
    static const T& Self(const Component& component) { return static_cast<const T&>(component); }

    template <class Check>
    static std::function<bool(const Component&)> BoundCheck(Need need, Check check) {
        if (need == Need::Optional) return nullptr;
        return [check](const Component& component) { return check(Self(component)); };
    }

    FieldDeclarations& Add(FieldBinding field) {
        fields_.push_back(std::move(field));
        return *this;
    }

    std::vector<FieldBinding> fields_;
};

}  // namespace platform
