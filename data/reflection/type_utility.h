#pragma once

#include <string>

#include "data/reflection/type_descriptor.h"

// Type-name helpers of the registry's tooling.
class TypeUtility {
public:
    // "ProjectileEffectInfo+Type" -> "ProjectileEffectInfo.Type"; a generic type through
    // MakeGenericName. Throws std::invalid_argument("Type {0} FullName is null!") for a type without a
    // full name.
    static std::string PrettyName(const QARVO::Reflection::TypeDescriptor& type);

    // The full name cut at its arity mark, then the arguments' generic names in angle brackets, joined
    // by "," without blanks: "QARVO.Play.GSystem.ComponentSystem<QARVO.Play.Components.AIComponent,...>".
    // Every "+" becomes ".". Throws as PrettyName does, for this type or any of its arguments.
    static std::string MakeGenericName(const QARVO::Reflection::TypeDescriptor& type);
};
