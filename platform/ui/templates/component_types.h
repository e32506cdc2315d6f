#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/templates/field_declarations.h"

namespace platform {

// A component class that templates can name and copies can carry: its template name, how to add one
// to an object, and its declared fields.
struct ComponentType {
    std::string name;
    std::type_index type;
    std::function<Component&(SceneObject&)> add;
    std::vector<FieldBinding> fields;

    const FieldBinding* FindField(std::string_view fieldName) const;
};

// The component classes known to templates and to CloneSubtree. The platform's own components (the
// widgets, the scroll view and virtualised list, the layout groups, the content-size fitter, the
// layout element, the animator, the camera, the world sprite, flipbook and particle renderers and the
// audio source) are known from the start; every other class registers itself before a template that names it is created, by calling
// Register from its subsystem's start-up (not from a static initialiser, which a static library may
// leave out). A template naming an unknown class fails with that name logged. Main thread only.
class ComponentTypes {
public:
    // A second registration of a name or a class replaces the first, with a warning.
    template <class T>
        requires std::derived_from<T, Component> && std::default_initializable<T>
    static void Register(std::string name) {
        FieldDeclarations<T> declarations;
        if constexpr (requires { T::DeclareFields(declarations); }) T::DeclareFields(declarations);
        Add(ComponentType{std::move(name), std::type_index(typeid(T)),
                          [](SceneObject& object) -> Component& { return object.AddComponent<T>(); },
                          declarations.Take()});
    }

    // nullptr when unknown. Valid until the type is registered again.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    // The registered name, else the C++ name.
    static std::string NameOf(std::type_index type);

private:
    static void Add(ComponentType type);
};

}  // namespace platform
