#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/collections/insertion_ordered_map.h"
#include "data/reflection/type_descriptor.h"

namespace QARVO::Reflection {

// Marks a base type (an abstract class or an interface) whose concrete classes the registry lists.
struct PolyTypeDefinitionAttribute {};

// One registry entry: a base type and the concrete classes that derive from it, in the order the
// battle creates them. Each listed class can be created without arguments.
class PolyTypeDefinition {
public:
    PolyTypeDefinition(TypeDescriptor type, std::vector<TypeDescriptor> derivedTypes)
        : Type(std::move(type)), _derivedTypes(std::move(derivedTypes)) {}

    TypeDescriptor Type;
    const std::vector<TypeDescriptor>& DerivedTypes() const { return _derivedTypes; }

private:
    std::vector<TypeDescriptor> _derivedTypes;
};

// The registry: from base type (by full name) to its entry. Indexing a base without an entry is a
// missing-key failure (std::out_of_range through At); Find answers nullptr instead.
class IPolyTypeDefinitions {
public:
    using Map = InsertionOrderedMap<std::string, PolyTypeDefinition>;

    virtual ~IPolyTypeDefinitions() = default;
    virtual const Map& Dic() const = 0;

    const PolyTypeDefinition& At(const std::string& baseFullName) const;
    const PolyTypeDefinition* Find(const std::string& baseFullName) const { return Dic().Find(baseFullName); }
};

// Keeps the registry in use: the generated one unless another was set. Main thread only.
class PolyTypeDefinitionsHolder {
public:
    static IPolyTypeDefinitions& Instance();
    static void SetInstance(std::shared_ptr<IPolyTypeDefinitions> definitions);

private:
    inline static std::shared_ptr<IPolyTypeDefinitions> _instance;
};

}  // namespace QARVO::Reflection
