/*
 * Adds the throwing lookup on top of Find, and keeps the one registry slot, which fills itself
 * with the hand-kept table when read while empty.
 */
#include "data/reflection/poly_type_definition.h"

#include <stdexcept>

#include "data/reflection/poly_type_definitions.h"

namespace QARVO::Reflection {

const PolyTypeDefinition& IPolyTypeDefinitions::At(const std::string& baseFullName) const {
    const PolyTypeDefinition* found = Find(baseFullName);
    if (found == nullptr) throw std::out_of_range("no type definition for " + baseFullName);
    return *found;
}

IPolyTypeDefinitions& PolyTypeDefinitionsHolder::Instance() {
    if (!_instance) _instance = std::make_shared<PolyTypeDefinitions>();
    return *_instance;
}

// Setting null brings the default back on the next Instance call. The holder drops its share of
// the previous registry here, so a reference taken from Instance must not be kept across this
// call.
void PolyTypeDefinitionsHolder::SetInstance(std::shared_ptr<IPolyTypeDefinitions> definitions) {
    _instance = std::move(definitions);
}

}  // namespace QARVO::Reflection
