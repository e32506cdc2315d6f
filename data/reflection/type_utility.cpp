/*
 * Renders type descriptors as readable names, recursing through generic arguments; a missing full
 * name at any depth ends the whole call with an exception.
 */
#include "data/reflection/type_utility.h"

#include <algorithm>
#include <stdexcept>

namespace {

using QARVO::Reflection::TypeDescriptor;

const std::string& RequireFullName(const TypeDescriptor& type) {
    if (!type.FullName) throw std::invalid_argument("Type " + type.Name + " FullName is null!");
    return *type.FullName;
}

std::string DotNested(std::string name) {
    std::replace(name.begin(), name.end(), '+', '.');
    return name;
}

}  // namespace

std::string TypeUtility::PrettyName(const TypeDescriptor& type) {
    if (type.IsGenericType()) return MakeGenericName(type);
    return DotNested(RequireFullName(type));
}

std::string TypeUtility::MakeGenericName(const TypeDescriptor& type) {
    std::string name = RequireFullName(type);
    if (type.IsGenericType()) {
        const size_t arity = name.find('`');
        // Drops the arity mark and what follows it: "ComponentSystem`2" becomes "ComponentSystem".
        // A name that begins with the mark is kept whole.
        if (arity != std::string::npos && arity != 0) name.resize(arity);
        name += '<';
        for (size_t i = 0; i < type.GenericArguments.size(); ++i) {
            if (i > 0) name += ',';
            // A non-generic argument skips the bracket part and comes back as its dotted full
            // name.
            name += MakeGenericName(type.GenericArguments[i]);
        }
        name += '>';
    }
    return DotNested(std::move(name));
}
