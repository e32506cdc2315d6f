#pragma once

#include <optional>
#include <string>
#include <vector>

namespace QARVO::Reflection {

// The identity of a type as the registry and its tooling see it: its name, its full name in
// namespace-dot form with "+" before a nested type's name and a backtick arity mark on a generic
// definition ("QARVO.Play.GSystem.ComponentSystem`2"), and the arguments of a generic type. An open
// generic parameter ("TComponent") has no full name.
struct TypeDescriptor {
    std::string Name;
    std::optional<std::string> FullName;
    std::vector<TypeDescriptor> GenericArguments;
    bool IsAbstract = false;

    bool IsGenericType() const { return !GenericArguments.empty(); }

    friend bool operator==(const TypeDescriptor&, const TypeDescriptor&) = default;

    // A concrete class of a namespace: "QARVO.Play.GSystem.AISystem" gives Name "AISystem".
    static TypeDescriptor Class(const std::string& fullName);
};

}  // namespace QARVO::Reflection
